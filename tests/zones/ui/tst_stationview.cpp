// The station page on shipped data files: the refresh and every port shown agree with the station
// codec and write nothing; each editor, driven through its widget, changes exactly the bytes of its
// setting and marks the data modified; the duplicate number, the DSS console, the hot line, the
// inheritance dialog and the extension list.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "core/datadocument.h"
#include "pagewindow.h"
#include "widgets/stringgrid.h"
#include "zones/extensiondirectory.h"
#include "zones/ui/colinepage1.h"
#include "zones/ui/colinepage2.h"
#include "zones/ui/frminherit.h"
#include "zones/ui/stationpage.h"
#include "zones/ui/stationview.h"
#include "zones/ui/zone400page1.h"
#include "zones/zonenames.h"

using namespace pabx;
using namespace pabx::test;

namespace {
// Tests the station page of the main window by driving its widgets and checking the loaded data
// image. Station bundles the window with the station page, the station zone map and the extension
// directory, and makes the page current. Its read helpers always look at the port the view shows,
// so controls and ReadPlace values are compared for the same port. Most checks snapshot the image,
// act through a widget, then compare the changed offsets with the offsets the zone map gives for
// that setting. Each test opens its own PageWindow on a data file, so edits never carry from one
// test to the next.
struct Station {
    PageWindow& w;
    StationPage& page;
    const StationZones& zones;
    const ExtensionDirectory& directory;

    explicit Station(PageWindow& window)
        : w(window),
          page(*window.main->stationPage),
          zones(window.main->stationView->zones()),
          directory(window.main->directory()) {
        // The station page is made the current tab so its controls are visible and take clicks and
        // keys; the grid test below needs the same step for controls on other tabs.
        w.main->PageControl1->setCurrentWidget(&page);
    }
    // Every read and offset helper follows this, so after a port change they describe the newly
    // shown port without being told it.
    int port() const { return w.main->stationView->shownPort(); }
    // Reads the setting straight from the whole image at the place the zone map gives for the
    // shown port and index, independent of any control; an empty optional fails the value() calls
    // below.
    std::optional<int> read(StationSetting s, int index = 0) const {
        return ReadPlace(w.document().image(), zones.place(s, port(), index));
    }
    // Dereferences the place without a check, so it is only called for settings the zone map has
    // for this port.
    int offset(StationSetting s, int index = 0) const { return zones.place(s, port(), index)->offset; }
    // Shows the port of a list row as a user's choice in CB_Port does, with the data clean.
    void showRow(int row) {
        ChooseItem(page.CB_Port, row);
        // Clearing the mark here means a later isModified() can only come from the edit under
        // test, not from loading or from showing the row.
        w.document().setModified(false);
    }
};

// The tests compare this index directly with the stored number, so for these lists item n stands
// for stored value n.
int itemOf(QComboBox* combo) {
    return combo->currentIndex();
}
}  // namespace

