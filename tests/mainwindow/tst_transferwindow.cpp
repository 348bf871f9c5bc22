#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <optional>

#include "link/blockuploads.h"
#include "link/link.h"
#include "link/linktiming.h"
#include "link/ui/frmprocess.h"
#include "mainwindow/frmmain.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {

// The exchange is another process and the machine may be slow: conditions are awaited this long at
// most, and end as soon as they hold.
constexpr int kPatienceMs = 60000;
// A wait that the test ends by Disconnect or a close would last a minute by itself.
constexpr int kLongTickMs = 10000;

const QByteArray kEndSession = QByteArray::fromHex("01FE0700F8FF0000");

QJsonObject silenceAtBlock(int block) {
    return {{QStringLiteral("kind"), QStringLiteral("silence")},
            {QStringLiteral("transfer"), QStringLiteral("uploadSpeedDial")},
            {QStringLiteral("at"), block},
            {QStringLiteral("times"), -1}};
}

}  // namespace

// The main window around a transfer with a simulated exchange of the shipped default model: the
// progress box follows it, the window takes no input until it has returned, Disconnect and a close
// stop it.
class TestTransferWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<test::SimulatedExchange> m_sim;
    std::unique_ptr<TfrmMain> m_main;
    std::optional<std::optional<TransferOutcome>> m_result;  // set once runTransfer has returned

    void startWith(test::ScriptedDialogs& dialogs, const QJsonArray& faults = {}, int tickMs = 1000) {
        m_sim = std::make_unique<test::SimulatedExchange>();
        m_sim->setModel(m_folder->path(QStringLiteral("define/qx824.ini")),
                        m_folder->path(QStringLiteral("dbf/QX824.QVR")));
        m_sim->useQuickTiming();
        m_sim->setSection(QStringLiteral("timing"), {{QLatin1String("idleTimeoutMs"), 60000}});
        for (const auto& f : faults) m_sim->addFault(f.toObject());
        QVERIFY2(m_sim->start(kPatienceMs), qPrintable(m_sim->errorString()));
        QVERIFY(m_sim->mapToComPort(1));
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        m_main = test::NewMainWindow();
        LinkTiming timing;
        timing.tickMs = tickMs;
        timing.blockPauseMs = 20;
        timing.endSessionPauseMs = 10;
        m_main->link().setTiming(timing);
        m_main->show();
        QVERIFY2(QTest::qWaitFor(
                     [&] { return m_main->link().port().isOpen() && m_main->model().SPDBlockCount > 0; },
                     kPatienceMs),
                 qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        dialogs.clear();
    }

    void startUpload() {
        m_result.reset();
        QCoro::connect(
            m_main->runTransfer([](TransferContext c, TransferEvents& e) { return UploadSpeedDial(c, e); }),
            m_main.get(), [this](std::optional<TransferOutcome> outcome) { m_result = outcome; });
    }

    // Runs action once the n-th block has gone out, from the event loop.
    void whenBlockSent(int n, const std::function<void()>& action) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(&m_main->transferEvents(), &TransferEvents::progressChanged, this,
                              [this, n, connection, action](int value, int) {
                                  if (value != n) return;
                                  disconnect(*connection);
                                  QTimer::singleShot(0, m_main.get(), action);
                              });
    }

    // While the transfer runs the window takes no input, by being disabled; the progress box is the
    // one window that does.
    void checkWindowHeld() {
        QVERIFY(m_main->lineBusy());
        QVERIFY(!m_main->ToolBar1->isEnabled());
        QVERIFY(!m_main->centralWidget()->isEnabled());
        QVERIFY(!m_main->statusBar()->isEnabled());
        QVERIFY(!m_main->spbDownload->isEnabled());
        QVERIFY(m_main->pnlStatus->isVisible());
        QVERIFY(m_main->frmProcess->isVisible());
        QVERIFY(m_main->frmProcess->isEnabled());
        QVERIFY(m_main->frmProcess->spdDisconnect->isEnabled());
    }
    void checkWindowFree() {
        QVERIFY(!m_main->lineBusy());
        QVERIFY(m_main->ToolBar1->isEnabled());
        QVERIFY(m_main->centralWidget()->isEnabled());
        QVERIFY(m_main->spbDownload->isEnabled());
        QVERIFY(!m_main->pnlStatus->isVisible());
        QVERIFY(!m_main->frmProcess->isVisible());
    }

    // With PABX_SHOTS naming a folder: the window with the progress box where it stands over it.
    void saveShot(const QString& name) {
        const QString folder = qEnvironmentVariable("PABX_SHOTS");
        if (folder.isEmpty()) return;
        QPixmap shot = m_main->grab();
        QPainter painter(&shot);
        TfrmProcess* box = m_main->frmProcess;
        painter.drawPixmap(box->geometry().topLeft() - m_main->geometry().topLeft(), box->grab());
        painter.end();
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(name));
    }

