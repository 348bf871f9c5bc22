/*
 * Helpers that prepare a program folder for start-up tests and answer the login dialog.
 * WriteInstallation writes Init/StartUp.ini from an Installation and, when asked, the data file
 * and the model definition under the name DefinitionFileName gives. TestImage makes a data image
 * to serve as that data file. AnswerLogin handles the login dialog and passes every other dialog
 * to the next handler.
 */
#include "startupfixture.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/dataimage.h"
#include "modelfixture.h"
#include "session/ui/frmlanguage.h"
#include "testprogramfolder.h"

namespace pabx::test {

QByteArray TestImage(int modelCode, const QByteArray& version) {
    QByteArray image = FixtureImage(modelCode, version);
    // Overwrites the fixture image from 1250 up to the password record with a position pattern;
    // byte 1250 becomes (38750 + 7) & 0xFF = 101. The bytes before 1250 and the record itself stay
    // as FixtureImage made them.
    for (int i = 1250; i < DataImage::PasswordRecordOffset; ++i) image[i] = char((i * 31 + 7) & 0xFF);
    return image;
}

// Model 2 gives model2.ini, the name both the [PABXVersion] entry and the written definition use.
QString DefinitionFileName(int modelCode) {
    return QStringLiteral("model%1.ini").arg(modelCode);
}

void WriteInstallation(const TestProgramFolder& folder, const Installation& installation) {
    QByteArray ini;
    ini += "[LoginParam]\nUID=" + installation.uid.toUtf8() + "\nPWD=" + installation.pwd.toUtf8() +
           "\nSelectItem=1\nDefaultItem=1\n";
    ini +=
        "[LoginLanguageItem]\nItem001=English\n[LoginLanguageItemFile]\nItem001=English.ini,English.html\n";
    ini += "[SystemParam]\nMailAddress=support@example.com\nURLAddress=https://example.com\n";
    ini += "[DefaultIni]\nIniData=" + installation.dataFileName.toUtf8() + "\n";
    // For model 2 the entry reads 2=model2.ini,TEST2,model.bmp.
    ini += "[PABXVersion]\n" + QByteArray::number(installation.modelCode) + "=" +
           DefinitionFileName(installation.modelCode).toUtf8() + ",TEST" +
           QByteArray::number(installation.modelCode) + ",model.bmp\n";
    if (!installation.comDevice.isEmpty()) ini += "[ComPort]\nCOM1=" + installation.comDevice.toUtf8() + "\n";
    folder.write(QStringLiteral("Init/StartUp.ini"), ini);
    if (!installation.dataFile.isEmpty())
        folder.write(QStringLiteral("dbf/") + installation.dataFileName, installation.dataFile);
    if (installation.withDefinition)
        DefinitionFixture().writeTo(folder, DefinitionFileName(installation.modelCode));
}

std::function<int(QDialog&)> AnswerLogin(const QString& name, const QString& password,
                                         std::function<int(QDialog&)> next) {
    // Captures name, password and next by value, so the handler outlives the caller's arguments.
    return [name, password, next](QDialog& dialog) {
        if (auto* login = qobject_cast<TfrmLanguage*>(&dialog)) {
            login->mskLoginName->setText(name);
            login->mskLoginPWD->setText(password);
            login->spbLogin->click();
            // Returns the result the click set on the login dialog.
            return login->result();
        }
        // With no next handler, any other dialog is rejected.
        return next ? next(dialog) : int(QDialog::Rejected);
    };
}

}  // namespace pabx::test
