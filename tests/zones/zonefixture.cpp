/*
 * Builds small models and definition files for zone tests. ZoneFixtureModel lays the listed zones
 * out back to back from a first address, giving the i-th zone block i, and FixtureZone reads an
 * address back through the model's own block lookup.
 */
#include "zonefixture.h"

#include <QFile>

namespace pabx::test {

Model ZoneFixtureModel(const QList<QPair<int Model::*, int>>& zones, int first) {
    Model m;
    int address = first;
    int block = 0;
    const auto& keys = Model::zoneBlockKeys();
    for (const auto& [member, length] : zones) {
        m.*member = block;
        m.BlockTable[size_t(block)] = {block, address, length};
        // Only members in the list are matched against the zone-block keys; each match points at
        // its own block with a count of 1.
        for (size_t k = 0; k < keys.size(); ++k)
            if (keys[k].member == member) m.ZoneBlockTable[k] = {int(k), block, 1};
        // With zones {(A, 10), (B, 20)} from 2000, A gets block 0 at 2000, B block 1 at 2010, and
        // TotalBlock ends at 2.
        address += length;
        ++block;
    }
    m.TotalBlock = block;
    return m;
}

int FixtureZone(const Model& model, int Model::*member) {
    return model.zoneAddress(model.*member);
}

ModelDefinition FixtureDefinition(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("fixture.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    return ModelDefinition(path);
}

}  // namespace pabx::test
