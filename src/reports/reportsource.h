#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/dataimage.h"
#include "core/mainstate.h"
#include "core/model.h"
#include "uitext/texttable.h"
#include "zones/extensiondirectory.h"

namespace pabx {

// What the reports copy from the main window's pages: the captions, grid titles and list items the
// language file put there, the grids' shapes and which zone controls the model shows. The values
// themselves the builders take from the data image through the zone and key codecs, as the pages do.
class PageTexts {
public:
    virtual ~PageTexts() = default;
    // The caption of a group box, label, check box or button; empty for a control the window lacks.
    virtual QString caption(const QString& control) const = 0;
    // A grid's cell text and shape.
    virtual QString cell(const QString& grid, int col, int row) const = 0;
    virtual int rowCount(const QString& grid) const = 0;
    virtual int colCount(const QString& grid) const = 0;
    // The items of a list.
    virtual QStringList items(const QString& combo) const = 0;
    // The control's own visibility, as the model's zone switches set it, whether or not its page is
    // on screen.
    virtual bool visible(const QString& control) const = 0;
};

// Everything a report builder reads.
struct ReportSource {
    const DataImage& image;
    const Model& model;
    const TextTable& texts;
    const MainState& state;
    const ExtensionDirectory& stations;
    const PageTexts& pages;

    // The byte at an offset; nothing outside the image.
    std::optional<uint8_t> byteAt(int offset) const {
        return DataImage::inside(offset) ? std::optional<uint8_t>(image.byte(offset)) : std::nullopt;
    }
    // The byte, or 0 outside the image.
    uint8_t byteOr0(int offset) const { return byteAt(offset).value_or(0); }
    const QString& message(int key) const { return texts.messageString(key); }
};

// A page control's object name as the builders spell it.
inline QString ControlName(const char* name) {
    return QString::fromLatin1(name);
}

// The column mark that opens the value field of most report rows: a bar and two blanks.
inline QString ColumnMark() {
    return QStringLiteral("|  ");
}

}  // namespace pabx
