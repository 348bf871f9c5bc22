#include "pagewindow.h"

#include <QTest>

#include "core/datadocument.h"
#include "shownpages.h"

namespace pabx::test {

PageWindow::PageWindow(const QString& dataFile) {
    showOffScreen();
    if (!ShowDataFile(*main, folder, dataFile)) qFatal("%s was not shown", qPrintable(dataFile));
    main->LoadMainFormLanguage(main->state().LanguageFile);
    main->RefreshAllZoneViews();
    // The wait box of the refresh took the activation with it: the window gets it back, so that clicks
    // move the focus as they do for a user.
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main.get())) qFatal("the window is not active");
    document().setModified(false);
    dialogs.clear();
}

}  // namespace pabx::test
