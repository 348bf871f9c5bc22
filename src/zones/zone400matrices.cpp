/*
 * Builds the byte matrices of the Zone400 pages. Each matrix starts at the first byte of its
 * zone's span and takes its shape from the definition's row and column counts, with rows stepping
 * by the column count.
 */
#include "zone400matrices.h"

#include <QString>

#include "core/model.h"
#include "core/modeldefinition.h"

namespace pabx {

ByteMatrix ZoneMatrix(const Model& model, int Model::*blockMember, int rows, int columns) {
    ByteMatrix m;
    m.span = ZoneSpanOf(model, blockMember);
    m.first = m.span.start;
    // A negative count from the definition becomes 0, giving an empty matrix rather than a
    // negative shape.
    m.rows = std::max(0, rows);
    m.columns = std::max(0, columns);
    m.stride = m.columns;
    return m;
}

Zone400Matrices Zone400MatricesOf(const Model& model, const ModelDefinition& definition) {
    const auto matrix = [&](int Model::*member, const char* section) {
        const QString name = QString::fromLatin1(section);
        return ZoneMatrix(model, member, definition.itemRowCount(name), definition.itemColCount(name));
    };
    return {matrix(&Model::Zone400Block, "Zone400"), matrix(&Model::Zone401Block, "Zone401"),
            matrix(&Model::Zone402Block, "Zone402"), matrix(&Model::Zone405Block, "Zone405")};
}

}  // namespace pabx
