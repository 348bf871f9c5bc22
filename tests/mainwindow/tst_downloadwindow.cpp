#include <QCoroTask>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <optional>

#include "link/blockdownloads.h"
#include "link/link.h"
#include "link/linkpictures.h"
#include "link/linktiming.h"
#include "link/ui/frmprocess.h"
#include "mainwindow/frmmain.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"
#include "zones/ui/systempage.h"

using namespace pabx;

namespace {

constexpr int kPatienceMs = 60000;
// A wait that the test ends by a close would last a minute by itself.
constexpr int kLongTickMs = 10000;
const QByteArray kEndSession = QByteArray::fromHex("01FE0700F8FF0000");

QImage pictureOf(const QLabel* label) {
    return label->pixmap().toImage();
}

}  // namespace

// Downloads run through the main window against a simulated exchange: the window is held while they
// run, a close stops them without touching the data, the model question is asked over the held
// window, and the lamps and link-state pictures follow the line.
class TestDownloadWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<test::SimulatedExchange> m_sim;
    std::unique_ptr<TfrmMain> m_main;
    std::optional<std::optional<TransferOutcome>> m_result;

    // The window on the shipped default data (QX824), the exchange on the model and data given.
    void startWith(test::ScriptedDialogs& dialogs, const QString& exchange, const QJsonArray& faults = {},
                   int tickMs = 1000) {
        m_sim = std::make_unique<test::SimulatedExchange>();
        m_sim->setModel(m_folder->path(QStringLiteral("define/%1.ini").arg(exchange.toLower())),
                        m_folder->path(QStringLiteral("dbf/%1.QVR").arg(exchange)));
        m_sim->useQuickTiming();
        m_sim->setSection(QStringLiteral("timing"), {{QLatin1String("idleTimeoutMs"), 60000}});
        for (const auto& f : faults) m_sim->addFault(f.toObject());
        QVERIFY2(m_sim->start(kPatienceMs), qPrintable(m_sim->errorString()));
        QVERIFY(m_sim->mapToComPort(1));
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        m_main = test::NewMainWindow();
        LinkTiming timing;
        timing.tickMs = tickMs;
        timing.downloadAllAckPauseMs = 5;
        timing.speedDialAckPauseMs = 5;
        timing.endSessionPauseMs = 10;
        m_main->link().setTiming(timing);
        m_main->show();
        QVERIFY2(
            QTest::qWaitFor([&] { return m_main->link().port().isOpen() && m_main->model().TotalBlock > 0; },
                            kPatienceMs),
            qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        dialogs.clear();
    }

    void run(QCoro::Task<std::optional<TransferOutcome>> task) {
        m_result.reset();
        QCoro::connect(std::move(task), m_main.get(),
                       [this](std::optional<TransferOutcome> outcome) { m_result = outcome; });
    }

    void checkWindowHeld() {
        QVERIFY(!m_main->ToolBar1->isEnabled());
        QVERIFY(!m_main->centralWidget()->isEnabled());
        QVERIFY(!m_main->statusBar()->isEnabled());
        QVERIFY(!m_main->spbDownload->isEnabled());
        QVERIFY(m_main->frmProcess->isVisible());
    }
    void checkWindowFree() {
        QVERIFY(m_main->ToolBar1->isEnabled());
        QVERIFY(m_main->centralWidget()->isEnabled());
        QVERIFY(m_main->spbDownload->isEnabled());
        QVERIFY(!m_main->frmProcess->isVisible());
    }

    QImage icon(LinkPicture picture) const {
        return QImage(m_folder->path(QStringLiteral("icons/") + LinkPictureFile(picture, 0)))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    bool showing(LinkPicture picture) const {
        const QImage expected = icon(picture);
        return !expected.isNull() &&
               pictureOf(m_main->imgConnStatus).convertToFormat(expected.format()) == expected &&
               pictureOf(m_main->systemPage->imgStatus).convertToFormat(expected.format()) == expected;
    }

private slots:
    void init() { m_folder = std::make_unique<test::TestProgramFolder>(); }
    void cleanup() {
        m_main.reset();
        m_sim.reset();
        m_folder.reset();
    }

    // The exchange is another model than the data: the question comes while the window is held, and
    // only Yes brings the exchange's model and system area in.
    void modelQuestionOverTheHeldWindow_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void modelQuestionOverTheHeldWindow() {
        QFETCH(bool, yes);
        test::ScriptedDialogs dialogs;
        startWith(dialogs, QStringLiteral("QX2496"));
        const QByteArray before = m_main->document().image().toByteArray();
        const uint8_t modelBefore = m_main->state().ModelCode;
        const int blocksBefore = m_main->model().TotalBlock;
        dialogs.holdQuestions(true);
        run(m_main->runSystemDownload());
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.questionHeld(), kPatienceMs);
        QCOMPARE(dialogs.texts(), QStringList{m_main->texts().messageString(28)});
        checkWindowHeld();
        dialogs.answerHeld(yes ? Answer::Yes : Answer::No);
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        checkWindowFree();
        QFile exchangeData(m_folder->path(QStringLiteral("dbf/QX2496.QVR")));
        QVERIFY(exchangeData.open(QIODevice::ReadOnly));
        const uint8_t exchangeModel = uint8_t(exchangeData.read(1).at(0));
        QVERIFY(exchangeModel != modelBefore);
        if (yes) {
            QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Succeeded));
            QCOMPARE(m_main->state().ModelCode, exchangeModel);
            QVERIFY(m_main->model().TotalBlock != blocksBefore);
            QVERIFY(m_main->document().isModified());
            return;
        }
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Declined));
        QCOMPARE(m_main->state().ModelCode, modelBefore);
        QCOMPARE(m_main->model().TotalBlock, blocksBefore);
        QCOMPARE(m_main->document().image().toByteArray(), before);
        QVERIFY(!m_main->document().isModified());
        QTRY_COMPARE(m_sim->receivedFrames().count(kEndSession), 1);
    }

    // A close confirmed while an all-data download waits stops it at once; the window closes once it
    // has unwound, and the blocks that had arrived never reach the data.
    void closeDuringADownload() {
        test::ScriptedDialogs dialogs;
        startWith(dialogs, QStringLiteral("QX824"),
                  {QJsonObject{{QStringLiteral("kind"), QStringLiteral("silence")},
                               {QStringLiteral("transfer"), QStringLiteral("downloadAll")},
                               {QStringLiteral("at"), 3},
                               {QStringLiteral("times"), -1}}},
                  kLongTickMs);
        // Data other than the exchange's, so that a block reaching them would show.
        QByteArray mine = m_main->document().image().toByteArray();
        for (int k = 1250; k < mine.size(); ++k) mine[k] = char(~uint8_t(mine[k]));
        m_main->document().replaceAll(mine);
        m_main->document().setModified(false);
        m_main->document().resetStaging();
        const Model modelBefore = m_main->model();
        dialogs.answer(Answer::Yes);
        bool held = false;
        connect(&m_main->transferEvents(), &TransferEvents::progressChanged, this, [&](int value, int) {
            if (value != 3 || held) return;
            held = true;
            checkWindowHeld();
            QTimer::singleShot(0, m_main.get(), [this] { m_main->close(); });
        });
        run(m_main->runTransfer(
            [](TransferContext c, TransferEvents& e) { return DownloadAllParameters(c, e); }));
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QVERIFY(held);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Aborted));
        QCOMPARE(dialogs.texts(), QStringList{m_main->texts().messageString(5)});
        QTRY_VERIFY_WITH_TIMEOUT(m_main->closing(), kPatienceMs);
        QVERIFY(!m_main->isVisible());
        QCOMPARE(m_main->document().image().toByteArray(), mine);
        QVERIFY(!m_main->document().isModified());
        QCOMPARE(m_main->model().TotalBlock, modelBefore.TotalBlock);
        const BlockEntry arrived = m_main->model().BlockTable[2];
        QVERIFY(m_main->document().staging().bytes(arrived.Address, arrived.Length) !=
                mine.mid(arrived.Address, arrived.Length));
        QTRY_COMPARE(m_sim->receivedFrames().count(kEndSession), 1);
    }

    // The pictures show the download while it runs and the connected line after it; the receive lamp
    // lights with the exchange's answers. A missing icon is named once per picture change and the
    // download goes on.
    void lampsAndPictures() {
        test::ScriptedDialogs dialogs;
        startWith(dialogs, QStringLiteral("QX824"));
        bool downloadingShown = false;
        bool receiveLampLit = false;
        connect(&m_main->transferEvents(), &TransferEvents::progressChanged, this, [&](int value, int) {
            if (value != 1) return;
            downloadingShown = showing(LinkPicture::Downloading);
            receiveLampLit = m_main->shpRec->isVisible() && !m_main->shpSend->isVisible();
        });
        run(m_main->runTransfer(
            [](TransferContext c, TransferEvents& e) { return DownloadSpeedDial(c, e); }));
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Succeeded));
        QVERIFY(downloadingShown);
        QVERIFY(receiveLampLit);
        QVERIFY(showing(LinkPicture::Connected));
        QVERIFY(dialogs.texts().isEmpty());

        // Without the downloading icon: the download goes on and ends well, the pictures as they were
        // until the connected one comes.
        QVERIFY(QFile::remove(
            m_folder->path(QStringLiteral("icons/") + LinkPictureFile(LinkPicture::Downloading, 0))));
        run(m_main->runTransfer(
            [](TransferContext c, TransferEvents& e) { return DownloadSpeedDial(c, e); }));
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Succeeded));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ConnectRs232Download.ico ") +
                                              m_main->texts().messageString(21)});
        QVERIFY(showing(LinkPicture::Connected));
    }
};

QTEST_MAIN(TestDownloadWindow)
#include "tst_downloadwindow.moc"