class TestStationView : public QObject {
    Q_OBJECT

private slots:
    // Every port, one after the other: the controls show the codec's values, and showing writes
    // nothing and leaves the data clean.
    void everyPortShownAsStored() {
        // Each test constructs its own window on a data file, so edits made here are not seen by
        // any other test.
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        const QByteArray before = w.image();
        for (int row = 0; row < s.page.CB_Port->count(); ++row) {
            ChooseItem(s.page.CB_Port, row);
            // The port list and the number list stay on the same row whichever one is moved.
            QCOMPARE(s.page.CB_STNo->currentIndex(), row);
            const int p = s.port();
            // List rows are not port numbers: the shown port comes from PortOfListPos, so row r
            // shows port PortOfListPos[r].
            QCOMPARE(p, int(s.directory.PortOfListPos[size_t(row)]));
            QCOMPARE(itemOf(s.page.CB_502_STType), s.read(StationSetting::Type).value());
            QCOMPARE(itemOf(s.page.CB_CallRes), s.read(StationSetting::CallRes).value());
            for (int k = 0; k < 8; ++k) {
                QCOMPARE(itemOf(s.page.CB_503[size_t(k)]), s.read(StationSetting::Zone503, k).value());
                QCOMPARE(itemOf(s.page.CB_504[size_t(k)]), s.read(StationSetting::Zone504, k).value());
                QCOMPARE(int(s.page.chk505[size_t(k)]->isChecked()),
                         s.read(StationSetting::Zone505, k).value());
                QCOMPARE(int(s.page.chk506[size_t(k)]->isChecked()),
                         s.read(StationSetting::Zone506, k).value());
            }
            // The time limit is stored as BCD and shown as a decimal item, e.g. a stored 0x25 must
            // show item 25.
            QCOMPARE(itemOf(s.page.CB_507_1), BcdToItem(uint8_t(s.read(StationSetting::TimeLimit).value())));
            QCOMPARE(s.page.mskSTName->text(),
                     NameText(w.document().bytes(*s.zones.nameBytes(p), NameLength)));
            // Cell (0,1) of the grid joins the main caption with the Zone509First value, so the
            // text changes as the port changes.
            QCOMPARE(s.page.SG_509->Cells(0, 1),
                     w.main->state().Zone509MainCaption +
                         QString::number(s.read(StationSetting::Zone509First).value()));
            // A DSS console port has no extension digits, so only the console list is checked;
            // otherwise number boxes 1 to 3 must match the digit items of the port's extension
            // number, and box 0 is not compared.
            if (s.read(StationSetting::Type) == StationZones::DssConsoleType) {
                QVERIFY(!s.page.cboDSS->isHidden());
            } else {
                const std::array<int, 4> digits = StationDigitItems(s.directory.ExtNo[size_t(p)]);
                for (size_t i = 1; i < 4; ++i) QCOMPARE(itemOf(s.page.CB_502_STNo[i]), digits[i]);
            }
        }
        // Showing all ports must be read-only: no offset differs from the snapshot and the
        // modified mark stays off.
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{});
        QVERIFY(!w.document().isModified());
        // Record navigation steps through the same list.
        ChooseItem(s.page.CB_Port, 0);
        // The next-record button moves both lists to row 1 without writing, so the data stays
        // clean.
        w.main->spbNextClick();
        QCOMPARE(s.page.CB_Port->currentIndex(), 1);
        QCOMPARE(s.page.CB_STNo->currentIndex(), 1);
        QVERIFY(!w.document().isModified());
    }

    // Each nibble, bit and BCD editor writes its own bits of the shown port only.
    void settingEditors() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        s.showRow(3);
        struct Case {
            QComboBox* combo;
            int item;
            StationSetting setting;
            int index;
            int value;
        };
        // The last three cases are BCD editors: item 25 must store 0x25, item 9 must store 0x09
        // and item 12 must store 0x12, while the other lists store the item index itself.
        const QList<Case> cases{{s.page.CB_DssGP, 2, StationSetting::DssGroup, 0, 2},
                                {s.page.CB_502_4, 7, StationSetting::Ring, 0, 7},
                                {s.page.CB_SLTType, 9, StationSetting::SltType, 0, 9},
                                {s.page.CB_CIDMSG, 3, StationSetting::CidMsg, 0, 3},
                                {s.page.CB_CallRes, 5, StationSetting::CallRes, 0, 5},
                                {s.page.CB_503[2], 6, StationSetting::Zone503, 2, 6},
                                {s.page.CB_504[7], 4, StationSetting::Zone504, 7, 4},
                                {s.page.CB_507_1, 25, StationSetting::TimeLimit, 0, 0x25},
                                {s.page.CB_507_1, 9, StationSetting::TimeLimit, 0, 0x09},
                                {s.page.CB_507_2, 12, StationSetting::FacGroup, 0, 0x12}};
        for (const Case& c : cases) {
            // Each case starts clean so the modified check below belongs to that case alone.
            w.document().setModified(false);
            const QByteArray before = w.image();
            ChooseItem(c.combo, c.item);
            const QList<int> changed = ChangedOffsets(before, w.image());
            // At most one byte may change; none changes when the chosen value was already stored,
            // yet the value and the modified mark are still checked.
            QVERIFY2(changed.size() <= 1, qPrintable(c.combo->objectName()));
            if (!changed.isEmpty()) QCOMPARE(changed.first(), s.offset(c.setting, c.index));
            QCOMPARE(s.read(c.setting, c.index), std::optional(c.value));
            QVERIFY(w.document().isModified());
        }
        // A flag: one bit of the port's Zone506 byte.
        w.document().setModified(false);
        const QByteArray before = w.image();
        // The expected value is the inverse of the box's state before the click, so the case
        // passes whatever the file holds.
        const bool was = s.page.chk506[3]->isChecked();
        QTest::mouseClick(s.page.chk506[3], Qt::LeftButton);
        // The expected offset is the Zone506 place at index 0 while the bit is read at index 3, so
        // the eight flags share one byte and a click changes only that byte.
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{s.offset(StationSetting::Zone506)});
        QCOMPARE(s.read(StationSetting::Zone506, 3), std::optional(was ? 0 : 1));
        QVERIFY(w.document().isModified());
    }

    void zone509() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        s.showRow(2);
        // Making cell (1,1) current puts CB_509 on that cell, so the choice below writes the
        // second Zone509 setting and the cell shows the item text.
        s.page.SG_509->setCurrentCell(1, 1);
        QVERIFY(s.page.CB_509->count() > 1);
        const QByteArray before = w.image();
        ChooseItem(s.page.CB_509, 1);
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{s.offset(StationSetting::Zone509Second)});
        QCOMPARE(s.page.SG_509->Cells(1, 1), s.page.CB_509->itemText(1));
    }

    void names() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        s.showRow(1);
        // The name's start offset; the name is twelve bytes from here.
        const int name = *s.zones.nameBytes(s.port());
        QByteArray before = w.image();
        s.page.mskSTName->clear();
        s.page.mskSTName->setFocus();
        QTest::keyClicks(s.page.mskSTName, QStringLiteral("AB"));
        // Typed text is padded with spaces to twelve bytes, so "AB" is stored as AB and ten
        // spaces, and no byte outside these twelve may change.
        QCOMPARE(w.document().bytes(name, 12), QByteArray("AB          "));
        for (int offset : ChangedOffsets(before, w.image())) QVERIFY(offset >= name && offset < name + 12);
        QVERIFY(w.document().isModified());
        // Longer than twelve characters: cut to twelve.
        QTest::keyClicks(s.page.mskSTName, QStringLiteral("CDEFGHIJKLMNOP"));
        QCOMPARE(w.document().bytes(name, 12), QByteArray("ABCDEFGHIJKL"));
        // A character outside Latin-1 is refused: nothing changes.
        before = w.image();
        s.page.mskSTName->setText(QStringLiteral("AB\u20AC"));
        // setText does not emit textEdited, so the signal is sent by hand to run the page's edit
        // handler as typing would.
        emit s.page.mskSTName->textEdited(s.page.mskSTName->text());
        QCOMPARE(w.image(), before);
        // The refused text is replaced in the box by the stored twelve characters.
        QCOMPARE(s.page.mskSTName->text(), QStringLiteral("ABCDEFGHIJKL"));
    }

    // Digits that give another listed port's number are refused with MessageString 029 and change no
    // byte; a free number is stored and the lists follow it.
    void extensionNumbers() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        s.showRow(0);
        const int p = s.port();
        const int word = *s.zones.numberWord(p);
        // The number of list row 4's port; the check below needs it to have three digits and to
        // differ from the shown port's number, so choosing it must clash.
        const int other = s.directory.ExtNo[s.directory.PortOfListPos[4]];
        QVERIFY(other >= 100 && other != s.directory.ExtNo[size_t(p)]);
        QByteArray before = w.image();
        // Three digits: the hundreds are in box 2. Choose the other port's tens and units.
        ChooseItem(s.page.CB_502_STNo[1], other / 100);
        ChooseItem(s.page.CB_502_STNo[2], other / 10 % 10);
        // Cleared just before the last digit, so the only captured dialog text is the refusal for
        // the completed number.
        w.dialogs.clear();
        ChooseItem(s.page.CB_502_STNo[3], other % 10);
        QCOMPARE(w.dialogs.texts(), QStringList{w.main->texts().messageString(29)});
        // The number word keeps the port's own number after the refusal, although the document is
        // still marked modified.
        QCOMPARE(w.document().word(word), uint16_t(s.directory.ExtNo[size_t(p)]));
        QVERIFY(w.document().isModified());
        // The units box goes back to the units digit of the stored number.
        QCOMPARE(itemOf(s.page.CB_502_STNo[3]), s.directory.ExtNo[size_t(p)] % 10);

        before = w.image();
        ChooseItem(s.page.CB_502_STNo[1], 2);
        ChooseItem(s.page.CB_502_STNo[2], 9);
        ChooseItem(s.page.CB_502_STNo[3], 9);
        // Digits 2, 9, 9 give 299; only the two bytes of the number word may change.
        QCOMPARE(w.document().word(word), uint16_t(299));
        for (int offset : ChangedOffsets(before, w.image())) QVERIFY(offset == word || offset == word + 1);
        // The port list stays on row 0 while the number list's text and the directory take the new
        // number at once.
        QCOMPARE(s.page.CB_Port->currentIndex(), 0);
        QVERIFY(s.page.CB_STNo->currentText().endsWith(QStringLiteral("299")));
        QCOMPARE(s.directory.ExtNo[size_t(p)], 299);
    }

    // A new number shows at once in every station grid: each grid is drawn again from the data, its
    // first cell made current and its list on the station of the zone's first byte.
    void aNewNumberShowsInTheStationGrids() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Zone400Page1& z400 = *w.main->zone400Page1;
        CoLinePage1& co1 = *w.main->coLinePage1;
        CoLinePage2& co2 = *w.main->coLinePage2;
        const QList<QPair<StringGrid*, QComboBox*>> grids{{z400.SG_400, z400.CB_400},
                                                          {z400.SG_401, z400.CB_401},
                                                          {co1.SG_600601, co1.CB_600601},
                                                          {co1.SG_602, co1.CB_602},
                                                          {co2.SG_607, co2.CB_607}};
        // A control is visible only on the current tab, so this makes current the tab that holds
        // it before it is driven.
        const auto showPageOf = [&w](QWidget* control) {
            QTabWidget* pages = w.main->PageControl1;
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(control)) pages->setCurrentIndex(i);
            QVERIFY(control->isVisible());
        };
        // The station of list row 0 in the first cell of each grid; then another cell is current.
        const ExtensionDirectory& directory = w.main->directory();
        const uint8_t port = directory.PortOfListPos[0];
        const QString number = QString::number(directory.ExtNo[port]);
        QVERIFY(number != QStringLiteral("299"));
        // Each grid gets the station of list row 0 in cell (1,1) through list item 1, then another
        // cell is made current and the list set back to 0, so the later checks can only pass if
        // the number change redraws the grid.
        for (const auto& [grid, list] : grids) {
            showPageOf(grid);
            grid->setFocus();
            grid->setCurrentCell(1, 1);
            ChooseItem(list, 1);
            QCOMPARE(grid->Cells(1, 1), number);
            // Grids with more than two columns move right, the others move down, so the current
            // cell always leaves (1,1).
            if (grid->ColCount() > 2)
                grid->setCurrentCell(2, 1);
            else
                grid->setCurrentCell(1, 2);
            QVERIFY(grid->Row() != 1 || grid->Col() != 1);
            list->setCurrentIndex(0);
        }
        // Snapshot after setting up the grids, so only the number change below is measured.
        const QByteArray before = w.image();

        Station s(w);
        s.showRow(0);
        // Row 0 of the station list must be the same port that was placed in the grids.
        QCOMPARE(s.port(), int(port));
        ChooseItem(s.page.CB_502_STNo[1], 2);
        ChooseItem(s.page.CB_502_STNo[2], 9);
        ChooseItem(s.page.CB_502_STNo[3], 9);
        QCOMPARE(w.document().word(*s.zones.numberWord(port)), uint16_t(299));
        for (const auto& [grid, list] : grids) {
            showPageOf(grid);
            // After the change, each grid again has (1,1) current, shows 299 there and its list is
            // back on item 1 with the text ST 299.
            QCOMPARE(grid->Cells(1, 1), QStringLiteral("299"));
            QCOMPARE(grid->Col(), 1);
            QCOMPARE(grid->Row(), 1);
            QCOMPARE(list->currentIndex(), 1);
            QCOMPARE(list->currentText(), QStringLiteral("ST 299"));
        }
        // Only the number was written.
        const int word = *s.zones.numberWord(port);
        // Redrawing the grids writes nothing: only the two bytes of the number word differ.
        for (int offset : ChangedOffsets(before, w.image())) QVERIFY(offset == word || offset == word + 1);
    }

    // Type 5 on a model with DSS consoles: the number goes, the master list shows, the master stays
    // until one is chosen.
    void dssConsole() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        s.showRow(5);
        const int p = s.port();
        // The master setting's offset for this port; its byte is compared before and after the
        // type change.
        const int master = s.offset(StationSetting::Master);
        const uint8_t stored = w.document().byte(master);
        ChooseItem(s.page.CB_502_STType, StationZones::DssConsoleType);
        QCOMPARE(s.read(StationSetting::Type), std::optional<int>(StationZones::DssConsoleType));
        // Choosing the console type zeroes the number word, hides the units box and shows the
        // master list, but leaves the master byte as stored.
        QCOMPARE(w.document().word(*s.zones.numberWord(p)), uint16_t(0));
        QVERIFY(!s.page.cboDSS->isHidden());
        QVERIFY(s.page.CB_502_STNo[3]->isHidden());
        QCOMPARE(w.document().byte(master), stored);
        // At least three items are needed so item 2 exists; choosing it stores DssPortOfItem[2] in
        // the master byte.
        QVERIFY(s.page.cboDSS->count() > 2);
        ChooseItem(s.page.cboDSS, 2);
        QCOMPARE(w.document().byte(master), s.directory.DssPortOfItem[2]);
        ChooseItem(s.page.cboDSS, 0);
        // Item 0 stores 0 and the list stays on item 0.
        QCOMPARE(w.document().byte(master), uint8_t(0));
        QCOMPARE(s.page.cboDSS->currentIndex(), 0);  // a console without a master
    }

    void hotLine() {
        // This test uses a different data file, on which the speed-dial choice is shown.
        PageWindow w(QStringLiteral("QX1228.QVR"));
        Station s(w);
        s.showRow(2);
        QVERIFY(!s.page.opt508_2->isHidden());
        ChooseItem(s.page.CB_508_1, 3);
        // Item 3 of the target list stores the port of list row 2, so items run one ahead of list
        // rows.
        QCOMPARE(s.read(StationSetting::HotLineTarget), std::optional<int>(s.directory.PortOfListPos[2]));
        // Entering the speed-dial button clears the target; checking it sets the kind bit.
        QByteArray before = w.image();
        // Choosing the speed-dial button zeroes the target and sets the kind to 1, and exactly
        // those two offsets change.
        QTest::mouseClick(s.page.opt508_2, Qt::LeftButton);
        QCOMPARE(s.read(StationSetting::HotLineTarget), std::optional(0));
        QCOMPARE(s.read(StationSetting::HotLineKind), std::optional(1));
        QCOMPARE(ChangedOffsets(before, w.image()), (QList<int>{s.offset(StationSetting::HotLineTarget),
                                                                s.offset(StationSetting::HotLineKind)}));
        // The speed-dial list becomes the enabled one and the port list is disabled.
        QVERIFY(s.page.CB_508_2->isEnabled());
        QVERIFY(!s.page.CB_508_1->isEnabled());
        ChooseItem(s.page.CB_508_2, 1);
        QCOMPARE(s.read(StationSetting::HotLineTarget), std::optional(1));
        // Item 1 stores target 1 and shows as SPD: 100.
        QCOMPARE(s.page.CB_508_2->currentText(), QStringLiteral("SPD: 100"));
        // Another port and back: shown as stored, nothing written.
        w.document().setModified(false);
        before = w.image();
        // Moving to row 3 and back redraws row 2 from the data: the speed-dial button and item 1
        // come back with no byte written and no modified mark.
        ChooseItem(s.page.CB_Port, 3);
        ChooseItem(s.page.CB_Port, 2);
        QVERIFY(s.page.opt508_2->isChecked());
        QCOMPARE(s.page.CB_508_2->currentIndex(), 1);
        QCOMPARE(w.image(), before);
        QVERIFY(!w.document().isModified());
    }

    void inheritance() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        s.showRow(1);
        const int source = s.port();
        const QList<int> rows{2, 6};
        // Apply with nothing checked: MessageString 048 and the dialog stays; then the settings go to
        // two stations, the first Zone503 setting changed in the dialog.
        int applied = 0;
        int listed = 0;
        bool firstItem = false;
        bool refusedEmpty = false;
        // The handler runs while the inheritance dialog is open; the values it records are checked
        // once the button click returns.
        w.dialogs.onDialog([&](QDialog& dialog) -> int {
            auto& inherit = dynamic_cast<TfrmInherit&>(dialog);
            listed = inherit.chkList->count();
            firstItem = inherit.chkList->item(0)->text().startsWith(s.page.CB_Port->itemText(0) +
                                                                    QStringLiteral(" - "));
            inherit.btnApply->click();
            // The first Apply has no station checked, so it must not apply and must produce the
            // one captured message.
            refusedEmpty = !inherit.InheritApplied;
            inherit.CB_503[0]->setCurrentIndex(7);
            // Dialog rows are used as list rows, which the check that the dialog lists one row per
            // port makes sound.
            for (int row : rows) inherit.chkList->item(row)->setCheckState(Qt::Checked);
            inherit.btnApply->click();
            applied = inherit.InheritApplied ? 1 : 0;
            // The dialog's own result is passed back as its exec result.
            return inherit.result();
        });
        const QByteArray before = w.image();
        w.dialogs.clear();
        QTest::mouseClick(s.page.btnInherit, Qt::LeftButton);
        QCOMPARE(applied, 1);
        // One dialog row per port, and each row's text starts with the port text followed by a
        // hyphen.
        QCOMPARE(listed, s.page.CB_Port->count());
        QVERIFY(firstItem);
        QVERIFY(refusedEmpty);
        QCOMPARE(w.dialogs.texts(), QStringList{w.main->texts().messageString(48)});
        QVERIFY(w.document().isModified());
        // Every offset the copy may touch in the two target ports: all eight Zone503 and Zone504
        // places plus the Zone505, Zone506, time limit and facility group places; any other
        // changed offset fails.
        QList<int> allowed;
        for (int row : rows) {
            const int p = s.directory.PortOfListPos[size_t(row)];
            for (int k = 0; k < 8; ++k) {
                allowed << s.zones.place(StationSetting::Zone503, p, k)->offset
                        << s.zones.place(StationSetting::Zone504, p, k)->offset;
                // Each target's Zone504 values equal the source port's, while its first Zone503
                // value is the 7 chosen in the dialog.
                QCOMPARE(ReadPlace(w.document().image(), s.zones.place(StationSetting::Zone504, p, k)),
                         ReadPlace(w.document().image(), s.zones.place(StationSetting::Zone504, source, k)));
            }
            QCOMPARE(ReadPlace(w.document().image(), s.zones.place(StationSetting::Zone503, p, 0)),
                     std::optional(7));
            for (StationSetting setting : {StationSetting::Zone505, StationSetting::Zone506,
                                           StationSetting::TimeLimit, StationSetting::FacGroup})
                allowed << s.zones.place(setting, p)->offset;
        }
        for (int offset : ChangedOffsets(before, w.image())) QVERIFY(allowed.contains(offset));
        // Applying to other stations leaves the source port shown.
        QCOMPARE(s.port(), source);
    }

    void extensionList() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        QTest::mouseClick(s.page.btnExtDetail, Qt::LeftButton);
        // The detail list is found by object name among the main window's children and must be
        // open after the click.
        auto* list = w.main->findChild<QDialog*>(QStringLiteral("frmExtDetail"));
        QVERIFY(list && list->isVisible());
        auto* grid = list->findChild<StringGrid*>(QStringLiteral("sgExtDetail"));
        // One header row plus one row per port; Cells takes the column first, so row 3 is list row
        // 2, showing item 2 of the number list and the name of that row's port.
        QCOMPARE(grid->RowCount(), s.page.CB_Port->count() + 1);
        QCOMPARE(grid->Cells(0, 0), s.page.lbl502PortNo->text());
        QCOMPARE(grid->Cells(1, 3), s.page.CB_STNo->itemText(2));
        const int p = s.directory.PortOfListPos[2];
        QCOMPARE(grid->Cells(2, 3), NameText(w.document().bytes(*s.zones.nameBytes(p), NameLength)));
    }

    // An edit on each page, saved and opened again, shows again.
    void editsSurviveSaveAndReopen() {
        PageWindow w(QStringLiteral("QX1228.QVR"));
        Station s(w);
        s.showRow(4);
        s.page.mskSTName->clear();
        QTest::keyClicks(s.page.mskSTName, QStringLiteral("Saved name"));
        ChooseItem(s.page.CB_504[5], 6);
        // One edit on each page: a station name and Zone504 value, a cell of the Zone400 grid, and
        // a line name plus line settings on the two CO pages.
        TypeIntoCell(w.main->zone400Page1->SG_400, 2, 1,
                     QString::number(s.directory.ExtNo[s.directory.PortOfListPos[7]]));
        ChooseItem(w.main->coLinePage1->CB_600CO, 3);
        w.main->coLinePage1->mskCOName->clear();
        QTest::keyClicks(w.main->coLinePage1->mskCOName, QStringLiteral("Saved line"));
        ChooseItem(w.main->coLinePage2->CB_610611No, 6);
        ChooseItem(w.main->coLinePage2->CB_610[1], 8);
        const QString path = w.folder.path(QStringLiteral("dbf/saved.qvr"));
        // The file dialog is answered in advance with this path, so saving writes there without
        // asking.
        w.dialogs.answerFileName(path);
        w.main->spbSaveClick();
        // A successful save clears the modified mark, and the saved image becomes the reference.
        QVERIFY(!w.document().isModified());
        const QByteArray saved = w.image();

        w.dialogs.answerFileName(w.folder.path(QStringLiteral("dbf/QX824.QVR")));
        w.main->spbOpenClick();
        // Opening another file first proves the later match comes from reading the saved file, not
        // from the image still in memory.
        QVERIFY(w.image() != saved);
        w.dialogs.answerFileName(path);
        w.main->spbOpenClick();
        QCOMPARE(w.image(), saved);
        ChooseItem(s.page.CB_Port, 4);
        // The ten-character name comes back padded with two spaces to twelve.
        QCOMPARE(s.page.mskSTName->text(), QStringLiteral("Saved name  "));
        QCOMPARE(s.page.CB_504[5]->currentIndex(), 6);
        QCOMPARE(w.main->zone400Page1->SG_400->Cells(2, 1),
                 QString::number(s.directory.ExtNo[s.directory.PortOfListPos[7]]));
        ChooseItem(w.main->coLinePage1->CB_600CO, 3);
        QCOMPARE(w.main->coLinePage1->mskCOName->text(), QStringLiteral("Saved line  "));
        ChooseItem(w.main->coLinePage2->CB_610611No, 6);
        QCOMPARE(w.main->coLinePage2->CB_610[1]->currentIndex(), 8);
    }

    void screenshot() {
        // The test is skipped unless the environment names a folder for the picture.
        if (!qEnvironmentVariableIsSet("PABX_SCREENSHOTS")) QSKIP("PABX_SCREENSHOTS names no folder");
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Station s(w);
        s.showRow(3);
        QVERIFY(
            w.main->grab().save(qEnvironmentVariable("PABX_SCREENSHOTS") + QStringLiteral("/station.png")));
    }
};

QTEST_MAIN(TestStationView)
#include "tst_stationview.moc"
