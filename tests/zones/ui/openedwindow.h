#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

#include "mainwindow/frmmain.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

class QWidget;

namespace pabx {
class DataDocument;
class StringGrid;
}  // namespace pabx

namespace pabx::test {

// The main window with a shipped data file opened by the Open command, its texts in English, shown
// off screen so that its controls take keys and clicks.
struct OpenedWindow {
    TestProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> main;

    // edit: a change to the program folder's files before the window is made (a definition edited).
    explicit OpenedWindow(const QString& dataFile,
                          const std::function<void(const TestProgramFolder&)>& edit = {});
    DataDocument& document();
    QByteArray image();
    // Opens another data file of the program folder.
    void open(const QString& dataFile);
};

// The offsets at which two images differ.
QList<int> ChangedOffsets(const QByteArray& before, const QByteArray& after);
// The offsets from .. from + count - 1.
QList<int> Offsets(int from, int count);

// Types text into a cell of a grid as a user does: the first key starts the cell's editor (replacing
// its text), the rest go to the editor.
void TypeIntoCell(StringGrid* grid, int col, int row, const QString& text);
// Replaces the whole text of the open cell editor at once, as a paste does.
void PasteIntoCell(StringGrid* grid, int col, int row, const QString& text);
// Chooses item index of a drop-down list with the keyboard, as a user does.
void ChooseItem(QWidget* combo, int index);

}  // namespace pabx::test
