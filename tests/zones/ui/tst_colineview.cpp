// The CO line pages on shipped data files: the chosen CO line, its settings and name, the CO matrices
// and the ISDN entries show what the codecs read; showing writes nothing; each editor, driven through
// its widget, changes exactly its own bits and marks the data modified.

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "core/datadocument.h"
#include "pagewindow.h"
#include "widgets/stringgrid.h"
#include "zones/extensiondirectory.h"
#include "zones/ui/colinepage1.h"
#include "zones/ui/colinepage2.h"
#include "zones/ui/colineview.h"
#include "zones/ui/isdnview.h"
#include "zones/zonenames.h"

using namespace pabx;
using namespace pabx::test;

namespace {
// Holds both CO line pages and the view's zone layout, so a test can read the stored value behind
// each control for the line the view has chosen.
struct CoLines {
    PageWindow& w;
    CoLinePage1& page;
    CoLinePage2& page2;
    const CoLineZones& zones;

    explicit CoLines(PageWindow& window)
        : w(window),
          page(*window.main->coLinePage1),
          page2(*window.main->coLinePage2),
          zones(window.main->coLineView->zones()) {}
    // Asked of the view on every call, so reads follow whichever line the list or record
    // navigation chose last.
    int line() const { return w.main->coLineView->chosenLine(); }
    // Gives what ReadPlace finds at the place the zones name for setting s, the chosen line and
    // index.
    std::optional<int> read(CoSetting s, int index = 0) const {
        return ReadPlace(w.document().image(), zones.place(s, line(), index));
    }
    QString name(int line) const { return NameText(w.document().bytes(*zones.nameBytes(line), NameLength)); }
    // The item a combo box shows for a stored value: none when the value has no item.
    static int shown(const QComboBox* combo, std::optional<int> value) {
        // With a five-item combo, a stored 3 gives item 3, while a stored 5 or an empty read gives
        // -1, the index of a combo with no current item.
        return value && *value < combo->count() ? *value : -1;
    }
};
}  // namespace

class TestCoLineView : public QObject {
    Q_OBJECT

private slots:
    // Every CO line in turn, by the list and by record navigation: shown as stored, nothing written.
    void everyLineShownAsStored() {
        PageWindow w(QStringLiteral("QX1228.QVR"));
        CoLines c(w);
        // QX1228 holds twelve CO lines, and opening the file shows the first.
        QCOMPARE(c.page.CB_600CO->count(), 12);
        QCOMPARE(c.page.mskCOName->text(), QStringLiteral("City line 01"));
        // Taken before the loop, so the end can show that choosing lines and navigating wrote
        // nothing.
        const QByteArray before = w.image();
        for (int line = 0; line < c.page.CB_600CO->count(); ++line) {
            ChooseItem(c.page.CB_600CO, line);
            QCOMPARE(c.line(), line);
            QCOMPARE(c.page.mskCOName->text(), c.name(line));
            for (int k = 0; k < 8; ++k)
                QCOMPARE(c.page.CB_604[size_t(k)]->currentIndex(),
                         CoLines::shown(c.page.CB_604[size_t(k)], c.read(CoSetting::Zone604, k)));
            QCOMPARE(c.page.CB_609->currentIndex(),
                     CoLines::shown(c.page.CB_609, c.read(CoSetting::Zone609)));
            QCOMPARE(c.page.CB_616->currentIndex(),
                     CoLines::shown(c.page.CB_616, c.read(CoSetting::Zone616)));
            // Row 2 of the grid: each station column shows the directory's text for the station
            // byte stored for this line.
            for (int col = 1; col <= c.zones.stations; ++col)
                QCOMPARE(
                    c.page.SG_600601->Cells(col, 2),
                    w.main->directory().stationText(w.document().byte(*c.zones.stationByte(2, line, col))));
        }
        ChooseItem(c.page.CB_600CO, 9);
        QCOMPARE(c.page.mskCOName->text(), QStringLiteral("ISDN B2     "));
        w.main->PageControl1->setCurrentWidget(&c.page);
        ChooseItem(c.page.CB_600CO, 0);
        w.main->spbNextClick();
        QCOMPARE(c.line(), 1);
        QCOMPARE(c.page.mskCOName->text(), QStringLiteral("City line 02"));
        QCOMPARE(w.image(), before);
        QVERIFY(!w.document().isModified());
    }