private slots:
    void init() { m_folder = std::make_unique<test::TestProgramFolder>(); }
    void cleanup() {
        m_main.reset();
        m_sim.reset();
        m_folder.reset();
    }

    // The upload runs through the window: held while it runs (a second transfer does not start),
    // free again after it, its data in the exchange, and no message for a success.
    void windowHeldWhileATransferRuns() {
        test::ScriptedDialogs dialogs;
        startWith(dialogs);
        const BlockEntry first = m_main->model().SpeedDialBlockTable[0];
        const uint8_t changed = uint8_t(~m_main->document().byte(first.Address));
        m_main->document().setByte(first.Address, changed);

        bool heldChecked = false;
        std::optional<std::optional<TransferOutcome>> second;
        whenBlockSent(2, [&] {
            checkWindowHeld();
            heldChecked = true;
            QCoro::connect(m_main->runTransfer([](TransferContext c, TransferEvents& e) {
                return UploadAllParameters(c, e);
            }),
                           this, [&](std::optional<TransferOutcome> outcome) { second = outcome; });
            saveShot(QStringLiteral("transferwindow.png"));
        });
        startUpload();
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Succeeded));
        QVERIFY(heldChecked);
        QVERIFY(second.has_value());
        QVERIFY(!second->has_value());
        checkWindowFree();
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(uint8_t(m_sim->memory().at(first.Address)), changed);
        QVERIFY(!m_sim->receivedFrames().contains(QByteArray::fromHex("01FE0500FAFF0000")));
    }

    // Disconnect, Esc and the progress box's close box each stop the transfer in its wait: it ends
    // as aborted with its message, without waiting its time out, and the window is free again.
    void disconnectStopsIt_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("button") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void disconnectStopsIt() {
        QFETCH(int, way);
        test::ScriptedDialogs dialogs;
        startWith(dialogs, {silenceAtBlock(1)}, kLongTickMs);
        whenBlockSent(2, [this, way] {
            TfrmProcess* box = m_main->frmProcess;
            if (way == 0) QTest::mouseClick(box->spdDisconnect, Qt::LeftButton);
            if (way == 1) QTest::keyClick(box, Qt::Key_Escape);
            if (way == 2) box->close();
            // The box stays up until the transfer has unwound.
            QVERIFY(box->isVisible());
        });
        QElapsedTimer clock;
        clock.start();
        startUpload();
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Aborted));
        QVERIFY2(clock.elapsed() < 6 * kLongTickMs, qPrintable(QString::number(clock.elapsed())));
        checkWindowFree();
        QCOMPARE(dialogs.texts(), QStringList{m_main->texts().messageString(12)});
        QVERIFY(!m_sim->receivedFrames().contains(kEndSession));
    }

    // A failed transfer says so once it has returned, and the window is free again.
    void failureIsReported() {
        test::ScriptedDialogs dialogs;
        startWith(dialogs, {silenceAtBlock(1)}, 100);
        startUpload();
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Failed));
        checkWindowFree();
        QCOMPARE(dialogs.texts(), QStringList{m_main->texts().messageString(20)});
        QTRY_COMPARE(m_sim->receivedFrames().count(kEndSession), 1);
    }

    // A close while the transfer waits asks the closing question. Yes stops the transfer at once and
    // the window closes once it has unwound, without the transfer's own message; No lets it run on.
    void closeDuringATransfer_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void closeDuringATransfer() {
        QFETCH(bool, yes);
        test::ScriptedDialogs dialogs;
        startWith(dialogs, yes ? QJsonArray{silenceAtBlock(1)} : QJsonArray{});
        dialogs.answer(yes ? Answer::Yes : Answer::No);
        if (yes) {
            LinkTiming timing = m_main->link().timing();
            timing.tickMs = kLongTickMs;
            m_main->link().setTiming(timing);
        }
        whenBlockSent(2, [this] { m_main->close(); });
        QElapsedTimer clock;
        clock.start();
        startUpload();
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(dialogs.texts(), QStringList{m_main->texts().messageString(5)});
        if (yes) {
            QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Aborted));
            QTRY_VERIFY_WITH_TIMEOUT(m_main->closing(), kPatienceMs);
            QVERIFY2(clock.elapsed() < 6 * kLongTickMs, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!m_main->isVisible());
            // The end of the session goes out once, from the close, not from the transfer.
            QTRY_COMPARE(m_sim->receivedFrames().count(kEndSession), 1);
        } else {
            QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Succeeded));
            QVERIFY(m_main->isVisible());
            QVERIFY(!m_main->closing());
            checkWindowFree();
        }
    }
};

QTEST_MAIN(TestTransferWindow)
#include "tst_transferwindow.moc"
