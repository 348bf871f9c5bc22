#include "openedwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "core/datadocument.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "uitext/texttable.h"
#include "widgets/stringgrid.h"

namespace pabx::test {

OpenedWindow::OpenedWindow(const QString& dataFile,
                           const std::function<void(const TestProgramFolder&)>& edit) {
    if (edit) edit(folder);
    main = NewMainWindow(std::make_unique<FakeSerialPort>());
    const QString language = folder.path(QStringLiteral("Init/English.ini"));
    main->state().LanguageFile = language;
    LoadMessageStrings(main->texts(), language);
    main->LoadMainFormLanguage(language);
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get())) qFatal("the window is not shown");
    open(dataFile);
}

void OpenedWindow::open(const QString& dataFile) {
    dialogs.answerFileName(folder.path(QStringLiteral("dbf/") + dataFile));
    main->spbOpenClick();
    if (main->session().dataFilePath() != folder.path(QStringLiteral("dbf/") + dataFile))
        qFatal("%s was not opened: %s", qPrintable(dataFile), qPrintable(dialogs.texts().join(u'|')));
    // The texts once more with the opened model in force, as a login after the start-up puts them on:
    // the lists that follow the model (the speed-dial routes among them) then fit the data.
    main->LoadMainFormLanguage(main->state().LanguageFile);
    main->RefreshAllZoneViews();
    main->ShowSpeedDialTable();
    document().setModified(false);
    dialogs.clear();
}

DataDocument& OpenedWindow::document() {
    return main->session().document();
}

QByteArray OpenedWindow::image() {
    return document().image().toByteArray();
}

QList<int> ChangedOffsets(const QByteArray& before, const QByteArray& after) {
    QList<int> offsets;
    for (int i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i]) offsets << i;
    return offsets;
}

QList<int> Offsets(int from, int count) {
    QList<int> offsets;
    for (int i = 0; i < count; ++i) offsets << from + i;
    return offsets;
}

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
