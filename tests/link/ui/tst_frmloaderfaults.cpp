#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "loaderrig.h"

using namespace pabx;
using test::LoaderRig;

namespace {
QJsonObject fault(const char* kind, const char* transfer, const QJsonValue& at, int times) {
    return {{QLatin1String("kind"), QLatin1String(kind)},
            {QLatin1String("transfer"), QLatin1String(transfer)},
            {QLatin1String("at"), at},
            {QLatin1String("times"), times}};
}
}  // namespace

// The boot loader silent at each step, answering with each of its error texts, refusing packets and
// going quiet in the middle of the image: every transfer ends with its message, the cancel byte where
// the refusals call for it, never with success for an image the boot loader did not confirm, and
// with the dialog usable again.
class TestFrmLoaderFaults : public QObject {
    Q_OBJECT
private slots:
    void aTransferEndsWithItsMessage_data() {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QJsonArray>("faults");
        QTest::addColumn<QList<int>>("messages");  // LOADER keys, in order
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("cancelByte");
        QTest::addColumn<int>("received");  // packets the boot loader kept

        const QJsonObject empty{{QLatin1String("flashEmpty"), true}};
        QJsonObject notEmpty{{QLatin1String("flashEmpty"), false}};
        auto withError = [](const char* error) {
            return QJsonObject{{QLatin1String("flashEmpty"), true},
                               {QLatin1String("flashError"), QLatin1String(error)}};
        };
        QTest::newRow("upgrade unanswered") << empty << QJsonArray{fault("silence", "loader", "upgrade", -1)}
                                            << QList<int>{518} << 525 << false << 0;
        QTest::newRow("no prompt after the erase")
            << notEmpty << QJsonArray{fault("silence", "loader", "erase", -1)} << QList<int>{516, 518} << 526
            << false << 0;
        QTest::newRow("flash not identified")
            << withError("noFlashId") << QJsonArray{} << QList<int>{532} << 532 << false << 0;
        QTest::newRow("flash device unknown")
            << withError("deviceUnknown") << QJsonArray{} << QList<int>{524} << 524 << false << 0;
        QTest::newRow("flash device cannot be upgraded")
            << withError("cannotUpgrade") << QJsonArray{} << QList<int>{524} << 524 << false << 0;
        QJsonObject writeError = withError("writeError");
        writeError.insert(QLatin1String("writeErrorAt"), 1);
        QTest::newRow("flash write error")
            << writeError << QJsonArray{} << QList<int>{533, 509} << 509 << false << 1;
        QTest::newRow("a packet refused once")
            << empty << QJsonArray{fault("nak", "xmodem", 1, 1)} << QList<int>{520} << 529 << false << 4;
        QTest::newRow("a packet refused six times")
            << empty << QJsonArray{fault("nak", "xmodem", 1, -1)} << QList<int>{509} << 509 << true << 1;
        QTest::newRow("silent in the middle of the image")
            << empty << QJsonArray{fault("silence", "xmodem", 2, -1)} << QList<int>{509} << 509 << false << 2;
        QTest::newRow("never Complete") << empty << QJsonArray{fault("silence", "loader", "complete", -1)}
                                        << QList<int>{518, 509} << 509 << false << 4;
    }
    void aTransferEndsWithItsMessage() {
        QFETCH(QJsonObject, settings);
        QFETCH(QJsonArray, faults);
        QFETCH(QList<int>, messages);
        QFETCH(int, status);
        QFETCH(bool, cancelByte);
        QFETCH(int, received);
        LoaderRig rig;
        QVERIFY(rig.start(settings, faults));
        TfrmLoader& w = *rig.loader;
        rig.choose(rig.writeImage(4));
        QVERIFY(rig.enterBootLoader());
        rig.dialogs.answer(Answer::Yes);
        QVERIFY(rig.runStep(w.btnTransfer));
        // A message of the boot loader's may come a moment after the step.
        QVERIFY(test::WaitUntil([&] { return rig.messages().size() >= messages.size(); }, 5000));
        QStringList expected;
        for (int key : messages) expected << rig.text(key);
        QCOMPARE(rig.messages(), expected);
        QCOMPARE(w.statusPanel(0), rig.text(status));
        QCOMPARE(rig.sim.firmware().size(), qsizetype(received) * 128);
        const QJsonObject xmodem = rig.xmodemState();
        QCOMPARE(xmodem.value(QLatin1String("cancelled")).toBool() &&
                     xmodem.value(QLatin1String("end")).toString() == QLatin1String("cancelled"),
                 cancelByte);
        QVERIFY(!w.stepRunning());
        QVERIFY(w.btnTransfer->isEnabled() && w.btnExit->isEnabled() && w.btnOpenFirm->isEnabled());
        QVERIFY(!w.btnCancel->isEnabled());
    }

