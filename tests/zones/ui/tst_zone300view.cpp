/*
 * Tests for the Zone300 page: each slot opens a shipped data file in its own OpenedWindow and
 * checks the grids, lists and check boxes against bytes of the image. Zone300Layout gives the
 * addresses, and helpers such as HourText, ZoneDigitsText and Zone310Text decode the bytes into
 * the expected text. Edits are made through the widgets, and ChangedOffsets compares the image
 * before and after, so each test shows exactly which bytes an edit may touch. editDefinition
 * builds a closure that rewrites a definition file in the program folder; OpenedWindow runs it
 * before the data are shown.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include "core/datadocument.h"
#include "core/helpers.h"
#include "core/inifile.h"
#include "openedwindow.h"
#include "session/session.h"
#include "widgets/stringgrid.h"
#include "zones/digitgrid.h"
#include "zones/ui/speeddialview.h"
#include "zones/ui/zone300page.h"
#include "zones/ui/zone300view.h"
#include "zones/zone300layout.h"

using namespace pabx;
using test::ChangedOffsets;
using test::Offsets;
using test::OpenedWindow;

namespace {
// Replaces one line of a definition file of the test's program folder.
std::function<void(const test::TestProgramFolder&)> editDefinition(const QString& file,
                                                                   const QByteArray& from,
                                                                   const QByteArray& to) {
    // The closure captures the file name and both texts by value, so it can run later against
    // whichever folder the window hands it; countsLargerThanTheirZones chains two of them in one
    // edit.
    return [=](const test::TestProgramFolder& folder) {
        QFile f(folder.path(QStringLiteral("define/") + file));
        if (!f.open(QIODevice::ReadOnly)) qFatal("no %s", qPrintable(file));
        QByteArray text = f.readAll();
        f.close();
        // QByteArray::replace does nothing when the text is absent, so this check aborts the run
        // rather than letting a test go on against an unedited definition.
        if (!text.contains(from)) qFatal("%s does not hold %s", qPrintable(file), from.constData());
        text.replace(from, to);
        // The file is reopened truncated so that an edited text of a different length replaces the
        // old contents completely; a short write also aborts.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
            qFatal("cannot write");
    };
}
}  // namespace

// No state is shared between slots: every test builds and drops its own window and document.
class TestZone300View : public QObject {
    Q_OBJECT

private slots:
    // Every value the page shows is what the codecs read from the image, for every shipped file.
    void showsTheImage_data() { test::AddShippedFileRows(); }
    // The "file" column and its rows come from AddShippedFileRows, so every shipped data file is
    // checked.
    void showsTheImage() {
        QFETCH(QString, file);
        OpenedWindow w(file);
        Zone300Page& p = *w.main->zone300Page;
        const Zone300Layout& l = w.main->zone300View->layout();
        const DataDocument& d = w.document();
        // Opening leaves the data as they were in the file.
        QVERIFY(!d.isModified());

        // Each grid has one row more than its layout count, and rows are read from 1, so row r of
        // a grid is entry r of the zone.
        QCOMPARE(p.SG_301->RowCount(), l.passwords + 1);
        for (int r = 1; r <= l.passwords; ++r) {
            const QString digits = ZoneDigitsText(d.bytes(*l.passwordEntry(r), 8));
            // Whether a row shows PasswordMaskText instead of its eight digits depends on image
            // bytes 2 and 3 and the row number.
            QCOMPARE(p.SG_301->Cells(1, r),
                     PasswordRowMasked(d.byte(2), d.byte(3), r) ? PasswordMaskText() : digits);
        }
        QCOMPARE(p.CB_302->count(), l.relays);
        // Each item list shows the entry of the first relay or sensor, the one its chooser starts
        // on.
        QCOMPARE(p.CB_302Item->currentIndex(), int(d.byte(*l.relayByte(0))));
        QCOMPARE(p.CB_303->count(), l.sensors);
        QCOMPARE(p.CB_303Item->currentIndex(), int(d.byte(*l.sensorSelectByte(0))));
        QCOMPARE(p.CB_303HiLow->currentIndex(), int(d.byte(*l.sensorHighLowByte(0))));
        QCOMPARE(p.SG_305->RowCount(), l.alarms + 1);
        for (int r = 1; r <= l.alarms; ++r) {
            QCOMPARE(p.SG_305->Cells(1, r), HourText(d.byte(*l.alarmByte(r, 1))));
            QCOMPARE(p.SG_305->Cells(3, r), MinuteText(d.byte(*l.alarmByte(r, 3))));
        }
        // Both time tables share one check: each tuple holds the grid, its row count and a pointer
        // to the layout member that locates a cell's byte, called through l.*at; columns 1 and 3
        // are hours, 2 and 4 are minutes.
        for (auto [grid, rows, at] : {std::tuple{p.SG_306, l.rows306, &Zone300Layout::time306Byte},
                                      std::tuple{p.SG_308, l.rows308, &Zone300Layout::time308Byte}}) {
            QCOMPARE(grid->RowCount(), rows + 1);
            for (int r = 1; r <= rows; ++r) {
                QCOMPARE(grid->Cells(1, r), HourText(d.byte(*(l.*at)(r, 1))));
                QCOMPARE(grid->Cells(2, r), MinuteText(d.byte(*(l.*at)(r, 2))));
                QCOMPARE(grid->Cells(3, r), HourText(d.byte(*(l.*at)(r, 3))));
                QCOMPARE(grid->Cells(4, r), MinuteText(d.byte(*(l.*at)(r, 4))));
            }
        }
        // One options byte drives several controls: the low four bits are CB_307_1's index, bit 4
        // is chk307_2 and bit 7 is chk307_5.
        const uint8_t options = d.byte(*l.optionsByte());
        QCOMPARE(p.CB_307_1->currentIndex(), options & 0x0F);
        QCOMPARE(p.chk307_2->isChecked(), bool(options & 0x10));
        QCOMPARE(p.chk307_5->isChecked(), bool(options & 0x80));
        QCOMPARE(p.CB_307_6->currentIndex(), int(d.byte(*l.titleNoByte())));
        // Only the low three bits of the modem byte choose the item.
        QCOMPARE(p.CB_307_8->currentIndex(), d.byte(*l.modemRs232Byte()) & 0x07);
        const uint8_t modelCode = w.main->state().ModelCode;
        // Model codes 3 and 17 offer a fifth modem item; every other model offers four.
        QCOMPARE(p.CB_307_8->count(), modelCode == 3 || modelCode == 17 ? 5 : 4);
        // The shown text is the 80 Zone310 bytes, decoded and trimmed; the next check keeps the
        // comparison from passing on an empty text.
        QCOMPARE(p.mskZ310->text(), Zone310Text(d.bytes(l.zone310Addr, 80)).trimmed());
        QVERIFY(!p.mskZ310->text().isEmpty());
        QCOMPARE(l.zone309ExtNoAddr,
                 w.main->session().model().zoneAddress(w.main->session().model().Zone308Block) + 284);
    }

    void timeTableEdit() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        Zone300Page& p = *w.main->zone300Page;
        const Zone300Layout& l = w.main->zone300View->layout();
        // A table row takes four bytes, one for each column, so row 3, column 2 is z306.start + 8
        // + 1 = start + 9.
        p.SG_306->setCurrentCell(1, 3);
        const QByteArray before = w.image();
        test::ChooseItem(p.CB_306SMin, 15);
        // If the byte already held 15, choosing 15 changes nothing and the expected list is empty.
        QCOMPARE(ChangedOffsets(before, w.image()),
                 w.document().byte(l.z306.start + 9) == uint8_t(before[l.z306.start + 9])
                     ? QList<int>{}
                     : QList<int>{l.z306.start + 9});
        QCOMPARE(w.document().byte(l.z306.start + 9), uint8_t(15));
        QCOMPARE(p.SG_306->Cells(2, 3), QStringLiteral("15Min"));
        QVERIFY(w.document().isModified());
        // A minute byte without an item: the row's list keeps its choice.
        w.document().setByte(l.z306.start + 4 + 1, 75);
        w.main->RefreshAllZoneViews();
        QCOMPARE(p.SG_306->Cells(2, 2), QStringLiteral("75Min"));
        p.CB_306SMin->setCurrentIndex(7);
        p.SG_306->setCurrentCell(1, 2);
        QCOMPARE(p.CB_306SMin->currentIndex(), 7);
    }

    void relaysAndSensors() {
        OpenedWindow w(QStringLiteral("QX1648F.QVR"));
        Zone300Page& p = *w.main->zone300Page;
        const Zone300Layout& l = w.main->zone300View->layout();
        QVERIFY(l.sensors >= 3);
        // Choosing another relay marks the data modified and writes nothing.
        QByteArray before = w.image();
        // Choosing another relay only changes which byte CB_302Item shows, here relay 1's byte at
        // z302.start + 2. The image stays the same, yet the document is marked modified.
        test::ChooseItem(p.CB_302, 1);
        QCOMPARE(w.image(), before);
        QVERIFY(w.document().isModified());
        QCOMPARE(p.CB_302Item->currentIndex(), int(w.document().byte(l.z302.start + 2)));
        test::ChooseItem(p.CB_302Item, 3);
        QCOMPARE(ChangedOffsets(before, w.image()),
                 before[l.z302.start + 2] == 3 ? QList<int>{} : QList<int>{l.z302.start + 2});
        // Sensor 3, "1-Low": the high/low byte after all the select bytes.
        test::ChooseItem(p.CB_303, 2);
        before = w.image();
        test::ChooseItem(p.CB_303HiLow, 1);
        // The sensor select bytes come first, sensorRun of them, and the high/low bytes follow, so
        // sensor 3 (index 2) is at start + sensorRun + 2.
        const int hiLow = l.z303.start + l.sensorRun + 2;
        QCOMPARE(w.document().byte(hiLow), uint8_t(1));
        QCOMPARE(ChangedOffsets(before, w.image()), before[hiLow] == 1 ? QList<int>{} : QList<int>{hiLow});
    }

    void zone307Bits() {
        OpenedWindow w(QStringLiteral("QX2496.QVR"));
        Zone300Page& p = *w.main->zone300Page;
        const Zone300Layout& l = w.main->zone300View->layout();
        const int options = *l.optionsByte();
        // 0xA5 is 1010 0101: item 5 from the low nibble, bits 4 and 6 clear, bits 5 and 7 set,
        // which the check boxes 2 to 5 show in order.
        w.document().setByte(options, 0xA5);
        w.main->RefreshAllZoneViews();
        QCOMPARE(p.CB_307_1->currentIndex(), 5);
        QVERIFY(!p.chk307_2->isChecked());
        QVERIFY(p.chk307_3->isChecked());
        QVERIFY(!p.chk307_4->isChecked());
        QVERIFY(p.chk307_5->isChecked());
        w.document().setModified(false);
        QByteArray before = w.image();
        // Clicking chk307_2 sets bit 4 only: 0xA5 | 0x10 = 0xB5.
        QTest::mouseClick(p.chk307_2, Qt::LeftButton);
        QCOMPARE(w.document().byte(options), uint8_t(0xB5));
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{options});
        QVERIFY(w.document().isModified());
        // Model 5 lists [Zone307_8_1Item]; item 3 sets bits 0..2 and keeps the rest.
        QCOMPARE(p.CB_307_8->itemText(3), QStringLiteral("Call records and PC link"));
        const int modem = *l.modemRs232Byte();
        // 0xF8 has its low three bits clear, so item 3 gives 0xF8 | 3 = 0xFB and the upper five
        // bits stay.
        w.document().setByte(modem, 0xF8);
        before = w.image();
        test::ChooseItem(p.CB_307_8, 3);
        QCOMPARE(w.document().byte(modem), uint8_t(0xFB));
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{modem});
        // Polarity: the language file's two items.
        QCOMPARE(p.CB_307_7->count(), 2);
    }

    void zone310Text() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        Zone300Page& p = *w.main->zone300Page;
        const Zone300Layout& l = w.main->zone300View->layout();
        const QByteArray before = w.image();
        p.mskZ310->setFocus();
        p.mskZ310->selectAll();
        QTest::keyClicks(p.mskZ310, QStringLiteral("ABC"));
        // The field is 80 bytes and zero-padded: "ABC" followed by 77 zero bytes.
        QCOMPARE(w.document().bytes(l.zone310Addr, 80), QByteArray("ABC") + QByteArray(77, '\0'));
        for (int offset : ChangedOffsets(before, w.image()))
            QVERIFY(offset >= l.zone310Addr && offset < l.zone310Addr + 80);
        // Latin-1 is stored one byte a character; a character outside it is refused where it is typed.
        QTest::keyClick(p.mskZ310, Qt::Key_Space);
        // 0xE9 lies inside Latin-1 and is stored as one byte; the euro sign lies outside it and is
        // not added to the text.
        for (QChar c : {QChar(0x00E9), QChar(0x20AC)}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(p.mskZ310, &press);
        }
        QCOMPARE(p.mskZ310->text(), QStringLiteral("ABC \u00E9"));
        // The typed space is stored as a zero byte between "ABC" and 0xE9.
        QCOMPARE(w.document().bytes(l.zone310Addr, 6), QByteArray("ABC\0\xE9\0", 6));
        // Shown again from the image.
        w.main->RefreshAllZoneViews();
        // Decoding the bytes again gives the same text, with the zero byte shown as a space.
        QCOMPARE(p.mskZ310->text(), QStringLiteral("ABC \u00E9"));
    }

    void passwords() {
        // QX816F ("FA") shows every password.
        OpenedWindow w(QStringLiteral("QX816F.QVR"));
        Zone300Page& p = *w.main->zone300Page;
        const Zone300Layout& l = w.main->zone300View->layout();
        QSignalSpy beeped(w.main->zone300View, &Zone300View::beeped);
        const int entry = *l.passwordEntry(2);
        // One byte holds one digit, so bytes 01 to 08 show as "12345678".
        w.document().setBytes(entry, QByteArray::fromHex("0102030405060708"));
        w.main->RefreshAllZoneViews();
        QCOMPARE(p.SG_301->Cells(1, 2), QStringLiteral("12345678"));
        QByteArray before = w.image();
        test::TypeIntoCell(p.SG_301, 1, 2, QStringLiteral("90"));
        QCOMPARE(ChangedOffsets(before, w.image()), Offsets(entry, 2));
        // Moving to another row commits the edit; the cell then shows the two typed digits over
        // the six that were already stored.
        p.SG_301->setCurrentCell(1, 1);
        QCOMPARE(p.SG_301->Cells(1, 2), QStringLiteral("90345678"));
        // A pasted text with a letter in the middle: both sides written, the cell cut, one beep.
        before = w.image();
        test::PasteIntoCell(p.SG_301, 1, 2, QStringLiteral("1x5"));
        QCOMPARE(p.SG_301->Cells(1, 2), QStringLiteral("1"));
        QCOMPARE(beeped.size(), 1);
        // Only the bytes of "1" and "5" change, the letter's byte is not written, and the cell
        // keeps only the text before the letter.
        QCOMPARE(ChangedOffsets(before, w.image()), (QList<int>{entry, entry + 2}));
        // A ninth character: nothing written.
        before = w.image();
        // Nine characters do not fit in the eight-byte entry, so nothing is written, while the
        // cell shows the first eight.
        test::PasteIntoCell(p.SG_301, 1, 2, QStringLiteral("*#123456d"));
        QCOMPARE(w.image(), before);
        QCOMPARE(p.SG_301->Cells(1, 2), QStringLiteral("*#123456"));
    }

    // The mask text itself is no password: committing it over a masked row changes nothing.
    void maskedRowIgnoresTheMaskText() {
        OpenedWindow w(QStringLiteral("QX1228.QVR"));  // "Nd": only the first row is masked
        Zone300Page& p = *w.main->zone300Page;
        const Zone300Layout& l = w.main->zone300View->layout();
        QCOMPARE(p.SG_301->Cells(1, 1), PasswordMaskText());
        QVERIFY(p.SG_301->Cells(1, 2) != PasswordMaskText());
        const QByteArray before = w.image();
        test::PasteIntoCell(p.SG_301, 1, 1, PasswordMaskText());
        QCOMPARE(w.image(), before);
        QVERIFY(!w.document().isModified());
        // Any other text is a password.
        test::PasteIntoCell(p.SG_301, 1, 1, QStringLiteral("2580"));
        // Digits are stored as their values, with 0 stored as 0x0A: "2580" becomes 02 05 08 0A.
        QCOMPARE(w.document().bytes(*l.passwordEntry(1), 4), QByteArray::fromHex("0205080A"));
    }

    // Random data: the page shows them without a crash, and what its refresh writes back (the Zone307
    // flags, the Zone310 text) stays inside those zones.
    void randomImage() {
        OpenedWindow w(QStringLiteral("QX2496.QVR"));
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator random(20261214);
        QByteArray bytes(DataImage::Size, '\0');
        for (char& b : bytes) b = char(random.bounded(256));
        w.document().replaceAll(bytes);
        w.dialogs.clear();
        const IniFile language(w.main->state().LanguageFile);
        // The view is refreshed directly with the language file in force, after the whole image
        // has been replaced.
        w.main->zone300View->refresh(language);
        w.main->speedDialView->ShowSpeedDialTable();
        const Zone300Layout& l = w.main->zone300View->layout();
        // Any changed offset outside Zone307 and Zone310 fails the test, and the offset is
        // printed.
        for (int offset : ChangedOffsets(bytes, w.image()))
            QVERIFY2(l.z307.holds(offset) || l.z310.holds(offset), qPrintable(QString::number(offset)));
    }

    // A definition whose counts exceed their zones: the page shows and writes only what fits.
    void countsLargerThanTheirZones() {
        // Both counts are raised past what their zones hold before the window reads the
        // definition.
        auto edit = [](const test::TestProgramFolder& folder) {
            editDefinition(QStringLiteral("qx824.ini"), "[Zone301]\nItemCount=2",
                           "[Zone301]\nItemCount=9")(folder);
            editDefinition(QStringLiteral("qx824.ini"), "[Zone305]\nItemCount=4",
                           "[Zone305]\nItemCount=9")(folder);
        };
        OpenedWindow w(QStringLiteral("QX824.QVR"), edit);
        Zone300Page& p = *w.main->zone300Page;
        const Zone300Layout& l = w.main->zone300View->layout();
        // The row counts follow the zone sizes, not the edited ItemCount values.
        QCOMPARE(p.SG_301->RowCount(), 3);  // Zone301 holds two passwords of 8
        QCOMPARE(p.SG_305->RowCount(), 5);  // Zone305 holds four rows of 3
        const QByteArray before = w.image();
        test::PasteIntoCell(p.SG_301, 1, 2, QStringLiteral("12345678"));
        p.SG_305->setCurrentCell(1, 4);
        // Row 4 is the last alarm row that fits, so choosing item 99 there may write only inside
        // Zone305.
        test::ChooseItem(p.CB_305_3, 99);
        for (int offset : ChangedOffsets(before, w.image()))
            QVERIFY2(l.z301.holds(offset) || l.z305.holds(offset), qPrintable(QString::number(offset)));
        // Rows past the zone take nothing, even when written to directly.
        const QByteArray now = w.image();
        // Rows added to the grid by hand have no bytes behind them, so pasting into row 5 must
        // leave the image unchanged.
        p.SG_301->setRowCount(10);
        test::PasteIntoCell(p.SG_301, 1, 5, QStringLiteral("1"));
        QCOMPARE(w.image(), now);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot.
QTEST_MAIN(TestZone300View)
#include "tst_zone300view.moc"
