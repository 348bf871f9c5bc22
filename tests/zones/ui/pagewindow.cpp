#include "pagewindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/datadocument.h"
#include "shownpages.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "uitext/texttable.h"
#include "widgets/stringgrid.h"

namespace pabx::test {

PageWindow::PageWindow(const QString& dataFile) {
    main = NewMainWindow(std::make_unique<FakeSerialPort>());
    const QString language = folder.path(QStringLiteral("Init/English.ini"));
    main->state().LanguageFile = language;
    LoadMessageStrings(main->texts(), language);
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get())) qFatal("the window is not shown");
    if (!ShowDataFile(*main, folder, dataFile)) qFatal("%s was not shown", qPrintable(dataFile));
    main->LoadMainFormLanguage(language);
    main->RefreshAllZoneViews();
    // The wait box of the refresh took the activation with it: the window gets it back, so that clicks
    // move the focus as they do for a user.
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main.get())) qFatal("the window is not active");
    document().setModified(false);
    dialogs.clear();
}

DataDocument& PageWindow::document() {
    return main->session().document();
}

QByteArray PageWindow::image() {
    return document().image().toByteArray();
}

QList<int> ChangedBytes(const QByteArray& before, const QByteArray& after) {
    QList<int> offsets;
    for (int i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i]) offsets << i;
    return offsets;
}

QList<int> ByteRange(int from, int count) {
    QList<int> offsets;
    for (int i = 0; i < count; ++i) offsets << from + i;
    return offsets;
}

void TypeCell(StringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus();
    grid->setCurrentCell(col, row);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->edit(grid->currentIndex());
    const QList<QLineEdit*> editors = grid->viewport()->findChildren<QLineEdit*>();
    if (editors.size() != 1) qFatal("no cell editor");
    editors.first()->selectAll();
    QTest::keyClicks(editors.first(), text);
}

void ChooseListItem(QWidget* widget, int index) {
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
