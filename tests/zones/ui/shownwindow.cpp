/*
 * Builds the main window that the page fixtures share, and provides small helpers for data-driven
 * tests and for comparing images. The constructor lets a caller change the program folder's files
 * first. Only then does it make the window on a fake port. It then points the window's state and
 * message texts at the folder's English language file.
 */
#include "shownwindow.h"

#include <QTest>
#include <algorithm>

#include "core/datadocument.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "uitext/texttable.h"

namespace pabx::test {

ShownWindow::ShownWindow(const std::function<void(const TestProgramFolder&)>& edit) {
    if (edit) edit(folder);
    main = NewMainWindow(std::make_unique<FakeSerialPort>());
    const QString language = folder.path(QStringLiteral("Init/English.ini"));
    main->state().LanguageFile = language;
    LoadMessageStrings(main->texts(), language);
}

void ShownWindow::showOffScreen() {
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get())) qFatal("the window is not shown");
}

DataDocument& ShownWindow::document() {
    return main->session().document();
}

QByteArray ShownWindow::image() {
    return document().image().toByteArray();
}

void AddShippedFileRows() {
    QTest::addColumn<QString>("file");
    for (const char* file : {"QX824.QVR", "QX816F.QVR", "QX2496.QVR", "QX1228.QVR", "QX1648F.QVR"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// Compares only up to the shorter image's length, so bytes added or cut at the end are never
// reported.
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

}  // namespace pabx::test