    // The image is in, but the boot loader keeps back its prompt after the first escape, for good or
    // only that once: one LOADER 518, nothing typed after it, and the dialog usable again.
    void noPromptAfterTheImage_data() {
        QTest::addColumn<int>("times");
        QTest::newRow("silent from then on") << -1;
        QTest::newRow("silent once") << 1;
    }
    void noPromptAfterTheImage() {
        QFETCH(int, times);
        LoaderRig rig;
        QVERIFY(rig.start({{QLatin1String("flashEmpty"), true}}));
        TfrmLoader& w = *rig.loader;
        rig.choose(rig.writeImage(4));
        QVERIFY(rig.enterBootLoader());
        const QString title = w.windowTitle();
        w.btnTransfer->click();
        // Cancel comes on as the image starts, after the prompt that began the transfer.
        QVERIFY(test::WaitUntil([&w] { return w.btnCancel->isEnabled(); }, 30000));
        QVERIFY(rig.sim.setFaults({fault("silence", "loader", "prompt", times)}));
        QVERIFY(test::WaitUntil([&w] { return !w.stepRunning(); }, 60000));
        QCOMPARE(rig.sim.firmware().size(), qsizetype(4 * 128));
        QCOMPARE(rig.messages(), QStringList{rig.text(518)});
        QCOMPARE(rig.loaderCommands(), QStringList{QStringLiteral("upgrade")});
        QCOMPARE(w.statusPanel(0), rig.text(507));
        QCOMPARE(w.windowTitle(), title);
        QVERIFY(w.btnTransfer->isEnabled() && w.btnExit->isEnabled() && w.btnOpenFirm->isEnabled());
        QVERIFY(!w.btnCancel->isEnabled());
    }

    // Cancel in the middle of the image: the cancel byte goes at once, nothing more is sent, and the
    // dialogue says the transfer was cancelled.
    void aCancelledTransfer() {
        LoaderRig rig;
        QVERIFY(rig.start({{QLatin1String("flashEmpty"), true}}));
        TfrmLoader& w = *rig.loader;
        rig.choose(rig.writeImage(200));
        QVERIFY(rig.enterBootLoader());
        w.btnTransfer->click();
        QVERIFY(
            test::WaitUntil([&w] { return w.edPackNum->text().startsWith(QLatin1String("3 /")); }, 30000));
        QVERIFY(w.btnCancel->isEnabled());
        w.btnCancel->click();
        QVERIFY(test::WaitUntil([&w] { return !w.stepRunning(); }, 30000));
        QCOMPARE(rig.messages(), QStringList{rig.text(523)});
        QCOMPARE(w.statusPanel(0), rig.text(509));
        const QJsonObject xmodem = rig.xmodemState();
        QCOMPARE(xmodem.value(QLatin1String("end")).toString(), QStringLiteral("cancelled"));
        QVERIFY(rig.sim.firmware().size() < 200 * 128);
        QVERIFY(w.btnTransfer->isEnabled() && w.btnExit->isEnabled() && !w.btnCancel->isEnabled());
    }
};

QTEST_MAIN(TestFrmLoaderFaults)
#include "tst_frmloaderfaults.moc"
