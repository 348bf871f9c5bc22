/*
 * Answers the report builders' questions about the main window's controls by finding each child
 * widget by its object name. Captions come from group boxes, labels or buttons, grid cells and
 * sizes from StringGrid, list items from combo boxes, and visibility from the widget's own hidden
 * flag.
 */
#include "windowpagetexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "widgets/stringgrid.h"

namespace pabx {

QString WindowPageTexts::caption(const QString& control) const {
    const QWidget* widget = m_window.findChild<QWidget*>(control);
    // The casts are tried in this order; an unknown name gives a null widget, every cast then
    // fails, and the caption is empty.
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return QString();
}

QString WindowPageTexts::cell(const QString& grid, int col, int row) const {
    const auto* g = m_window.findChild<StringGrid*>(grid);
    // A missing grid reads as an empty cell, and below as zero rows and columns.
    return g ? g->Cells(col, row) : QString();
}

int WindowPageTexts::rowCount(const QString& grid) const {
    const auto* g = m_window.findChild<StringGrid*>(grid);
    return g ? g->RowCount() : 0;
}

int WindowPageTexts::colCount(const QString& grid) const {
    const auto* g = m_window.findChild<StringGrid*>(grid);
    return g ? g->ColCount() : 0;
}

QStringList WindowPageTexts::items(const QString& combo) const {
    QStringList result;
    if (const auto* box = m_window.findChild<QComboBox*>(combo)) {
        // The items come in the combo box's order, so an item's index matches the value it stands
        // for.
        for (int i = 0; i < box->count(); ++i) result << box->itemText(i);
    }
    return result;
}

bool WindowPageTexts::visible(const QString& control) const {
    const QWidget* widget = m_window.findChild<QWidget*>(control);
    // isHidden reads only the widget's own hidden flag, so a control counts as visible even while
    // its parent or window is not shown.
    return widget && !widget->isHidden();
}

}  // namespace pabx