    void settingEditors() {
        PageWindow w(QStringLiteral("QX1228.QVR"));
        CoLines c(w);
        ChooseItem(c.page.CB_600CO, 2);
        const QList<QPair<QComboBox*, QPair<CoSetting, int>>> cases{
            {c.page.CB_604[1], {CoSetting::Zone604, 1}}, {c.page.CB_604[6], {CoSetting::Zone604, 6}},
            {c.page.CB_605, {CoSetting::Zone605, 0}},    {c.page.CB_609, {CoSetting::Zone609, 0}},
            {c.page.CB_614, {CoSetting::Zone614, 0}},    {c.page.CB_616, {CoSetting::Zone616, 0}}};
        for (const auto& [combo, place] : cases) {
            const BitPlace bits = *c.zones.place(place.first, 2, place.second);
            // Keeps the byte's bits outside the four-bit field. For example, with lo 4 and a byte
            // 0x3A, the mask is ~0xF0 and other is 0x0A.
            const uint8_t other = uint8_t(w.document().byte(bits.offset) & ~(0xF << bits.lo));
            // Cleared on each round, so the later check shows that this combo's choice marked the
            // data.
            w.document().setModified(false);
            const QByteArray before = w.image();
            // The last item is chosen; at most one byte may change, and none if that value was
            // already stored.
            const int item = combo->count() - 1;
            ChooseItem(combo, item);
            QVERIFY2(ChangedOffsets(before, w.image()).size() <= 1, qPrintable(combo->objectName()));
            QCOMPARE(c.read(place.first, place.second), std::optional(item));
            // The other nibble stays.
            QCOMPARE(uint8_t(w.document().byte(bits.offset) & ~(0xF << bits.lo)), other);
            QVERIFY(w.document().isModified());
        }
    }

    void names() {
        PageWindow w(QStringLiteral("QX1228.QVR"));
        CoLines c(w);
        ChooseItem(c.page.CB_600CO, 4);
        const int name = *c.zones.nameBytes(4);
        const QByteArray before = w.image();
        c.page.mskCOName->clear();
        c.page.mskCOName->setFocus();
        QTest::keyClicks(c.page.mskCOName, QStringLiteral("AB"));
        // Typed names are padded with spaces to twelve bytes.
        QCOMPARE(w.document().bytes(name, 12), QByteArray("AB          "));
        for (int offset : ChangedOffsets(before, w.image())) QVERIFY(offset >= name && offset < name + 12);
        // A character above Latin-1: the edit leaves the stored name as it was, and the field is
        // redrawn from it.
        c.page.mskCOName->setText(QStringLiteral("A\u0416"));
        // setText does not emit textEdited, so the signal is sent here as typing would send it.
        emit c.page.mskCOName->textEdited(c.page.mskCOName->text());
        QCOMPARE(w.document().bytes(name, 12), QByteArray("AB          "));
        QCOMPARE(c.page.mskCOName->text(), QStringLiteral("AB          "));
    }

    void matrices() {
        PageWindow w(QStringLiteral("QX1228.QVR"));
        CoLines c(w);
        QByteArray before = w.image();
        TypeIntoCell(c.page.SG_603, 4, 2, QStringLiteral("7"));
        // value(0, cell) lets an empty change list pass (when the cell already held 7); otherwise
        // the first changed offset must be the cell's byte.
        QCOMPARE(ChangedOffsets(before, w.image()).value(0, *c.zones.z603.cell(2, 4)),
                 *c.zones.z603.cell(2, 4));
        QCOMPARE(w.document().byte(*c.zones.z603.cell(2, 4)), uint8_t(7));
        // The group's combo follows the current cell to the typed value.
        QCOMPARE(c.page.CB_603->currentIndex(), 7);
        // A typed 13 is stored as 0 and redrawn as 00.
        TypeIntoCell(c.page.SG_603, 4, 2, QStringLiteral("13"));
        QCOMPARE(w.document().byte(*c.zones.z603.cell(2, 4)), uint8_t(0));
        QCOMPARE(c.page.SG_603->Cells(4, 2), QStringLiteral("00"));

        // Row 2 of the CO line grid edits Zone601 of the chosen line.
        ChooseItem(c.page.CB_600CO, 1);
        // The extension number at list position 3; typing it into column 3 must store that
        // position's port, not the number.
        const int number = w.main->directory().ExtNo[w.main->directory().PortOfListPos[3]];
        before = w.image();
        TypeIntoCell(c.page.SG_600601, 3, 2, QString::number(number));
        QCOMPARE(ChangedOffsets(before, w.image()).value(0, *c.zones.stationByte(2, 1, 3)),
                 *c.zones.stationByte(2, 1, 3));
        QCOMPARE(w.document().byte(*c.zones.stationByte(2, 1, 3)), w.main->directory().PortOfListPos[3]);

        before = w.image();
        // The grid counts column then row, and the zone's cell takes row then column, so grid
        // column 2, row 1 is cell(1, 2).
        c.page.SG_602->setCurrentCell(2, 1);
        ChooseItem(c.page.CB_602, 0);
        QCOMPARE(w.document().byte(*c.zones.z602.cell(1, 2)), uint8_t(0));
        QCOMPARE(c.page.SG_602->Cells(2, 1), QStringLiteral("0000"));
        for (int offset : ChangedOffsets(before, w.image())) QCOMPARE(offset, *c.zones.z602.cell(1, 2));
    }

