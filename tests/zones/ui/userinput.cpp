#include "userinput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "widgets/stringgrid.h"

namespace pabx::test {

namespace {
QLineEdit* openEditor(StringGrid* grid, int col, int row) {
    grid->setFocus();
    grid->setCurrentCell(col, row);
    // The editor of the cell before is gone once its deletion has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->edit(grid->currentIndex());
    const QList<QLineEdit*> editors = grid->viewport()->findChildren<QLineEdit*>();
    return editors.size() == 1 ? editors.first() : nullptr;
}
}  // namespace

void TypeIntoCell(StringGrid* grid, int col, int row, const QString& text) {
    QLineEdit* editor = openEditor(grid, col, row);
    if (!editor) qFatal("no cell editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

void PasteIntoCell(StringGrid* grid, int col, int row, const QString& text) {
    QLineEdit* editor = openEditor(grid, col, row);
    if (!editor) qFatal("no cell editor");
    editor->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
}

void ChooseItem(QWidget* widget, int index) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (!combo || index < 0 || index >= combo->count()) qFatal("no such item");
    // Up or Down from the neighbouring item: the list reports the choice as a user's.
    if (index > 0) {
        combo->setCurrentIndex(index - 1);
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        combo->setCurrentIndex(1);
        QTest::keyClick(combo, Qt::Key_Up);
    }
}

}  // namespace pabx::test
