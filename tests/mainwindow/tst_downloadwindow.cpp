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
#include "support/exchangewindow.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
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

    std::optional<test::ExchangeWindow> m_w;
    std::optional<std::optional<TransferOutcome>> m_result;

    // The window on the shipped default data (QX824), the exchange on the model and data given.
    void startWith(test::ScriptedDialogs& dialogs, const QString& exchange, const QJsonArray& faults = {},
                   int tickMs = 1000) {
        LinkTiming timing;
        timing.tickMs = tickMs;
        timing.downloadAllAckPauseMs = 5;
        timing.speedDialAckPauseMs = 5;
        timing.endSessionPauseMs = 10;
        m_w->start(dialogs, exchange, faults, timing,
                   [](const Model& model) { return model.TotalBlock > 0; });
    }

    void run(QCoro::Task<std::optional<TransferOutcome>> task) {
        m_result.reset();
        QCoro::connect(std::move(task), m_w->main.get(),
                       [this](std::optional<TransferOutcome> outcome) { m_result = outcome; });
    }

    void checkWindowHeld() {
        QVERIFY(!m_w->main->ToolBar1->isEnabled());
        QVERIFY(!m_w->main->centralWidget()->isEnabled());
        QVERIFY(!m_w->main->statusBar()->isEnabled());
        QVERIFY(!m_w->main->spbDownload->isEnabled());
        QVERIFY(m_w->main->frmProcess->isVisible());
    }
    void checkWindowFree() {
        QVERIFY(m_w->main->ToolBar1->isEnabled());
        QVERIFY(m_w->main->centralWidget()->isEnabled());
        QVERIFY(m_w->main->spbDownload->isEnabled());
        QVERIFY(!m_w->main->frmProcess->isVisible());
    }

    QImage icon(LinkPicture picture) const {
        return QImage(m_w->folder.path(QStringLiteral("icons/") + LinkPictureFile(picture, 0)))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    bool showing(LinkPicture picture) const {
        const QImage expected = icon(picture);
        return !expected.isNull() &&
               pictureOf(m_w->main->imgConnStatus).convertToFormat(expected.format()) == expected &&
               pictureOf(m_w->main->systemPage->imgStatus).convertToFormat(expected.format()) == expected;
    }

private slots:
    void init() { m_w.emplace(); }
    // The window goes first, then the exchange, then the folder.
    void cleanup() { m_w.reset(); }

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
        const QByteArray before = m_w->main->document().image().toByteArray();
        const uint8_t modelBefore = m_w->main->state().ModelCode;
        const int blocksBefore = m_w->main->model().TotalBlock;
        dialogs.holdQuestions(true);
        run(m_w->main->runSystemDownload());
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.questionHeld(), kPatienceMs);
        QCOMPARE(dialogs.texts(), QStringList{m_w->main->texts().messageString(28)});
        checkWindowHeld();
        dialogs.answerHeld(yes ? Answer::Yes : Answer::No);
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        checkWindowFree();
        QFile exchangeData(m_w->folder.path(QStringLiteral("dbf/QX2496.QVR")));
        QVERIFY(exchangeData.open(QIODevice::ReadOnly));
        const uint8_t exchangeModel = uint8_t(exchangeData.read(1).at(0));
        QVERIFY(exchangeModel != modelBefore);
        if (yes) {
            QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Succeeded));
            QCOMPARE(m_w->main->state().ModelCode, exchangeModel);
            QVERIFY(m_w->main->model().TotalBlock != blocksBefore);
            QVERIFY(m_w->main->document().isModified());
            return;
        }
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Declined));
        QCOMPARE(m_w->main->state().ModelCode, modelBefore);
        QCOMPARE(m_w->main->model().TotalBlock, blocksBefore);
        QCOMPARE(m_w->main->document().image().toByteArray(), before);
        QVERIFY(!m_w->main->document().isModified());
        QTRY_COMPARE(m_w->sim->receivedFrames().count(kEndSession), 1);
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
        QByteArray mine = m_w->main->document().image().toByteArray();
        for (int k = 1250; k < mine.size(); ++k) mine[k] = char(~uint8_t(mine[k]));
        m_w->main->document().replaceAll(mine);
        m_w->main->document().setModified(false);
        m_w->main->document().resetStaging();
        const Model modelBefore = m_w->main->model();
        dialogs.answer(Answer::Yes);
        bool held = false;
        connect(&m_w->main->transferEvents(), &TransferEvents::progressChanged, this, [&](int value, int) {
            if (value != 3 || held) return;
            held = true;
            checkWindowHeld();
            QTimer::singleShot(0, m_w->main.get(), [this] { m_w->main->close(); });
        });
        run(m_w->main->runTransfer(
            [](TransferContext c, TransferEvents& e) { return DownloadAllParameters(c, e); }));
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QVERIFY(held);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Aborted));
        QCOMPARE(dialogs.texts(), QStringList{m_w->main->texts().messageString(5)});
        QTRY_VERIFY_WITH_TIMEOUT(m_w->main->closing(), kPatienceMs);
        QVERIFY(!m_w->main->isVisible());
        QCOMPARE(m_w->main->document().image().toByteArray(), mine);
        QVERIFY(!m_w->main->document().isModified());
        QCOMPARE(m_w->main->model().TotalBlock, modelBefore.TotalBlock);
        const BlockEntry arrived = m_w->main->model().BlockTable[2];
        QVERIFY(m_w->main->document().staging().bytes(arrived.Address, arrived.Length) !=
                mine.mid(arrived.Address, arrived.Length));
        QTRY_COMPARE(m_w->sim->receivedFrames().count(kEndSession), 1);
    }

    // The pictures show the download while it runs and the connected line after it; the receive lamp
    // lights with the exchange's answers. A missing icon is named once per picture change and the
    // download goes on.
    void lampsAndPictures() {
        test::ScriptedDialogs dialogs;
        startWith(dialogs, QStringLiteral("QX824"));
        bool downloadingShown = false;
        bool receiveLampLit = false;
        connect(&m_w->main->transferEvents(), &TransferEvents::progressChanged, this, [&](int value, int) {
            if (value != 1) return;
            downloadingShown = showing(LinkPicture::Downloading);
            receiveLampLit = m_w->main->shpRec->isVisible() && !m_w->main->shpSend->isVisible();
        });
        run(m_w->main->runTransfer(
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
            m_w->folder.path(QStringLiteral("icons/") + LinkPictureFile(LinkPicture::Downloading, 0))));
        run(m_w->main->runTransfer(
            [](TransferContext c, TransferEvents& e) { return DownloadSpeedDial(c, e); }));
        QTRY_VERIFY_WITH_TIMEOUT(m_result.has_value(), kPatienceMs);
        QCOMPARE(*m_result, std::optional<TransferOutcome>(TransferOutcome::Succeeded));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ConnectRs232Download.ico ") +
                                              m_w->main->texts().messageString(21)});
        QVERIFY(showing(LinkPicture::Connected));
    }
};

QTEST_MAIN(TestDownloadWindow)
#include "tst_downloadwindow.moc"