    // Model 10: the extra digit first, in the low nibble of its byte; choosing it changes that nibble only.
    void isdnEntries() {
        PageWindow w(QStringLiteral("QX1228.QVR"));
        CoLines c(w);
        const IsdnEntries& isdn = w.main->isdnView->entries();
        // The order of the digit combos in the layout is the order in which the digits are shown
        // for this model.
        auto* places = qobject_cast<QBoxLayout*>(c.page2.digitSlots->layout());
        QCOMPARE(places->indexOf(c.page2.CB_610[0]), 0);
        QCOMPARE(places->indexOf(c.page2.CB_610[2]), 2);
        // Sixty ISDN entries, so index 4 is entry 5.
        QCOMPARE(c.page2.CB_610611No->count(), 60);
        ChooseItem(c.page2.CB_610611No, 4);
        // Entry 5 is shown as the digits 2, 0 and 5 across the three combos.
        QCOMPARE(c.page2.CB_610[0]->currentIndex(), 2);
        QCOMPARE(c.page2.CB_610[1]->currentIndex(), 0);
        QCOMPARE(c.page2.CB_610[2]->currentIndex(), 5);
        const BitPlace extra = *isdn.extraDigit(4);
        // The high nibble has to survive a write of the extra digit into the low nibble.
        const uint8_t high = w.document().byte(extra.offset) & 0xF0;
        QByteArray before = w.image();
        ChooseItem(c.page2.CB_610[0], 7);
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{extra.offset});
        QCOMPARE(w.document().byte(extra.offset), uint8_t(high | 7));
        QVERIFY(w.document().isModified());

