#include "openedwindow.h"

#include "core/datadocument.h"
#include "session/session.h"

namespace pabx::test {

OpenedWindow::OpenedWindow(const QString& dataFile, const std::function<void(const TestProgramFolder&)>& edit)
    : ShownWindow(edit) {
    main->LoadMainFormLanguage(main->state().LanguageFile);
    showOffScreen();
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

}  // namespace pabx::test
