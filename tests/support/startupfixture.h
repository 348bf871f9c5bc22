#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>

namespace pabx::test {

class TestProgramFolder;

// What a start-up finds in the program folder: the start-up file with its login, language and
// model list, the start-up data file and the model definition it names.
struct Installation {
    QString uid;  // [LoginParam] UID
    QString pwd;  // [LoginParam] PWD as stored
    QString dataFileName = QStringLiteral("test.qvr");
    QByteArray dataFile;         // written as dbf/<dataFileName> unless empty
    int modelCode = 2;           // the [PABXVersion] entry written
    bool withDefinition = true;  // define/<model file> written
    QString comDevice;           // [ComPort] COM1, when given
};

// The data image of a test for the model fixture's layout: the model number at byte 0, family letters
// and version at 2..5, the counts, and a recognisable pattern in the zone data; the last 26 bytes are
// zero (no file password).
QByteArray TestImage(int modelCode, const QByteArray& version = "SI12");

// The model definition file of model n.
QString DefinitionFileName(int modelCode);

void WriteInstallation(const TestProgramFolder& folder, const Installation& installation);

// A dialog handler that logs in with name and password and hands every other dialog to next.
std::function<int(QDialog&)> AnswerLogin(const QString& name, const QString& password,
                                         std::function<int(QDialog&)> next = {});

}  // namespace pabx::test
