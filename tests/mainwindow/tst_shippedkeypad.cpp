/*
 * Tests the main window's key pad page over each shipped model data file: the groups, the layout
 * of the first telephone type, station names on station keys and the DSS consoles where a model
 * has them, plus modified marking and a save and reopen. ShippedWindow puts the window in the
 * state an open leaves: language path set, image replaced, model identified, language loaded,
 * pages refreshed and the modified flag cleared. Each slot builds its own ShippedWindow, so the
 * folder, scripted dialogs and port never carry over between slots.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "keypad/keyposindex.h"
#include "keypad/padlayouts.h"
#include "keypad/ui/keypadpage.h"
#include "mainwindow/frmmain.h"
#include "session/ui/frmcode.h"
#include "support/fakeserialport.h"
#include "support/filebytes.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {

// Counts the key pictures that are not hidden, across every row of pad.img; the tests compare this
// with the arrangement's shown flags, or with 64 for a console.
int shownKeys(const KeyPadPage& pad) {
    int shown = 0;
    for (const auto& row : pad.img)
        for (const QLabel* image : row) shown += image->isHidden() ? 0 : 1;
    return shown;
}

// The main window over a shipped data file, as an open leaves it: model identified, language applied,
// pages refreshed.
struct ShippedWindow {
    test::TestProgramFolder folder;
    test::ScriptedDialogs dialogs;
    // main is declared after session and takes it at construction, so session must stay above it;
    // members are built in declaration order.
    Session session{std::make_unique<test::FakeSerialPort>()};
    TfrmMain main{session};

    // Returns false only when IdentifyModel fails; the caller then prints the dialog texts so the
    // cause shows in the failure.
    bool open(const QString& file) {
        main.state().LanguageFile = folder.path(QStringLiteral("Init/English.ini"));
        main.document().replaceAll(test::ReadFile(folder.path(QStringLiteral("dbf/") + file)));
        if (!main.IdentifyModel()) return false;
        main.LoadMainFormLanguage(main.state().LanguageFile);
        main.RefreshAllZoneViews();
        // As an open leaves the data: the check boxes the refresh sets write back what they show.
        main.document().setModified(false);
        return true;
    }
};

}  // namespace

// The key pad over the shipped data files: every model's pad shows its groups in the layout of its
// first telephone type, the DSS consoles where the model has them, and an edit is saved and opened
// again with the file.
class TestShippedKeyPad final : public QObject {
    Q_OBJECT
private slots:
    // One data row per shipped data file, named after the file.
    void everyShippedModelShowsItsGroups_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"QX824.QVR", "QX2496.QVR", "QX1228.QVR", "QX1648F.QVR", "QX816F.QVR"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void everyShippedModelShowsItsGroups() {
        QFETCH(QString, file);
        ShippedWindow window;
        QVERIFY2(window.open(file), qPrintable(window.dialogs.texts().join('\n')));
        const Model& model = window.main.model();
        KeyPadPage& pad = *window.main.keyPadPage;
        QVERIFY(model.Z500GroupCount > 0);
        QCOMPARE(pad.CB_500_Group->count(), model.Z500GroupCount);
        QCOMPARE(pad.CB_500_Group->currentIndex(), 0);
        QCOMPARE(pad.CB_PHONETYPE->count(), model.PhoneTypeNames.size());
        // The pad follows the first telephone type, so the number of visible pictures must equal
        // the number of true flags in its arrangement.
        const PadArrangement layout = KeyTelephoneArrangement(model.PhoneTypeCode[0]);
        QCOMPARE(shownKeys(pad), int(std::count(layout.shown.begin(), layout.shown.end(), true)));
        QCOMPARE(pad.KeyView, uint8_t(0));
        for (int p = 0; p < PadPositions; ++p) {
            // Position p maps to row p / 8 and column p % 8, so p = 27 is img[3][3].
            const QLabel* image = pad.img[size_t(p / 8)][size_t(p % 8)];
            if (image->isHidden()) continue;
            QVERIFY(image->property("Tag").toInt() <= 3);
            QCOMPARE(image->toolTip(), pad.cb[size_t(p / 8)][size_t(p % 8)]->toolTip());
        }
        // The window's KeyImg holds the same label pointers as the pad, not copies.
        QCOMPARE(window.main.KeyImg[3][0], pad.img[3][0]);
        // Station keys list the stations of the data and show the one they name.
        QVERIFY(pad.cboSTNo->count() > 1);
        // Item 0 is CBZero, so station row r sits at index r + 1, as the check below expects.
        QCOMPARE(pad.cboSTNo->itemText(0), window.main.state().CBZero);
        int stationKeysNamed = 0;
        for (int p = 0; p < PadPositions; ++p) {
            const QLabel* image = pad.img[size_t(p / 8)][size_t(p % 8)];
            if (image->isHidden() || image->property("Tag").toInt() != 0) continue;
            // The key's byte offset comes from KeyPosIndex for the first phone type and this
            // position; added to the zone 500 block address it gives the port the key names.
            const int key = KeyPosIndex()[size_t(model.PhoneTypeCode[0])][size_t(p)];
            const uint8_t port = window.main.document().byte(model.zoneAddress(model.Zone500Block) + key);
            const std::optional<int> row = pad.stationList().rowOfPort(port);
            // A key naming port 0, or a port absent from the station list, has no item to check
            // and is skipped.
            if (port == 0 || !row) continue;
            QCOMPARE(pad.cb[size_t(p / 8)][size_t(p % 8)]->currentIndex(), *row + 1);
            ++stationKeysNamed;
        }
        QVERIFY(stationKeysNamed > 0);
        // A screenshot of the pad is saved only when PABX_SCREENSHOT_DIR is set.
        const QByteArray shots = qgetenv("PABX_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            pad.pnlKeyPad->grab().save(QString::fromLocal8Bit(shots) + "/keypad-" + file + ".png");

        // The console button shows only when the model has zone 501 groups; clicking it sets
        // KeyView to 1 and shows all 64 pictures.
        QCOMPARE(!pad.spdZ501->isHidden(), model.Z501GroupCount > 0);
        if (model.Z501GroupCount > 0) {
            QTest::mouseClick(pad.spdZ501, Qt::LeftButton);
            QCOMPARE(pad.CB_500_Group->count(), model.Z501GroupCount);
            QCOMPARE(shownKeys(pad), 64);
            QCOMPARE(pad.KeyView, uint8_t(1));
        }
        // Only viewing has happened, so the data must still be unmodified and no dialog may have
        // appeared.
        QVERIFY(!window.main.document().isModified());
        QVERIFY(window.dialogs.shown().isEmpty());
    }

    // Choosing again the item a key's list shows stores the bytes the key already has; the data count
    // as modified all the same, and the status bar's file name gets its "*".
    void anUnchangedChoiceMarksTheDataModified() {
        ShippedWindow window;
        // The file is opened through spbOpenClick with a scripted file name, so the session's data
        // path and the status bar are set as a real open sets them.
        const QString file = window.folder.path(QStringLiteral("dbf/QX2496.QVR"));
        window.main.state().LanguageFile = window.folder.path(QStringLiteral("Init/English.ini"));
        window.main.LoadMainFormLanguage(window.main.state().LanguageFile);
        window.dialogs.answerFileName(file);
        window.main.spbOpenClick();
        QCOMPARE(window.main.session().dataFilePath(), file);
        QVERIFY(!window.main.document().isModified());
        QVERIFY(!window.main.StatusPanels[2]->text().contains(QLatin1Char('*')));
        KeyPadPage& pad = *window.main.keyPadPage;
        window.main.PageControl1->setCurrentWidget(window.main.keyPadPage);
        // A key with an item chosen in its list, a CO line key where the group has one.
        QComboBox* list = nullptr;
        for (const auto& row : pad.cb)
            for (QComboBox* cb : row) {
                // Only a visible list with an item of index 1 or more chosen qualifies; one whose
                // tooltip starts with "CO " is preferred over any other.
                if (cb->isHidden() || cb->currentIndex() < 1) continue;
                if (!list || (cb->toolTip().startsWith(QStringLiteral("CO ")) &&
                              !list->toolTip().startsWith(QStringLiteral("CO "))))
                    list = cb;
            }
        QVERIFY(list);
        const int item = list->currentIndex();
        const QByteArray before = window.main.document().image().toByteArray();
        // Stepping back one and pressing Down chooses the same item again by keyboard, so the
        // bytes stay equal while the data still count as modified.
        list->setCurrentIndex(item - 1);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), item);
        QCOMPARE(window.main.document().image().toByteArray(), before);
        QVERIFY(window.main.document().isModified());
        QVERIFY(window.main.StatusPanels[2]->text().startsWith(QLatin1Char('*')));
    }

    void anEditSurvivesSaveAndReopen() {
        ShippedWindow window;
        QVERIFY(window.open(QStringLiteral("QX2496.QVR")));
        const Model& model = window.main.model();
        KeyPadPage& pad = *window.main.keyPadPage;
        QTest::mouseClick(pad.spdZ501, Qt::LeftButton);
        pad.CB_500_Group->setCurrentIndex(1);
        emit pad.CB_500_Group->activated(1);
        // Key 9 of the second console (cb22): one picture click steps its kind.
        const int kindAt = model.Z501idx + 64 + 9;
        const uint8_t kind = window.main.document().image().byte(kindAt);
        // Tags cycle modulo 4, so a tag of 3 steps to 0.
        const uint8_t next = uint8_t((pad.img[1][1]->property("Tag").toInt() + 1) % 4);
        const QByteArray before = window.main.document().image().toByteArray();
        QTest::mouseClick(pad.img[1][1], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.main.document().image().byte(kindAt), next);
        QVERIFY(next != kind);
        QVERIFY(window.main.document().isModified());
        // Only two bytes may differ: the kind byte, and the byte at the same key offset in the
        // zone 501 block, whose value is taken from the image after the click.
        QByteArray expected = before;
        expected[kindAt] = char(next);
        expected[model.zoneAddress(model.Zone501Block) + 64 + 9] =
            char(window.main.document().image().byte(model.zoneAddress(model.Zone501Block) + 64 + 9));
        QCOMPARE(window.main.document().image().toByteArray(), expected);

        // The password dialog is answered with BitBtn2, which saves without a file password; any
        // other dialog is rejected.
        window.dialogs.onDialog([](QDialog& dialog) {
            auto* code = qobject_cast<TfrmCode*>(&dialog);
            if (!code) return int(QDialog::Rejected);
            code->BitBtn2->click();  // no file password
            return code->result();
        });
        const QString saved = window.folder.path(QStringLiteral("dbf/edited.qvr"));
        window.dialogs.answerFileName(saved);
        window.main.spbSaveClick();
        QVERIFY(!window.main.document().isModified());
        QCOMPARE(uint8_t(test::ReadFile(saved).at(kindAt)), next);

        // The old kind is put back in memory, so after the reopen the new kind can only have come
        // from the saved file; No discards this change at the prompt.
        window.main.document().setByte(kindAt, kind);
        QVERIFY(window.main.document().isModified());
        window.dialogs.answer(Answer::No);  // leave the unsaved change
        window.dialogs.answerFileName(saved);
        window.main.spbOpenClick();
        QCOMPARE(window.main.document().image().byte(kindAt), next);
        // A reopen resets the pad to the telephone view, so the console and group 1 are chosen
        // again before the tag is checked.
        QCOMPARE(pad.KeyView, uint8_t(0));
        QTest::mouseClick(pad.spdZ501, Qt::LeftButton);
        pad.CB_500_Group->setCurrentIndex(1);
        emit pad.CB_500_Group->activated(1);
        QCOMPARE(pad.img[1][1]->property("Tag").toInt(), int(next));
    }
};

QTEST_MAIN(TestShippedKeyPad)
#include "tst_shippedkeypad.moc"
