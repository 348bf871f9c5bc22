/*
 * Checks the speed-dial page against shipped data files. The grid's route, number and name columns
 * must show what the codecs read. Typing, pasting, choosing a route or using the special-format
 * dialog must write only into the edited entry's record. A number record is a route byte followed
 * by fifteen number bytes, and grid row N shows entry N - 1. Each edit test keeps the image from
 * before and bounds the changed offsets to that record's bytes after its first. Zone225 chooses
 * the table's size; a value above nine empties the table and brings one message.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "core/datadocument.h"
#include "openedwindow.h"
#include "session/session.h"
#include "widgets/stringgrid.h"
#include "zones/speeddial.h"
#include "zones/ui/frmsetspdkey.h"
#include "zones/ui/speeddialpage.h"
#include "zones/ui/speeddialview.h"

using namespace pabx;
using test::ChangedOffsets;
using test::Offsets;
using test::OpenedWindow;

namespace {
// Twenty-seven d: the filler after a three-character number in the thirty positions that the grid
// shows.
const QString d27(27, QLatin1Char('d'));
}

class TestSpeedDialView : public QObject {
    Q_OBJECT

private slots:
    // Every value the table shows is what the codec reads from the image, for every shipped file.
    void showsTheImage_data() { test::AddShippedFileRows(); }
    // Run once for each shipped file through the rows that AddShippedFileRows adds.
    void showsTheImage() {
        QFETCH(QString, file);
        OpenedWindow w(file);
        SpeedDialView& view = *w.main->speedDialView;
        const SpeedDialLayout& l = view.layout();
        const DataDocument& d = w.document();
        StringGrid* grid = w.main->speedDialPage->SG_SPD;
        QComboBox* routes = w.main->speedDialPage->CB_SPD;
        QVERIFY(l.count > 0);
        QCOMPARE(grid->RowCount(), l.count + 1);
        QCOMPARE(view.SPDCount, l.count);
        int numbers = 0, names = 0;
        for (int e = 0; e < l.count; ++e) {
            // Fifteen bytes hold the thirty positions of a number, two per byte.
            const QString number = SpdNumberText(d.bytes(l.numberRecord(e) + 1, 15));
            QCOMPARE(grid->Cells(2, e + 1), number);
            QCOMPARE(grid->Cells(1, e + 1), routes->itemText(d.byte(l.numberRecord(e))));
            QCOMPARE(grid->Cells(0, e + 1), w.main->state().SpdRowCaption + QString::number(100 + e));
            const QString name = l.showNames ? SpdNameText(d.bytes(l.nameRecord(e) + 1, 15)) : QString();
            QCOMPARE(grid->Cells(3, e + 1), name);
            // A number of thirty d counts as empty; a name of fifteen underscores does as well.
            numbers += number != QString(30, QLatin1Char('d'));
            names += !name.isEmpty() && name != QString(15, QLatin1Char('_'));
        }
        // The shipped files hold numbers, and names where they are on.
        QVERIFY(numbers > 0);
        // Names appear exactly when the layout shows them.
        QCOMPARE(names > 0, l.showNames);
        QCOMPARE(routes->currentIndex(), int(d.byte(l.numberRecord(0))));
    }

    void typedNumberChangesOnlyItsRecord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("redrawn");
        // Columns: what is typed, what the cell then shows, the beeps, the leading stored bytes
        // and the cell redrawn from the image. 081 stores 0 as the nibble A, giving A8 10; zero
        // nibbles after it read back as d.
        QTest::newRow("081") << "081"
                             << "081" << 0 << QByteArray::fromHex("A810") << "081" + d27;
        // Pasted at once: the letter stores 0, the digit after it is stored too though not shown.
        QTest::newRow("1a2 pasted") << "1a2"
                                    << "1" << 1 << QByteArray::fromHex("1020") << "1d2" + d27;
        // Typed: the refused letter leaves the cell at once, and typing goes on after what it shows.
        QTest::newRow("1a2 typed") << "1a2"
                                   << "12" << 1 << QByteArray::fromHex("12") << "12" + QString(28, 'd');
        // _ is stored as the nibble F, so _F gives the byte FF and is redrawn as FF.
        QTest::newRow("_ and F") << "_F"
                                 << "_F" << 0 << QByteArray::fromHex("FF") << "FF" + QString(28, 'd');
    }
    void typedNumberChangesOnlyItsRecord() {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(int, beeps);
        QFETCH(QByteArray, stored);
        QFETCH(QString, redrawn);
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        SpeedDialView& view = *w.main->speedDialView;
        StringGrid* grid = w.main->speedDialPage->SG_SPD;
        // Counts one beep for each character the cell refuses.
        QSignalSpy beeped(&view, &SpeedDialView::beeped);
        const QByteArray before = w.image();
        QVERIFY(!w.document().isModified());
        // Entry 0 holds a number of ten digits: the new number replaces all thirty.
        if (QByteArray(QTest::currentDataTag()).endsWith("pasted"))
            test::PasteIntoCell(grid, 2, 1, typed);
        else
            test::TypeIntoCell(grid, 2, 1, typed);
        QCOMPARE(grid->Cells(2, 1), cell);
        QCOMPARE(beeped.size(), beeps);
        QVERIFY(w.document().isModified());
        const int record = view.layout().numberRecord(0);
        // The rest of the fifteen bytes must be zero: a new number clears the old digits.
        const QByteArray expected = stored + QByteArray(15 - stored.size(), '\0');
        QCOMPARE(w.document().bytes(record + 1, 15), expected);
        // offset > record leaves the route byte out; only the fifteen number bytes may change.
        for (int offset : ChangedOffsets(before, w.image()))
            QVERIFY(offset > record && offset <= record + 15);
        // Selecting another cell draws the number again from the image.
        grid->setCurrentCell(2, 2);
        QCOMPARE(grid->Cells(2, 1), redrawn);
    }

    void tooLongANumberStoresNothing() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        StringGrid* grid = w.main->speedDialPage->SG_SPD;
        const QByteArray before = w.image();
        // Thirty-one digits: the cell keeps thirty, and nothing reaches the image, though the data
        // is marked modified.
        test::PasteIntoCell(grid, 2, 2, QString(31, QLatin1Char('7')));
        QCOMPARE(grid->Cells(2, 2), QString(30, QLatin1Char('7')));
        QCOMPARE(w.image(), before);
        QVERIFY(w.document().isModified());
    }

    void names() {
        // QX824 keeps names off: a typed name is cleared and nothing is stored.
        {
            OpenedWindow w(QStringLiteral("QX824.QVR"));
            StringGrid* grid = w.main->speedDialPage->SG_SPD;
            const QByteArray before = w.image();
            test::TypeIntoCell(grid, 3, 1, QStringLiteral("Bob"));
            QCOMPARE(grid->Cells(3, 1), QString());
            QCOMPARE(w.image(), before);
        }
        // QX2496 shows them: two characters over a longer stored name leave thirteen empty positions.
        OpenedWindow w(QStringLiteral("QX2496.QVR"));
        SpeedDialView& view = *w.main->speedDialView;
        StringGrid* grid = w.main->speedDialPage->SG_SPD;
        const int record = view.layout().nameRecord(0);
        // A nonzero sixth byte shows that the stored name runs past two characters, so clearing it
        // can be seen.
        QVERIFY(w.document().byte(record + 5) != 0);
        const QByteArray before = w.image();
        test::TypeIntoCell(grid, 3, 1, QStringLiteral("Al"));
        // The thirteen positions after Al are zero bytes, redrawn below as underscores.
        QCOMPARE(w.document().bytes(record + 1, 15), QByteArray("Al") + QByteArray(13, '\0'));
        for (int offset : ChangedOffsets(before, w.image()))
            QVERIFY(offset > record && offset <= record + 15);
        view.ShowSpeedDialTable();
        QCOMPARE(grid->Cells(3, 1), QStringLiteral("Al") + QString(13, QLatin1Char('_')));
    }

    void routeChoice() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        SpeedDialView& view = *w.main->speedDialView;
        StringGrid* grid = w.main->speedDialPage->SG_SPD;
        QComboBox* routes = w.main->speedDialPage->CB_SPD;
        grid->setCurrentCell(2, 4);
        const QByteArray before = w.image();
        test::ChooseItem(routes, 5);
        const int record = view.layout().numberRecord(3);
        // Row 4 is entry 3. If its route byte already holds 5 nothing changes; otherwise only that
        // byte changes.
        QCOMPARE(ChangedOffsets(before, w.image()), before[record] == 5 ? QList<int>{} : QList<int>{record});
        QCOMPARE(w.document().byte(record), uint8_t(5));
        QCOMPARE(grid->Cells(1, 4), routes->itemText(5));
        QVERIFY(w.document().isModified());
    }

    void specialFormatEditor() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        SpeedDialView& view = *w.main->speedDialView;
        StringGrid* grid = w.main->speedDialPage->SG_SPD;
        // Row 3, entry 2, is made current, since the right click edits the current cell.
        grid->setCurrentCell(2, 3);
        const int record = view.layout().numberRecord(2);
        QString shown;
        QList<int> fieldStarts;
        w.dialogs.onDialog([&shown, &fieldStarts](QDialog& dialog) {
            auto& editor = dynamic_cast<TfrmSetSPDKey&>(dialog);
            shown = editor.MaskEdit1->displayText();
            // Alt with an arrow jumps between fields: from 0 to 10, then to 16, and back to 10.
            editor.MaskEdit1->setCursorPosition(0);
            QTest::keyClick(editor.MaskEdit1, Qt::Key_Right, Qt::AltModifier);
            fieldStarts << editor.MaskEdit1->cursorPosition();
            QTest::keyClick(editor.MaskEdit1, Qt::Key_Right, Qt::AltModifier);
            fieldStarts << editor.MaskEdit1->cursorPosition();
            QTest::keyClick(editor.MaskEdit1, Qt::Key_Left, Qt::AltModifier);
            fieldStarts << editor.MaskEdit1->cursorPosition();
            editor.MaskEdit1->setCursorPosition(0);
            // The caret passes the separators by itself.
            QTest::keyClicks(editor.MaskEdit1, QStringLiteral("1234567808001700"));
            // The typed digits are kept by BitBtnClear, and the dialog's result is handed back as
            // the one it returns.
            editor.BitBtnClear->click();
            return dialog.result();
        });
        const QByteArray before = w.image();
        view.SG_SPDMouseUp(Qt::RightButton);
        // Before typing, the mask shows underscores at positions 8 and 9.
        QCOMPARE(shown.mid(8, 2), QStringLiteral("__"));
        QCOMPARE(fieldStarts, (QList<int>{10, 16, 10}));
        QCOMPARE(grid->Cells(2, 3), QStringLiteral("12345678dd0800dd1700dddddddddd"));
        // Each shown pair is one byte; d is the nibble 0 and a shown 0 is A. So dd 08 00 becomes
        // 00 A8 AA, and 17 00 becomes 17 AA.
        QCOMPARE(w.document().bytes(record + 1, 15), QByteArray::fromHex("1234567800A8AA0017AA0000000000"));
        for (int offset : ChangedOffsets(before, w.image()))
            QVERIFY(offset > record && offset <= record + 15);

        // Opened again, the stored number shows its separators; Escape keeps the cell, stored again.
        w.document().setModified(false);
        const QByteArray stored = w.image();
        w.dialogs.onDialog([&shown](QDialog& dialog) {
            auto& editor = dynamic_cast<TfrmSetSPDKey&>(dialog);
            shown = editor.MaskEdit1->displayText();
            return int(QDialog::Rejected);
        });
        view.SG_SPDMouseUp(Qt::RightButton);
        // The zero nibbles that the mask takes as separators show as underscores, and the zero
        // nibbles after them show as d.
        QCOMPARE(shown, QStringLiteral("12345678__0800__1700__dddddddd"));
        QCOMPARE(w.image(), stored);
        // A rejected dialog leaves the bytes alone but still marks the data modified.
        QVERIFY(w.document().isModified());
        // Other buttons open nothing.
        const int dialogs = w.dialogs.dialogsShown();
        // A left button does not open the editor.
        view.SG_SPDMouseUp(Qt::LeftButton);
        QCOMPARE(w.dialogs.dialogsShown(), dialogs);
    }

    // A right click, sent through the window as the mouse does it, edits the cell last selected,
    // whichever cell the mouse is over; the current cell stays where it was.
    void aRightClickEditsTheCellLastSelected() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        w.main->PageControl1->setCurrentWidget(w.main->speedDialPage);
        SpeedDialView& view = *w.main->speedDialView;
        StringGrid* grid = w.main->speedDialPage->SG_SPD;
        QVERIFY(grid->isVisible());
        QWindow* window = grid->window()->windowHandle();
        QVERIFY(window);
        // The centre of a cell (column, row as the grid counts them) in the window's coordinates.
        const auto at = [grid](int col, int row) {
            const QModelIndex index = grid->model()->index(row - 1, col - 1);
            grid->scrollTo(index);
            return grid->viewport()->mapTo(grid->window(), grid->visualRect(index).center());
        };
        QTest::mouseClick(window, Qt::LeftButton, {}, at(2, 3));
        QCOMPARE(grid->Row(), 3);
        QCOMPARE(grid->Col(), 2);

        QString opened;
        w.dialogs.onDialog([&opened](QDialog& dialog) {
            auto& editor = dynamic_cast<TfrmSetSPDKey&>(dialog);
            opened = editor.MaskEdit1->displayText();
            editor.MaskEdit1->setCursorPosition(0);
            QTest::keyClicks(editor.MaskEdit1, QStringLiteral("87654321"));
            editor.BitBtnClear->click();
            return dialog.result();
        });
        const QString third = grid->Cells(2, 3);
        const QString fifth = grid->Cells(2, 5);
        const QByteArray before = w.image();
        QTest::mouseClick(window, Qt::RightButton, {}, at(2, 5));
        QCOMPARE(w.dialogs.dialogsShown(), 1);
        // The dialog shows d where the grid's text has spaces.
        QCOMPARE(opened.left(8), third.left(8).replace(QLatin1Char(' '), QLatin1Char('d')));
        QCOMPARE(grid->Row(), 3);
        QCOMPARE(grid->Col(), 2);
        QVERIFY(grid->Cells(2, 3).startsWith(QStringLiteral("87654321")));
        QCOMPARE(grid->Cells(2, 5), fifth);
        // Row 3 is entry 2, the cell selected before the right click.
        const int record = view.layout().numberRecord(2);
        QCOMPARE(w.document().bytes(record + 1, 4), QByteArray::fromHex("87654321"));
        for (int offset : ChangedOffsets(before, w.image()))
            QVERIFY(offset > record && offset <= record + 15);
        QCOMPARE(view.lastEditedRow(), 3);
    }

    // A Zone225 value above 9 names no size: no entries, nothing written, one message.
    void sizeAboveNine() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        SpeedDialView& view = *w.main->speedDialView;
        const Model& model = w.main->session().model();
        // 12 in Zone225 is above nine, so it names no size.
        w.document().setByte(model.Zone225Addr, 12);
        const QByteArray before = w.image();
        w.dialogs.clear();
        view.ShowSpeedDialTable();
        // Shown twice with the same bad value, yet only one message follows.
        view.ShowSpeedDialTable();
        QCOMPARE(w.main->speedDialPage->SG_SPD->RowCount(), 1);
        QCOMPARE(w.dialogs.shown().size(), 1);
        QVERIFY(w.dialogs.shown().first().text.contains(QStringLiteral("12")));
        // With no table, the cell edit, the route choice and the right click all leave the image
        // as it was.
        view.SG_SPDSetEditText(2, 1, QStringLiteral("123"));
        view.CB_SPDClick(3);
        view.SG_SPDMouseUp(Qt::RightButton);
        QCOMPARE(w.image(), before);
        // A valid size again shows the table; a later bad value is told again.
        w.document().setByte(model.Zone225Addr, 1);
        view.ShowSpeedDialTable();
        // Size 1 gives twenty entries plus the header row.
        QCOMPARE(w.main->speedDialPage->SG_SPD->RowCount(), 21);
        w.document().setByte(model.Zone225Addr, 200);
        view.ShowSpeedDialTable();
        QCOMPARE(w.dialogs.shown().size(), 2);
    }

    // A size table that asks for more entries than the speed-dial blocks hold shows only those that fit,
    // and an edit of the last one stays inside them.
    void tableLargerThanItsArea() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        Model& model = w.main->session().model();
        model.SPDBlockCount = 5;  // 640 bytes: 40 number records, no room for names
        // Size 9 asks for more entries than the forty records fit, so only forty rows are shown.
        w.document().setByte(model.Zone225Addr, 9);
        w.main->speedDialView->ShowSpeedDialTable();
        StringGrid* grid = w.main->speedDialPage->SG_SPD;
        QCOMPARE(grid->RowCount(), 41);
        const QByteArray before = w.image();
        test::TypeIntoCell(grid, 2, 40, QStringLiteral("99"));
        const QList<int> changed = ChangedOffsets(before, w.image());
        // Row 40 is entry 39. Its record starts at ZoneSPDNumber + 16 * 39, and 99 fills the first
        // number byte at + 1 alone.
        QCOMPARE(changed, QList<int>{model.ZoneSPDNumber + 16 * 39 + 1});
    }
};

QTEST_MAIN(TestSpeedDialView)
#include "tst_speeddialview.moc"
