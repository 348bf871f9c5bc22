#pragma once

#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>

#include "mainwindow/frmmain.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

namespace pabx {
class DataDocument;
}

namespace pabx::test {

// The main window on a fake port in a program folder of its own, its texts in English: what the page
// fixtures share. They show it off screen, so that its controls take keys and clicks, and put the data
// on its pages each in its own way.
struct ShownWindow {
    TestProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> main;

    DataDocument& document();
    QByteArray image();

protected:
    // edit: a change to the program folder's files before the window is made (a definition edited).
    explicit ShownWindow(const std::function<void(const TestProgramFolder&)>& edit = {});
    // Shows the window off screen and waits until it is exposed.
    void showOffScreen();
};

// The column file of a data-driven test, with a row named after each shipped data file.
void AddShippedFileRows();
// The offsets at which two images differ.
QList<int> ChangedOffsets(const QByteArray& before, const QByteArray& after);
// The offsets from .. from + count - 1.
QList<int> Offsets(int from, int count);

}  // namespace pabx::test
