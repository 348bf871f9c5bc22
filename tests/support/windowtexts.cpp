/*
 * Walks every descendant widget of root and collects each caption, list item or grid cell text,
 * paired with the widget's object name.
 */
#include "windowtexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "widgets/stringgrid.h"

namespace pabx::test {

QList<QPair<QString, QString>> WidgetTexts(QWidget& root, GridCells cells) {
    QList<QPair<QString, QString>> texts;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // The casts are checked in this order, so each widget yields only one kind of text; a
        // combo box gives one pair per item.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            texts << qMakePair(name, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts << qMakePair(name, button->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            texts << qMakePair(name, box->title());
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i) texts << qMakePair(name, list->itemText(i));
        } else if (auto* grid = qobject_cast<StringGrid*>(w)) {
            if (cells == GridCells::Shown) {
                for (int r = 0; r < grid->RowCount(); ++r)
                    for (int c = 0; c < grid->ColCount(); ++c) texts << qMakePair(name, grid->Cells(c, r));
            } else {
                // Held reads a fixed 400 rows by 64 columns, 25600 pairs per grid, named with
                // column then row, as in grid(3,10).
                for (int r = 0; r < 400; ++r)
                    for (int c = 0; c < 64; ++c)
                        texts << qMakePair(QStringLiteral("%1(%2,%3)").arg(name).arg(c).arg(r),
                                           grid->Cells(c, r));
            }
        }
    }
    return texts;
}

}  // namespace pabx::test
