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

// The main window with a shipped data file shown, its texts in English (put on again with the file's
// model in force, as a login after the start-up does), shown off screen so that its controls take
// keys and clicks; the data clean.
struct PageWindow {
    TestProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> main;

    explicit PageWindow(const QString& dataFile);
    DataDocument& document();
    QByteArray image();
};

// The offsets at which two images differ, and the offsets from .. from + count - 1.
QList<int> ChangedBytes(const QByteArray& before, const QByteArray& after);
QList<int> ByteRange(int from, int count);

// Types text into a cell of a grid as a user does: the cell's editor opened, its text replaced key by key.
void TypeCell(StringGrid* grid, int col, int row, const QString& text);
// Chooses item index of a drop-down list with the keyboard, as a user does.
void ChooseListItem(QWidget* combo, int index);

}  // namespace pabx::test
