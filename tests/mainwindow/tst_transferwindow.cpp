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
#include "support/exchangewindow.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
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

    std::optional<test::ExchangeWindow> m_w;
    std::optional<std::optional<TransferOutcome>> m_result;  // set once runTransfer has returned

    void startWith(test::ScriptedDialogs& dialogs, const QJsonArray& faults = {}, int tickMs = 1000) {
        LinkTiming timing;
        timing.tickMs = tickMs;
        timing.blockPauseMs = 20;
        timing.endSessionPauseMs = 10;
        m_w->start(dialogs, QStringLiteral("QX824"), faults, timing,
                   [](const Model& model) { return model.SPDBlockCount > 0; });
    }

    void startUpload() {
        m_result.reset();
        QCoro::connect(m_w->main->runTransfer(
                           [](TransferContext c, TransferEvents& e) { return UploadSpeedDial(c, e); }),
                       m_w->main.get(),
                       [this](std::optional<TransferOutcome> outcome) { m_result = outcome; });
    }

    // Runs action once the n-th block has gone out, from the event loop.
    void whenBlockSent(int n, const std::function<void()>& action) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(&m_w->main->transferEvents(), &TransferEvents::progressChanged, this,
                              [this, n, connection, action](int value, int) {
                                  if (value != n) return;
                                  disconnect(*connection);
                                  QTimer::singleShot(0, m_w->main.get(), action);
                              });
    }

    // While the transfer runs the window takes no input, by being disabled; the progress box is the
    // one window that does.
    void checkWindowHeld() {
        QVERIFY(m_w->main->lineBusy());
        QVERIFY(!m_w->main->ToolBar1->isEnabled());
        QVERIFY(!m_w->main->centralWidget()->isEnabled());
        QVERIFY(!m_w->main->statusBar()->isEnabled());
        QVERIFY(!m_w->main->spbDownload->isEnabled());
        QVERIFY(m_w->main->pnlStatus->isVisible());
        QVERIFY(m_w->main->frmProcess->isVisible());
        QVERIFY(m_w->main->frmProcess->isEnabled());
        QVERIFY(m_w->main->frmProcess->spdDisconnect->isEnabled());
    }
    void checkWindowFree() {
        QVERIFY(!m_w->main->lineBusy());
        QVERIFY(m_w->main->ToolBar1->isEnabled());
        QVERIFY(m_w->main->centralWidget()->isEnabled());
        QVERIFY(m_w->main->spbDownload->isEnabled());
        QVERIFY(!m_w->main->pnlStatus->isVisible());
        QVERIFY(!m_w->main->frmProcess->isVisible());
    }

    // With PABX_SHOTS naming a folder: the window with the progress box where it stands over it.
    void saveShot(const QString& name) {
        const QString folder = qEnvironmentVariable("PABX_SHOTS");
        if (folder.isEmpty()) return;
        QPixmap shot = m_w->main->grab();
        QPainter painter(&shot);
        TfrmProcess* box = m_w->main->frmProcess;
        painter.drawPixmap(box->geometry().topLeft() - m_w->main->geometry().topLeft(), box->grab());
        painter.end();
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(name));
    }

private slots:
    void init() { m_w.emplace(); }
    // The window goes first, then the exchange, then the folder.
    void cleanup() { m_w.reset(); }

    // The upload runs through the window: held while it runs (a second transfer does not start),
    // free again after it, its data in the exchange, and no message for a success.
    void windowHeldWhileATransferRuns() {
        test::ScriptedDialogs dialogs;
        startWith(dialogs);
        const BlockEntry first = m_w->main->model().SpeedDialBlockTable[0];
        const uint8_t changed = uint8_t(~m_w->main->document().byte(first.Address));
        m_w->main->document().setByte(first.Address, changed);

        bool heldChecked = false;
        std::optional<std::optional<TransferOutcome>> second;
        whenBlockSent(2, [&] {
            checkWindowHeld();
            heldChecked = true;
            QCoro::connect(m_w->main->runTransfer([](TransferContext c, TransferEvents& e) {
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
        QCOMPARE(uint8_t(m_w->sim->memory().at(first.Address)), changed);
        QVERIFY(!m_w->sim->receivedFrames().contains(QByteArray::fromHex("01FE0500FAFF0000")));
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
            TfrmProcess* box = m_w->main->frmProcess;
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
        QCOMPARE(dialogs.texts(), QStringList{m_w->main->texts().messageString(12)});
        QVERIFY(!m_w->sim->receivedFrames().contains(kEndSession));
    }

    // A failed transfer says so once it has returned, and the window is free again.
    void failureIsReported() {
        test::ScriptedDialogs dialogs;
        startWith(dialogs, {silenceAtBlock(1)}, 100);
        startUpload();
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Failed));
        checkWindowFree();
        QCOMPARE(dialogs.texts(), QStringList{m_w->main->texts().messageString(20)});
        QTRY_COMPARE(m_w->sim->receivedFrames().count(kEndSession), 1);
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
            LinkTiming timing = m_w->main->link().timing();
            timing.tickMs = kLongTickMs;
            m_w->main->link().setTiming(timing);
        }
        whenBlockSent(2, [this] { m_w->main->close(); });
        QElapsedTimer clock;
        clock.start();
        startUpload();
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(dialogs.texts(), QStringList{m_w->main->texts().messageString(5)});
        if (yes) {
            QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Aborted));
            QTRY_VERIFY_WITH_TIMEOUT(m_w->main->closing(), kPatienceMs);
            QVERIFY2(clock.elapsed() < 6 * kLongTickMs, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!m_w->main->isVisible());
            // The end of the session goes out once, from the close, not from the transfer.
            QTRY_COMPARE(m_w->sim->receivedFrames().count(kEndSession), 1);
        } else {
            QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Succeeded));
            QVERIFY(m_w->main->isVisible());
            QVERIFY(!m_w->main->closing());
            checkWindowFree();
        }
    }
};

QTEST_MAIN(TestTransferWindow)
#include "tst_transferwindow.moc"
