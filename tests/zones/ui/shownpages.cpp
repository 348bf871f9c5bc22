/*
 * Shows a data image in the main window as a test needs it: English texts loaded, the document
 * replaced, the model identified and every zone page refreshed, with the data left unmodified.
 * ShowDataFile first reads the file from the folder's dbf directory.
 */
#include "shownpages.h"

#include <QFile>

#include "core/datadocument.h"
#include "mainwindow/frmmain.h"
#include "support/testprogramfolder.h"

namespace pabx::test {

bool ShowImage(TfrmMain& main, const TestProgramFolder& folder, const QByteArray& image) {
    main.state().LanguageFile = folder.path(QStringLiteral("Init/English.ini"));
    main.LoadMainFormLanguage(main.state().LanguageFile);
    main.document().replaceAll(image);
    // An unidentified model stops before the refresh.
    if (!main.IdentifyModel()) {
        qWarning("the model of the image was not identified");
        return false;
    }
    main.RefreshAllZoneViews();
    main.document().setModified(false);
    return true;
}

bool ShowDataFile(TfrmMain& main, const TestProgramFolder& folder, const QString& dataFile) {
    QFile file(folder.path(QStringLiteral("dbf/") + dataFile));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s cannot be read", qPrintable(file.fileName()));
        return false;
    }
    return ShowImage(main, folder, file.readAll());
}

}  // namespace pabx::test