        before = w.image();
        // Item 3 of the station list stores the port at list position 2.
        ChooseItem(c.page2.CB_611, 3);
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{*isdn.stationByte(4)});
        QCOMPARE(w.document().byte(*isdn.stationByte(4)), w.main->directory().PortOfListPos[2]);
        // The call-back entry is chosen before the image is taken, so only the value choice is
        // checked.
        ChooseItem(c.page2.CB_618_No, 2);
        before = w.image();
        ChooseItem(c.page2.CB_618, 0);
        QCOMPARE(w.document().byte(*isdn.callBackByte(2)), uint8_t(0));
        for (int offset : ChangedOffsets(before, w.image())) QCOMPARE(offset, *isdn.callBackByte(2));
    }

    // Showing the ISDN page (a click on its tab) shows entry 1 again and the chosen CO line's Zone612
    // and Zone613 values as they are stored.
    void showingTheIsdnPageShowsTheStoredValues() {
        PageWindow w(QStringLiteral("QX1228.QVR"));
        CoLines c(w);
        QTabWidget* pages = w.main->PageControl1;
        pages->setCurrentWidget(&c.page);
        ChooseItem(c.page.CB_600CO, 2);
        ChooseItem(c.page2.CB_610611No, 4);
        QCOMPARE(c.line(), 2);
        const BitPlace z612 = *c.zones.place(CoSetting::Zone612, 2);
        const BitPlace z613 = *c.zones.place(CoSetting::Zone613, 2);
        // One past the shown item, wrapping to 0 after the last, so the new value always differs
        // from what the combo shows.
        const uint8_t v612 = uint8_t((c.page.CB_612->currentIndex() + 1) % c.page.CB_612->count());
        const uint8_t v613 = uint8_t((c.page.CB_613->currentIndex() + 1) % c.page.CB_613->count());
        // The values change in the data, not through the lists.
        w.document().setBitField(z612.offset, v612, z612.lo, z612.hi);
        w.document().setBitField(z613.offset, v613, z613.lo, z613.hi);
        // The lists have not followed the data yet; only showing the page should redraw them.
        QVERIFY(c.page.CB_612->currentIndex() != v612);

        QTabBar* tabs = pages->tabBar();
        // Centre of the ISDN page's tab in window coordinates, so the click reaches the tab bar
        // through the window as a real one would.
        const QPoint tab = tabs->mapTo(w.main.get(), tabs->tabRect(pages->indexOf(&c.page2)).center());
        QTest::mouseClick(w.main->windowHandle(), Qt::LeftButton, {}, tab);
        QCOMPARE(pages->currentWidget(), &c.page2);
        // Entry 5 was chosen above, yet showing the page goes back to entry 1.
        QCOMPARE(c.page2.CB_610611No->currentIndex(), 0);
        QCOMPARE(c.page.CB_612->currentIndex(), int(v612));
        QCOMPARE(c.page.CB_613->currentIndex(), int(v613));
    }

    // Model 3: the two Zone610 digits first, the extra digit (a high nibble) last.
    void isdnDigitOrderOfModel3() {
        PageWindow w(QStringLiteral("QX816F.QVR"));
        CoLinePage2& page = *w.main->coLinePage2;
        auto* places = qobject_cast<QBoxLayout*>(page.digitSlots->layout());
        QCOMPARE(places->indexOf(page.CB_610[1]), 0);
        QCOMPARE(places->indexOf(page.CB_610[2]), 1);
        QCOMPARE(places->indexOf(page.CB_610[0]), 2);
        const IsdnEntries& isdn = w.main->isdnView->entries();
        ChooseItem(page.CB_610611No, 4);
        QCOMPARE(page.CB_610[0]->currentIndex(), 2);  // entry 5 dials 205
        const BitPlace extra = *isdn.extraDigit(4);
        // Here the extra digit is the high nibble, so the low one must be kept.
        const uint8_t low = w.document().byte(extra.offset) & 0x0F;
        ChooseItem(page.CB_610[0], 7);
        // Digit 7 lands in the high nibble as 0x70, next to the kept low nibble.
        QCOMPARE(w.document().byte(extra.offset), uint8_t(0x70 | low));
    }

    void coLineList() {
        PageWindow w(QStringLiteral("QX1228.QVR"));
        CoLines c(w);
        QTest::mouseClick(c.page.btnCODetail, Qt::LeftButton);
        // The list dialog is looked up by object name among the window's children.
        auto* list = w.main->findChild<QDialog*>(QStringLiteral("frmCODetail"));
        QVERIFY(list && list->isVisible());
        auto* grid = list->findChild<StringGrid*>(QStringLiteral("sgCODetail"));
        // Twelve CO lines plus a header row, with line N in row N.
        QCOMPARE(grid->RowCount(), 13);
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("CO.01"));
        QCOMPARE(grid->Cells(1, 10), c.name(9));
        // An open list keeps its rows until it is shown again.
        ChooseItem(c.page.CB_600CO, 0);
        c.page.mskCOName->clear();
        c.page.mskCOName->setFocus();
        QTest::keyClicks(c.page.mskCOName, QStringLiteral("X"));
        QCOMPARE(c.name(0), QStringLiteral("X           "));
        // The open list still shows the name from when it was filled.
        QCOMPARE(grid->Cells(1, 1), QStringLiteral("City line 01"));
        list->hide();
        QTest::mouseClick(c.page.btnCODetail, Qt::LeftButton);
        // Showing the list again fills it from the stored names.
        QCOMPARE(grid->Cells(1, 1), c.name(0));
    }

    void screenshot() {
        // Skipped unless the environment names a folder; otherwise both CO line pages are saved
        // there as pictures.
        if (!qEnvironmentVariableIsSet("PABX_SCREENSHOTS")) QSKIP("PABX_SCREENSHOTS names no folder");
        const QString folder = qEnvironmentVariable("PABX_SCREENSHOTS");
        PageWindow w(QStringLiteral("QX1228.QVR"));
        w.main->PageControl1->setCurrentWidget(w.main->coLinePage1);
        QVERIFY(w.main->grab().save(folder + QStringLiteral("/coline-1.png")));
        w.main->PageControl1->setCurrentWidget(w.main->coLinePage2);
        QVERIFY(w.main->grab().save(folder + QStringLiteral("/coline-2.png")));
    }
};

QTEST_MAIN(TestCoLineView)
#include "tst_colineview.moc"
