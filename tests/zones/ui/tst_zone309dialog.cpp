/*
 * Tests the Zone309 extension-number dialog that Ctrl+Alt+Shift+Z opens from the main window. Most
 * tests open a shipped data file in a window and fill the station page's port list themselves. A
 * callback registered with onDialog drives the dialog while it is modal and returns the dialog's
 * result code. After FormKeyUp returns, the test checks the document's bytes and modified flag
 * against what the callback did.
 */
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include "core/datadocument.h"
#include "openedwindow.h"
#include "session/session.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"
#include "widgets/stringgrid.h"
#include "zones/ui/frmzone309extno.h"
#include "zones/ui/stationpage.h"
#include "zones/ui/zone300view.h"

using namespace pabx;
using test::ChangedOffsets;
using test::Offsets;
using test::OpenedWindow;

namespace {
// All three modifiers must be held; each test pairs them with Key_Z.
constexpr Qt::KeyboardModifiers kChord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

// A station list of the test's own, out of port order: the dialog goes by list position.
void fillStationList(QComboBox* ports, int count) {
    ports->clear();
    // Names count down, so with 6 ports list position 0 reads "Port 6" and position 2 reads "Port
    // 4". A dialog that sorted by port name would then show the wrong row.
    for (int l = 0; l < count; ++l) ports->addItem(QStringLiteral("Port %1").arg(count - l));
}
}  // namespace

class TestZone309Dialog : public QObject {
    Q_OBJECT

private slots:
    // No file was opened, so no refresh has run. FormKeyUp still reports the key as handled, yet
    // no dialog appears.
    void chordBeforeTheFirstRefreshDoesNothing() {
        test::TestProgramFolder folder;
        test::ScriptedDialogs dialogs;
        auto main = test::NewMainWindow(std::make_unique<test::FakeSerialPort>());
        QVERIFY(main->FormKeyUp(Qt::Key_Z, kChord));
        QCOMPARE(dialogs.dialogsShown(), 0);
    }

