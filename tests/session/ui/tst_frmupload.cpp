/*
 * Tests the upload and download dialog, whose check boxes choose all data, speed dial, force
 * account codes, SMDR, zone groups or single zones. Each Rig writes a model definition into a
 * fresh folder and fills a session with a model code, a family letter, a digit-count flag and an
 * SMDR code. It also gives the dialog hooks that record transfers and count view refreshes. rules
 * drives the boxes through named steps and compares which boxes end checked and which controls end
 * disabled. The other tests cover visibility, the block list a choice makes, refusals, upload
 * questions, and editing and sending the SMDR code through a fake serial port.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <memory>

#include "core/dataimage.h"
#include "core/modeldefinition.h"
#include "link/frames.h"
#include "session/session.h"
#include "session/ui/frmupload.h"
#include "support/fakeserialport.h"
#include "support/scripteddialogs.h"
#include "support/taskwait.h"
#include "support/testprogramfolder.h"

using namespace pabx;
using namespace pabx::test;

namespace {

// The SMDR code's address, given both to the model and to the document, where the rig stores eight
// bytes.
constexpr int kSmdrAddr = 5300;

// A model definition with the [ZoneSetting] switches given (every other one on) and blocksEach
// blocks per zone: Zone NNN lists block 40 * (N - 1) + NN and those after it (Zone612 one more).
QByteArray definition(const QStringList& off, int blocksEach) {
    QByteArray text = "[ZoneSetting]\n";
    for (const QString& key : ModelDefinition::zoneSettingKeys())
        text += (key + QLatin1Char('=') + (off.contains(key) ? u'0' : u'1') + QLatin1Char('\n')).toUtf8();
    // Zone614, 616, 617 and 618 get no TransZone section, so they list no blocks. With one block
    // each, Zone305 lists 40 * (3 - 1) + 5 = 85 and Zone612 lists 212 and 213.
    for (int zone : {100, 200, 301, 302, 303, 305, 306, 307, 308, 309, 310, 400, 401, 402, 403, 405,
                     406, 407, 408, 409, 410, 411, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509,
                     600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 615}) {
        const int count = zone == 612 ? blocksEach + 1 : blocksEach;
        text += QStringLiteral("[TransZone%1]\nItemCount=%2\n").arg(zone).arg(count).toUtf8();
        // Keys are padded to three digits, starting at Item001.
        for (int j = 0; j < count; ++j)
            text += QStringLiteral("Item%1=%2\n")
                        .arg(j + 1, 3, 10, QLatin1Char('0'))
                        .arg(40 * (zone / 100 - 1) + zone % 100 + j)
                        .toUtf8();
    }
    return text;
}

struct Rig {
    explicit Rig(const QStringList& off = {}, uint8_t modelCode = 5, char family = 'N',
                 bool digitsChanged = false, int blocksEach = 1) {
        // The definition is read from the file just written, so each rig's zones follow its off
        // switches and blocksEach.
        session.model().definitionFile = std::make_shared<ModelDefinition>(
            folder.write(QStringLiteral("define/test.ini"), definition(off, blocksEach)));
        session.model().SMDRAddr = kSmdrAddr;
        session.state().ModelCode = modelCode;
        session.state().ExtDigitsChanged = digitsChanged;
        // Puts the family letter at offset 2 of the document; the FAC rule cases pair family F
        // with model 3.
        session.document().setByte(2, uint8_t(family));
        // The code is 12 followed by six zero bytes, which the SMDR edit shows as blanks.
        session.document().setBytes(kSmdrAddr, QByteArray("12\0\0\0\0\0\0", 8));
        // Cleared after setup so a test can see whether the dialog itself marks the data modified.
        session.document().setModified(false);
        for (int k = 1; k <= 10; ++k)
            session.texts().UploadFormText.at(size_t(k)) = QStringLiteral("UF%1").arg(k);
        session.port().open({});
        TfrmUpload::Hooks hooks;
        // Records each transfer and answers with outcome as it stands at the time of the call, so
        // a test may change outcome after building the rig.
        hooks.transfer = [this](TfrmUpload::Choice choice, bool upload,
                                TransferList list) -> QCoro::Task<std::optional<TransferOutcome>> {
            transfers.append({choice, upload, list});
            co_return outcome;
        };
        hooks.RefreshAllZoneViews = [this] { ++refreshes; };
        hooks.ShowSpeedDialTable = [this] { ++speedDialShows; };
        hooks.showFirstStation = [this] { ++stationShows; };
        dialog = std::make_unique<TfrmUpload>(session, hooks);
        dialog->show();
    }
    // The cast relies on the session having been built with the FakeSerialPort below.
    FakeSerialPort& port() { return static_cast<FakeSerialPort&>(session.port()); }
    QCheckBox* named(const QString& name) { return dialog->findChild<QCheckBox*>(name); }
    // A step names a box and ends in + or -: chkZ300+ checks chkZ300, and chk509- unchecks chk509.
    // Setting a box to the state it already has changes nothing and emits no toggled signal.
    void act(const QString& step) {
        QCheckBox* b = named(step.chopped(1));
        // Fails with the step's text when no box has that name.
        QVERIFY2(b, qPrintable(step));
        b->setChecked(step.endsWith(QLatin1Char('+')));
    }
    // Collects every check box of the dialog, hidden ones included, by object name.
    QSet<QString> checked() const {
        QSet<QString> names;
        for (const QCheckBox* b : dialog->findChildren<QCheckBox*>())
            if (b->isChecked()) names.insert(b->objectName());
        return names;
    }
    // The controls the rules enable and disable, by name, that are disabled themselves (not only inside
    // a disabled group box).
    QSet<QString> disabled() const {
        QSet<QString> names;
        for (QWidget* w :
             {static_cast<QWidget*>(dialog->chkSPD), static_cast<QWidget*>(dialog->chkAll),
              static_cast<QWidget*>(dialog->chkFAC), static_cast<QWidget*>(dialog->chkZ100),
              static_cast<QWidget*>(dialog->chkZ200), static_cast<QWidget*>(dialog->chkZ300),
              static_cast<QWidget*>(dialog->chkZ400), static_cast<QWidget*>(dialog->chkZ500),
              static_cast<QWidget*>(dialog->chkZ600), static_cast<QWidget*>(dialog->chkSMDR),
              static_cast<QWidget*>(dialog->mskSMDR), static_cast<QWidget*>(dialog->GBDetail),
              static_cast<QWidget*>(dialog->spbDownload), static_cast<QWidget*>(dialog->detail(403)),
              static_cast<QWidget*>(dialog->detail(502))})
            if (w->testAttribute(Qt::WA_ForceDisabled)) names.insert(w->objectName());
        return names;
    }

    struct Transfer {
        TfrmUpload::Choice choice;
        bool upload;
        TransferList list;
    };
    // Declared first, so it is destroyed last, after the dialog and the session.
    TestProgramFolder folder{false};
    ScriptedDialogs dialogs;
    Session session{std::make_unique<FakeSerialPort>()};
    std::unique_ptr<TfrmUpload> dialog;
    QList<Transfer> transfers;
    TransferOutcome outcome = TransferOutcome::Succeeded;
    int refreshes = 0, speedDialShows = 0, stationShows = 0;
};

// For example, boxes({301, 302}) gives chk301 and chk302.
QSet<QString> boxes(std::initializer_list<int> zones) {
    QSet<QString> names;
    for (const int z : zones) names.insert(QStringLiteral("chk%1").arg(z));
    return names;
}
QSet<QString> names(const QStringList& list) {
    return QSet<QString>(list.begin(), list.end());
}

const QSet<QString> kGroups = names({"chkZ100", "chkZ200", "chkZ300", "chkZ400", "chkZ500", "chkZ600"});
// These are the detail boxes each group's step is expected to leave checked in the rules cases.
const QSet<QString> kZone300 = boxes({301, 302, 303, 305, 306, 307, 308, 310});
const QSet<QString> kZone400 = boxes({400, 401, 402, 403, 405, 406, 407, 408, 409, 410, 411});
const QSet<QString> kZone500 = boxes({500, 501, 502, 503, 504, 505, 506, 507, 508, 509});
const QSet<QString> kZone600 =
    boxes({600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614, 615, 616, 618});

}  // namespace

class TestFrmUpload : public QObject {
    Q_OBJECT
private slots:
    // The rules of the boxes, each case a sequence of changes and the state it ends in: which boxes are
    // checked and which of the controls the rules switch are disabled.
    void rules_data() {
        QTest::addColumn<QStringList>("off");  // [ZoneSetting] switches off
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("digitsChanged");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QSet<QString>>("checked");
        QTest::addColumn<QSet<QString>>("disabled");
        // Every group box plus each group's detail boxes, which is what All checks.
        const QSet<QString> allZones = kGroups + kZone300 + kZone400 + kZone500 + kZone600;

        // Untouched, only the SMDR edit is disabled; it stays so until SMDR is chosen.
        QTest::newRow("nothing") << QStringList() << 5 << "N" << false << QStringList() << QSet<QString>()
                                 << names({"mskSMDR"});
        // All data checks every group and detail box, then disables the groups, the detail box and
        // the other choices.
        QTest::newRow("all data") << QStringList() << 5 << "N" << false << QStringList{"chkAll+"}
                                  << allZones + names({"chkAll"})
                                  << kGroups + names({"GBDetail", "chkSPD", "chkFAC", "chkSMDR", "mskSMDR"});
        QTest::newRow("all data and back")
            << QStringList() << 5 << "N" << false << QStringList{"chkAll+", "chkAll-"} << QSet<QString>()
            << names({"mskSMDR"});
        QTest::newRow("speed dial") << QStringList() << 5 << "N" << false << QStringList{"chkSPD+"}
                                    << names({"chkSPD"})
                                    << kGroups +
                                           names({"GBDetail", "chkAll", "chkFAC", "chkSMDR", "mskSMDR"});
        QTest::newRow("speed dial and back")
            << QStringList() << 5 << "N" << false << QStringList{"chkSPD+", "chkSPD-"} << QSet<QString>()
            << names({"mskSMDR"});
        QTest::newRow("force account codes")
            << QStringList() << 3 << "F" << false << QStringList{"chkFAC+"} << names({"chkFAC"})
            << kGroups + names({"GBDetail", "chkAll", "chkSPD", "chkSMDR", "mskSMDR", "chk403"});
        // Zone100 leaves the detail box enabled, where Zone300 disables it; both disable SMDR.
        QTest::newRow("Zone100 keeps the details free")
            << QStringList() << 5 << "N" << false << QStringList{"chkZ100+"} << names({"chkZ100"})
            << names({"chkSMDR", "mskSMDR"});
        QTest::newRow("Zone300") << QStringList() << 5 << "N" << false << QStringList{"chkZ300+"}
                                 << kZone300 + names({"chkZ300"})
                                 << names({"GBDetail", "chkSMDR", "mskSMDR"});
        // Checking and unchecking Zone400 leaves chk509, checked by hand, as it was, and
        // re-enables everything but the SMDR edit.
        QTest::newRow("Zone400 and back, a detail box checked by hand stays")
            << QStringList() << 5 << "N" << false << QStringList{"chk509+", "chkZ400+", "chkZ400-"}
            << boxes({509}) << names({"mskSMDR"});
        // Even with KeyPad and DSSKeyPad switched off, all of kZone500 ends checked.
        QTest::newRow("Zone500 sets hidden boxes too")
            << QStringList{"KeyPad", "DSSKeyPad"} << 5 << "N" << false << QStringList{"chkZ500+"}
            << kZone500 + names({"chkZ500"}) << names({"GBDetail", "chkSMDR", "mskSMDR"});
        // With ISDN and Zone618 off, boxes 610 to 613 and 618 stay unchecked.
        QTest::newRow("Zone600 leaves hidden ISDN and Zone618 boxes")
            << QStringList{"ISDN", "Zone618"} << 5 << "N" << false << QStringList{"chkZ600+"}
            << kZone600 - boxes({610, 611, 612, 613, 618}) + names({"chkZ600"})
            << names({"GBDetail", "chkSMDR", "mskSMDR"});
        // With the digit count changed, Zone200 checks chk502 and disables it, and unchecking
        // Zone200 leaves it that way. With the count unchanged, Zone200 instead clears a chk502
        // checked by hand.
        QTest::newRow("Zone200 after the digit count changed")
            << QStringList() << 5 << "N" << true << QStringList{"chkZ200+", "chkZ200-"} << boxes({502})
            << names({"mskSMDR", "chk502"});
        QTest::newRow("Zone200 with the digit count as it was")
            << QStringList() << 5 << "N" << false << QStringList{"chk502+", "chkZ200+"} << names({"chkZ200"})
            << names({"chkSMDR", "mskSMDR"});
        // Model 3 of family F disables chk403 and leaves it unchecked, even under All. Model 17 of
        // family N checks it but disables it too.
        QTest::newRow("FAC model 3: all data leaves Zone403 out")
            << QStringList() << 3 << "F" << false << QStringList{"chkAll+"}
            << allZones - boxes({403}) + names({"chkAll"})
            << kGroups + names({"GBDetail", "chkSPD", "chkFAC", "chkSMDR", "mskSMDR", "chk403"});
        QTest::newRow("FAC model 3: Zone400 leaves Zone403 out")
            << QStringList() << 3 << "F" << false << QStringList{"chkZ400+"}
            << kZone400 - boxes({403}) + names({"chkZ400"})
            << names({"GBDetail", "chkSMDR", "mskSMDR", "chk403"});
        QTest::newRow("FAC model 17: Zone403 checked but disabled")
            << QStringList() << 17 << "N" << false << QStringList{"chkZ400+"} << kZone400 + names({"chkZ400"})
            << names({"GBDetail", "chkSMDR", "mskSMDR", "chk403"});
        // SMDR keeps its edit enabled but disables the groups, the detail box, the other choices
        // and the download button.
        QTest::newRow("SMDR") << QStringList() << 5 << "N" << false
                              << QStringList{"chkZ100+", "chkZ100-", "chkSMDR+"} << names({"chkSMDR"})
                              << kGroups + names({"GBDetail", "chkSPD", "chkAll", "chkFAC", "spbDownload"});
        // Unchecking Zone300 inside the SMDR rule unchecks SMDR again.
        QTest::newRow("SMDR after Zone300 and Zone400")
            << QStringList() << 5 << "N" << false
            << QStringList{"chkZ300+", "chkZ400+", "chkZ400-", "chkSMDR+"} << QSet<QString>()
            << kGroups + names({"chkSPD", "chkAll", "chkFAC", "mskSMDR"});
        // The first SMDR+ ended unchecked, so the second one changes the state again and this time
        // holds.
        QTest::newRow("SMDR once more")
            << QStringList() << 5 << "N" << false
            << QStringList{"chkZ300+", "chkZ400+", "chkZ400-", "chkSMDR+", "chkSMDR+"} << names({"chkSMDR"})
            << kGroups + names({"GBDetail", "chkSPD", "chkAll", "chkFAC", "spbDownload"});
    }
    void rules() {
        QFETCH(QStringList, off);
        QFETCH(int, modelCode);
        QFETCH(QString, family);
        QFETCH(bool, digitsChanged);
        QFETCH(QStringList, steps);
        // Only the first character of the family column is used.
        Rig rig(off, uint8_t(modelCode), family.at(0).toLatin1(), digitsChanged);
        for (const QString& step : steps) rig.act(step);
        QTEST(rig.checked(), "checked");
        QTEST(rig.disabled(), "disabled");
    }

    // What the model shows: the switches of [ZoneSetting], the force account codes on their models only,
    // Zone309 after the chord, which a group then sets too.
    void visibility() {
        // With Zone406411 off, detail 408 is hidden. With ISDN off, 611 is hidden while 604 stays
        // visible.
        Rig rig({"Zone100", "Zone305", "Zone406411", "SMDR", "ISDN"});
        QVERIFY(rig.dialog->chkZ100->isHidden());
        QVERIFY(!rig.dialog->chkZ200->isHidden());
        QVERIFY(rig.dialog->detail(305)->isHidden());
        QVERIFY(rig.dialog->detail(408)->isHidden());
        QVERIFY(rig.dialog->detail(611)->isHidden());
        QVERIFY(!rig.dialog->detail(604)->isHidden());
        QVERIFY(rig.dialog->chkSMDR->isHidden() && rig.dialog->mskSMDR->isHidden());
        QVERIFY(rig.dialog->chkFAC->isHidden());
        QVERIFY(rig.dialog->detail(309)->isHidden());
        // Ctrl+Alt+Shift+Z released on a detail box reveals Zone309, and the Zone300 group then
        // checks it as well.
        QTest::keyRelease(rig.dialog->detail(301), Qt::Key_Z,
                          Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(!rig.dialog->detail(309)->isHidden());
        rig.act(QStringLiteral("chkZ300+"));
        QVERIFY(rig.dialog->detail(309)->isChecked());

        // Model 17 shows the force account codes box that model 5 hid.
        Rig fac({}, 17);
        QVERIFY(!fac.dialog->chkFAC->isHidden());
        QDir().mkpath(QStringLiteral("/tmp/pabx-shots"));
        fac.dialog->grab().save(QStringLiteral("/tmp/pabx-shots/frmupload.png"));
    }

    // The list the boxes make: zone order, each zone once, the direction in every status line.
    void transferListOfTheBoxes() {
        Rig rig;
        // The boxes are checked out of zone order.
        rig.act(QStringLiteral("chk614+"));
        rig.act(QStringLiteral("chk305+"));
        rig.act(QStringLiteral("chk612+"));
        rig.act(QStringLiteral("chk301+"));
        QVERIFY(test::FinishTask(rig.dialog->spbDownloadClick(), 5000));
        QCOMPARE(rig.transfers.size(), 1);
        const TransferList& list = rig.transfers.at(0).list;
        // 301 gives 81, 305 gives 85, and 612 gives 212 and 213; 614 has no TransZone section and
        // adds nothing. The texts run alongside the blocks, one per block, so Zone612 appears at
        // indexes 2 and 3 with the download text UF8.
        QCOMPARE(list.blocks, (QList<uint8_t>{81, 85, 212, 213}));
        QCOMPARE(list.texts.at(0), QStringLiteral("Zone301 UF8"));
        QCOMPARE(list.texts.at(3), QStringLiteral("Zone612 UF8"));
        QVERIFY(!rig.transfers.at(0).upload);
        QCOMPARE(rig.transfers.at(0).choice, TfrmUpload::Choice::Zones);
        // A successful zone download refreshes the zone views and shows the first station once,
        // but not the speed dial. It marks the data modified and keeps the dialog open.
        QCOMPARE(rig.refreshes, 1);
        QCOMPARE(rig.stationShows, 1);
        QCOMPARE(rig.speedDialShows, 0);
        QVERIFY(rig.session.document().isModified());
        QVERIFY(rig.dialog->isVisible());
        QVERIFY(rig.dialog->isEnabled());
    }

    // A download that failed refreshes nothing and leaves the data's state; no zone chosen says so.
    void downloadThatFailsAndNoZone() {
        Rig rig;
        rig.outcome = TransferOutcome::Failed;
        rig.act(QStringLiteral("chkAll+"));
        QVERIFY(test::FinishTask(rig.dialog->spbDownloadClick(), 5000));
        QCOMPARE(rig.transfers.size(), 1);
        // All data travels as one AllData transfer. When it fails, nothing refreshes and the
        // document stays unmodified.
        QCOMPARE(rig.transfers.at(0).choice, TfrmUpload::Choice::AllData);
        QCOMPARE(rig.refreshes + rig.speedDialShows + rig.stationShows, 0);
        QVERIFY(!rig.session.document().isModified());
        QVERIFY(rig.dialog->isEnabled());

        rig.act(QStringLiteral("chkAll-"));
        // With no box checked, Download shows UF6 and calls no transfer.
        QVERIFY(test::FinishTask(rig.dialog->spbDownloadClick(), 5000));
        QCOMPARE(rig.transfers.size(), 1);
        QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("UF6")});
    }

    // Zones that make more blocks than one transfer carries: refused with the texts' message, in
    // either direction, and nothing travels.
    void tooManyBlocks() {
        // Each listed zone gets six blocks, so the 300 group alone gives 8 × 6 = 48, and the four
        // groups together go past the limit the message reports.
        Rig rig({}, 5, 'N', false, 6);
        rig.session.texts().MessageStringText.at(51) = QStringLiteral("At most %1 blocks.");
        for (const char* group : {"chkZ300+", "chkZ400+", "chkZ500+", "chkZ600+"})
            rig.act(QString::fromLatin1(group));
        QVERIFY(test::FinishTask(rig.dialog->spbDownloadClick(), 5000));
        // The answer is queued before the click. The upload asks UF4 ? first and only then refuses
        // with the same message, so three texts appear in all.
        rig.dialogs.answer(Answer::Yes);
        QVERIFY(test::FinishTask(rig.dialog->spbUploadClick(), 5000));
        QCOMPARE(rig.dialogs.texts(),
                 (QStringList{QStringLiteral("At most 255 blocks."), QStringLiteral("UF4 ?"),
                              QStringLiteral("At most 255 blocks.")}));
        QVERIFY(rig.transfers.isEmpty());
    }

    // Upload asks first; No closes the dialog without a transfer; the SMDR code goes as one frame.
    void uploads() {
        {
            Rig rig;
            rig.act(QStringLiteral("chkAll+"));
            // Answering No to the all-data question, UF10UF4 ?, closes the dialog and starts no
            // transfer.
            rig.dialogs.answer(Answer::No);
            QVERIFY(test::FinishTask(rig.dialog->spbUploadClick(), 5000));
            QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("UF10UF4 ?")});
            QVERIFY(rig.transfers.isEmpty());
            QVERIFY(!rig.dialog->isVisible());
        }
        {
            Rig rig;
            // Set after construction; a completed SMDR upload clears it.
            rig.session.state().ExtDigitsChanged = true;
            rig.act(QStringLiteral("chk305+"));
            rig.act(QStringLiteral("chkSMDR+"));
            rig.dialogs.answer(Answer::Yes);
            QVERIFY(test::FinishTask(rig.dialog->spbUploadClick(), 5000));
            QCOMPARE(rig.dialogs.texts(), QStringList{QStringLiteral("UF4 ?")});
            QVERIFY(rig.transfers.isEmpty());
            // SMDR sends one 19-byte frame straight through the port, built from the document at
            // kSmdrAddr, and the checked Zone305 goes through no transfer hook.
            QCOMPARE(rig.port().sent().size(), 1);
            QCOMPARE(rig.port().sent().at(0).size(), 19);
            QCOMPARE(rig.port().sent().at(0), BuildSmdrFrame(rig.session.document().image(), kSmdrAddr));
            QVERIFY(!rig.session.state().ExtDigitsChanged);
            QVERIFY(!rig.dialog->isVisible());
        }
    }

    // The SMDR edit shows the stored code, an empty position as a blank, and writes what is typed, with
    // the filler past its end; an edit marks the data modified.
    void smdrEdit() {
        Rig rig;
        // The six zero bytes after 12 show as blanks, for eight characters in all.
        QCOMPARE(rig.dialog->mskSMDR->text(), QStringLiteral("12      "));
        rig.act(QStringLiteral("chkSMDR+"));
        rig.dialog->mskSMDR->setFocus();
        rig.dialog->mskSMDR->selectAll();
        QTest::keyClicks(rig.dialog->mskSMDR, QStringLiteral("4 5"));
        // Typing three characters over the selection stores them and fills the remaining five
        // positions with the filler byte.
        QCOMPARE(rig.session.document().bytes(kSmdrAddr, 8), QByteArray("4 5\x1E\x1E\x1E\x1E\x1E"));
        QVERIFY(rig.session.document().isModified());
    }

    // Keys typed into the full SMDR field go over what it shows, position by position, blanks
    // included; Upload then sends what the field shows. The keys and clicks come through the window.
    void smdrTypedOverTheShownCode_data() {
        QTest::addColumn<QStringList>("keys");  // a key name in braces, else the characters typed
        QTest::addColumn<QString>("shown");
        // Eight characters overwrite both 12 and its six blanks.
        QTest::newRow("a whole new code") << QStringList{"98765432"} << "98765432";
        // Home then 9 gives 92, Right skips the 2, and 3 4 overwrites positions 2 to 4, giving 923
        // 4 followed by three blanks.
        QTest::newRow("from the start, one position at a time")
            << QStringList{"{Home}", "9", "{Right}", "3 4"} << "923 4   ";
        // End then three Left presses move to position 5, so ABC fills positions 5 to 7 after 12
        // and three blanks.
        QTest::newRow("past the end of the old code")
            << QStringList{"{End}", "{Left}", "{Left}", "{Left}", "ABC"} << "12   ABC";
    }
    void smdrTypedOverTheShownCode() {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        Rig rig;
        // Events go to the window, so keys reach whatever widget holds focus there, as typed keys
        // would. Characters are sent as their Latin-1 key codes.
        QWindow* window = rig.dialog->windowHandle();
        rig.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.dialog.get()));
        const auto click = [&](QWidget* w) {
            // Clicks six pixels from the widget's left edge, halfway down, mapped into dialog
            // coordinates.
            QTest::mouseClick(window, Qt::LeftButton, {},
                              w->mapTo(rig.dialog.get(), QPoint(6, w->height() / 2)));
        };
        click(rig.dialog->chkSMDR);
        QVERIFY(rig.dialog->chkSMDR->isChecked());
        // Checking SMDR by mouse moves focus into the code field.
        QCOMPARE(QApplication::focusWidget(), rig.dialog->mskSMDR);
        for (const QString& k : keys) {
            if (k == QLatin1String("{Home}"))
                QTest::keyClick(window, Qt::Key_Home);
            else if (k == QLatin1String("{End}"))
                QTest::keyClick(window, Qt::Key_End);
            else if (k == QLatin1String("{Left}"))
                QTest::keyClick(window, Qt::Key_Left);
            else if (k == QLatin1String("{Right}"))
                QTest::keyClick(window, Qt::Key_Right);
            else
                for (const QChar c : k) QTest::keyClick(window, c.toLatin1());
        }
        QCOMPARE(rig.dialog->mskSMDR->text(), shown);
        // The field stays full, so blanks are stored as spaces, not as the filler byte.
        QCOMPARE(rig.session.document().bytes(kSmdrAddr, 8), shown.toLatin1());
        QVERIFY(rig.session.document().isModified());

        rig.dialogs.answer(Answer::Yes);
        click(rig.dialog->spbUpload);
        // The click starts the upload without waiting for it, so the sent count is polled until
        // the frame arrives.
        QTRY_COMPARE(rig.port().sent().size(), 1);
        DataImage expected;
        // A frame built from an image holding only the shown code must equal the one sent.
        // Comparing in hex makes a mismatch readable.
        expected.setBytes(kSmdrAddr, shown.toLatin1());
        QCOMPARE(rig.port().sent().at(0).toHex(), BuildSmdrFrame(expected, kSmdrAddr).toHex());
    }
};

QTEST_MAIN(TestFrmUpload)
#include "tst_frmupload.moc"
