#pragma once

#include <QString>

namespace pabx {
class TfrmMain;
}

namespace pabx::test {

class TestProgramFolder;

// Puts a data file of the program folder's dbf folder on the window's pages as opening it does: the
// language file English.ini, the data, the model it names and the page refresh. False, with the reason
// printed, when the file could not be read or its model not identified.
bool ShowDataFile(TfrmMain& main, const TestProgramFolder& folder, const QString& dataFile);
// The same with a data image given whole.
bool ShowImage(TfrmMain& main, const TestProgramFolder& folder, const QByteArray& image);

}  // namespace pabx::test