    void chordOnALockedScreenDoesNothing() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        w.main->state().ScreenLocked = true;
        QVERIFY(w.main->FormKeyUp(Qt::Key_Z, kChord));
        QCOMPARE(w.dialogs.dialogsShown(), 0);
        // Unlocking and pressing the same chord again shows exactly one dialog, so the lock alone
        // kept the first chord from opening it.
        w.main->state().ScreenLocked = false;
        QVERIFY(w.main->FormKeyUp(Qt::Key_Z, kChord));
        QCOMPARE(w.dialogs.dialogsShown(), 1);
    }

    void showsAndEditsTheNumbers() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        QComboBox* ports = w.main->stationPage->CB_Port;
        fillStationList(ports, 6);
        // Each number takes 8 bytes, so addr + 16 is list position 2, shown in grid row 3 below
        // the header row.
        const int addr = w.main->zone300View->layout().zone309ExtNoAddr;
        // A number at list position 2 to see shown.
        w.document().setBytes(addr + 16, QByteArray::fromHex("020A0100000B0000"));
        // Cleared here so that the final isModified check can come only from the dialog's OK and
        // not from setBytes.
        w.document().setModified(false);
        QByteArray before = w.image();
        QList<QStringList> shown;
        int beeps = 0;
        w.dialogs.onDialog([&](QDialog& dialog) {
            auto& d = dynamic_cast<TfrmZone309ExtNo&>(dialog);
            // The spy is made inside the callback because the dialog exists only while it is
            // shown.
            QSignalSpy beeped(&d, &TfrmZone309ExtNo::beeped);
            StringGrid* grid = d.sgExtNo;
            // Column 0 holds the port name and column 1 the number; the row count is read before
            // any edit.
            shown << QStringList{grid->Cells(0, 3), grid->Cells(1, 3), QString::number(grid->RowCount())};
            test::TypeIntoCell(grid, 1, 3, QStringLiteral("201"));
            test::PasteIntoCell(grid, 1, 4, QStringLiteral("1x5*"));
            shown << QStringList{grid->Cells(1, 4)};
            // Nine characters go to row 5, which is list position 4, at addr + 32. The
            // changed-offset check below allows nothing there.
            test::PasteIntoCell(grid, 1, 5, QStringLiteral("123456789"));
            beeps = int(beeped.size());
            d.btnOK->click();
            // Whatever OK left as the dialog's result is passed back as the outcome of the
            // scripted dialog.
            return dialog.result();
        });
        QVERIFY(w.main->FormKeyUp(Qt::Key_Z, kChord));
        QCOMPARE(w.dialogs.dialogsShown(), 1);
        // Row 3 is list position 2; every code that is no digit shows as a blank.
        QCOMPARE(shown[0],
                 (QStringList{QStringLiteral("Port 4"), QStringLiteral("201     "), QStringLiteral("7")}));
        // Typing "201" leaves 02 0A 01 followed by zeros; the 0B that stood in the record is gone.
        QCOMPARE(w.document().bytes(addr + 16, 8), QByteArray::fromHex("020A010000000000"));
        QCOMPARE(w.document().bytes(addr + 24, 8), QByteArray::fromHex("0100050000000000"));
        QCOMPARE(shown[1], QStringList{QStringLiteral("1")});
        QCOMPARE(beeps, 2);  // the letter, and the ninth character
        // Only the records of list positions 2 and 3 (addr + 16 up to addr + 32) may differ from
        // the starting image.
        for (int offset : ChangedOffsets(before, w.image()))
            QVERIFY(offset >= addr + 16 && offset < addr + 32);
        QVERIFY(w.document().isModified());
    }

    void emptyStationList() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        fillStationList(w.main->stationPage->CB_Port, 0);
        int rows = -1;
        w.dialogs.onDialog([&](QDialog& dialog) {
            rows = dynamic_cast<TfrmZone309ExtNo&>(dialog).sgExtNo->RowCount();
            return int(QDialog::Accepted);
        });
        w.main->FormKeyUp(Qt::Key_Z, kChord);
        // With no ports, only the header row remains.
        QCOMPARE(rows, 1);
    }

    // A station list longer than Zone309: only the rows inside the zone are shown and edited.
    void stationListLongerThanTheZone() {
        OpenedWindow w(QStringLiteral("QX824.QVR"));
        Model& model = w.main->session().model();
        // Zone309 cut to its first block: 128 bytes, 16 numbers.
        const auto& keys = Model::zoneBlockKeys();
        for (size_t k = 0; k < keys.size(); ++k)
            if (keys[k].member == &Model::Zone309Block) model.ZoneBlockTable[k].BlockCount = 1;
        // The refresh lets the views pick up the shortened zone before the dialog opens.
        w.main->RefreshAllZoneViews();
        fillStationList(w.main->stationPage->CB_Port, 24);
        const QByteArray before = w.image();
        int rows = 0;
        w.dialogs.onDialog([&](QDialog& dialog) {
            auto& d = dynamic_cast<TfrmZone309ExtNo&>(dialog);
            rows = d.sgExtNo->RowCount();
            // The grid is grown past the zone, and row 20 is pasted, beyond its 16 numbers.
            d.sgExtNo->setRowCount(30);
            test::PasteIntoCell(d.sgExtNo, 1, 20, QStringLiteral("99"));
            return int(QDialog::Accepted);
        });
        w.main->FormKeyUp(Qt::Key_Z, kChord);
        // 16 rows inside the zone plus the header, although the list has 24 ports.
        QCOMPARE(rows, 17);
        // The whole image must equal the one taken before the dialog opened.
        QCOMPARE(w.image(), before);
    }
};

QTEST_MAIN(TestZone309Dialog)
#include "tst_zone309dialog.moc"
