#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <optional>

#include "core/inifile.h"
#include "link/link.h"
#include "link/linktiming.h"
#include "link/ui/frmloader.h"
#include "link/ui/frmprocess.h"
#include "mainwindow/frmmain.h"
#include "session/ui/frmnewfile.h"
#include "session/ui/frmupload.h"
#include "support/exchangewindow.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
#include "support/userinput.h"

using namespace pabx;
using test::ClickThroughWindow;
using test::CloseRequest;
using test::KeyThroughWindow;

namespace {

constexpr int kPatienceMs = 60000;
// The exchange falls silent in the middle of the transfer; left alone, the program would wait this
// long per try, so a transfer that ends early was stopped.
constexpr int kLongTickMs = 10000;

const QByteArray kEndSession = QByteArray::fromHex("01FE0700F8FF0000");

QJsonObject silenceIn(const char* transfer, int at) {
    return {{QStringLiteral("kind"), QStringLiteral("silence")},
            {QStringLiteral("transfer"), QLatin1String(transfer)},
            {QStringLiteral("at"), at},
            {QStringLiteral("times"), -1}};
}

// How the user asks a running transfer to stop.
enum class Stop { ProgressButton, ProgressEscape, ProgressCloseBox, DialogEscape, DialogCloseBox };

}  // namespace

// Transfers started from the transfer dialog and the new-file wizard, driven as a user drives them:
// every click, key and close request goes through the window system, so Qt's modality and the
// windows' enabled state decide where it lands.
class TestLineDialogs : public QObject {
    Q_OBJECT

    std::optional<test::ExchangeWindow> m_w;
    std::optional<test::ScriptedDialogs> m_dialogs;
    QPointer<TfrmUpload> m_upload;
    QPointer<TfrmNewFile> m_wizard;
    QPointer<TfrmLoader> m_loader;

    TfrmMain& main() { return *m_w->main; }

    void startWith(const QJsonArray& faults) {
        LinkTiming timing;
        timing.tickMs = kLongTickMs;
        timing.blockPauseMs = 5;
        timing.endSessionPauseMs = 10;
        m_w->start(*m_dialogs, QStringLiteral("QX824"), faults, timing,
                   [](const Model& model) { return model.SPDBlockCount > 0; });
        main().state().ProgPwdConfirmed = true;
        // The two dialogs are shown for real, as the program shows them.
        m_dialogs->onDialog([this](QDialog& dialog) {
            if (auto* upload = qobject_cast<TfrmUpload*>(&dialog)) m_upload = upload;
            if (auto* wizard = qobject_cast<TfrmNewFile*>(&dialog)) m_wizard = wizard;
            if (auto* loader = qobject_cast<TfrmLoader*>(&dialog)) m_loader = loader;
            return test::ScriptedDialogs::ShowForReal;
        });
    }

    // Runs action from the event loop once the transfer has reported progress n.
    void whenProgress(int n, const std::function<void()>& action) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(&main().transferEvents(), &TransferEvents::progressChanged, this,
                              [this, n, connection, action](int value, int) {
                                  if (value < n) return;
                                  disconnect(*connection);
                                  QTimer::singleShot(0, m_w->main.get(), action);
                              });
    }

    // The transfer dialog open over the window, by the transfer button.
    void openTransferDialog() {
        ClickThroughWindow(main().spbDownload);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_upload && m_upload->isVisible() && m_upload->isEnabled() && !main().lineBusy(), kPatienceMs);
        m_dialogs->clear();
    }

    // With PABX_SHOTS naming a folder: the screen as it stands (under a real display server).
    static void saveShot(const QString& name) {
        const QString folder = qEnvironmentVariable("PABX_SHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
    }

    void stopBy(Stop way, QDialog* dialog) {
        TfrmProcess* box = main().frmProcess;
        QVERIFY(box->isVisible());
        switch (way) {
            case Stop::ProgressButton:
                ClickThroughWindow(box->spdDisconnect);
                break;
            case Stop::ProgressEscape:
                KeyThroughWindow(box, Qt::Key_Escape);
                break;
            case Stop::ProgressCloseBox:
                CloseRequest(box);
                break;
            case Stop::DialogEscape:
                KeyThroughWindow(dialog, Qt::Key_Escape);
                break;
            case Stop::DialogCloseBox:
                CloseRequest(dialog);
                break;
        }
        // The dialog does not go, and the box stays while the transfer unwinds.
        QVERIFY(dialog->isVisible());
        QVERIFY(box->isVisible() || !main().transferRunning());
    }

    static void addStops() {
        QTest::addColumn<Stop>("way");
        QTest::newRow("progress box's Disconnect") << Stop::ProgressButton;
        QTest::newRow("Esc on the progress box") << Stop::ProgressEscape;
        QTest::newRow("progress box's close box") << Stop::ProgressCloseBox;
        QTest::newRow("Esc on the dialog") << Stop::DialogEscape;
        QTest::newRow("dialog's close box") << Stop::DialogCloseBox;
    }

private slots:
    void init() {
        m_dialogs.emplace();
        m_w.emplace();
    }
    void cleanup() {
        m_w.reset();
        m_dialogs.reset();
    }

    // An All Data download from the transfer dialog stops when the user asks, whichever of the ways
    // he takes: it ends as aborted, the data and their state stay as they were, and the dialog stays
    // open, usable again, until he closes it.
    void downloadFromTheDialogStops_data() { addStops(); }
    void downloadFromTheDialogStops() {
        QFETCH(Stop, way);
        startWith({silenceIn("downloadAll", 12)});
        openTransferDialog();
        ClickThroughWindow(m_upload->chkAll);
        QVERIFY(m_upload->chkAll->isChecked());
        const QByteArray before = main().document().image().bytes(0, 72000);
        const bool modifiedBefore = main().document().isModified();

        bool stopped = false;
        whenProgress(3, [&] {
            // Nothing but the progress box and the close boxes takes input meanwhile.
            QVERIFY(!main().ToolBar1->isEnabled());
            QVERIFY(!main().centralWidget()->isEnabled());
            QVERIFY(!m_upload->isEnabled());
            if (way == Stop::ProgressButton) saveShot(QStringLiteral("transfer-dialog-download.png"));
            stopBy(way, m_upload);
            stopped = true;
        });
        ClickThroughWindow(m_upload->spbDownload);
        QTRY_VERIFY_WITH_TIMEOUT(stopped && !main().transferRunning() && !main().lineBusy(), kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->texts(), QStringList{main().texts().messageString(12)},
                                  kLongTickMs);
        QCOMPARE(main().document().image().bytes(0, 72000), before);
        QCOMPARE(main().document().isModified(), modifiedBefore);
        QVERIFY(!main().frmProcess->isVisible());
        QVERIFY(m_upload && m_upload->isVisible() && m_upload->isEnabled());
        // The window stays held while the dialog is open; the dialog's close box closes it now.
        QVERIFY(!main().ToolBar1->isEnabled());
        CloseRequest(m_upload);
        QTRY_VERIFY(!m_upload);
        QVERIFY(main().ToolBar1->isEnabled());
        QVERIFY(main().spbDownload->isEnabled());
    }

    // The same from the new-file wizard's first step, the system download.
    void wizardLoadStops_data() { addStops(); }
    void wizardLoadStops() {
        QFETCH(Stop, way);
        startWith({silenceIn("system", 3)});
        ClickThroughWindow(main().spbNew);
        QTRY_VERIFY_WITH_TIMEOUT(m_wizard && m_wizard->isVisible() && !main().lineBusy(), kPatienceMs);
        m_dialogs->clear();
        const QByteArray before = main().document().image().bytes(0, 72000);

        bool stopped = false;
        whenProgress(1, [&] {
            stopBy(way, m_wizard);
            stopped = true;
        });
        ClickThroughWindow(m_wizard->btnLoadSys);
        QTRY_VERIFY_WITH_TIMEOUT(stopped && !main().transferRunning() && !main().lineBusy(), kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialogs->texts().contains(main().texts().messageString(24)), kLongTickMs);
        QVERIFY(!m_wizard->SysLoaded);
        QVERIFY(m_wizard->isVisible() && m_wizard->isEnabled());
        QCOMPARE(main().document().image().bytes(0, 72000), before);
        ClickThroughWindow(m_wizard->btnCancel);
        QTRY_VERIFY(!m_wizard);
        QVERIFY(main().ToolBar1->isEnabled());
    }

    // The window's close box during a download from the dialog asks the closing question. Yes stops
    // the download and the program closes once it has unwound, the end of the session sent once; No
    // lets the download run on to its end, the pages showing the new data.
    void closeDuringADialogDownload_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void closeDuringADialogDownload() {
        QFETCH(bool, yes);
        startWith(yes ? QJsonArray{silenceIn("downloadAll", 12)} : QJsonArray{});
        openTransferDialog();
        ClickThroughWindow(m_upload->chkAll);
        m_dialogs->answer(yes ? Answer::Yes : Answer::No);
        whenProgress(3, [this] { CloseRequest(m_w->main.get()); });
        ClickThroughWindow(m_upload->spbDownload);
        QTRY_VERIFY_WITH_TIMEOUT(!main().transferRunning() && !main().lineBusy(), kPatienceMs);
        QVERIFY(!m_dialogs->texts().isEmpty());
        QCOMPARE(m_dialogs->texts().first(), main().texts().messageString(5));
        if (yes) {
            QTRY_VERIFY_WITH_TIMEOUT(main().closing(), kPatienceMs);
            QVERIFY(!main().isVisible());
            QVERIFY(!m_upload || !m_upload->isVisible());
            QTRY_COMPARE(m_w->sim->receivedFrames().count(kEndSession), 1);
        } else {
            QVERIFY(!main().closing());
            QVERIFY(main().isVisible());
            QVERIFY(main().document().isModified());
            QVERIFY(m_upload && m_upload->isVisible());
        }
    }

    // The window's close box while a step of the firmware loader waits for the exchange asks the
    // closing question; Yes stops the step and the program closes once it has unwound.
    void closeDuringALoaderStep() {
        startWith({QJsonObject{{QLatin1String("kind"), QLatin1String("silence")},
                               {QLatin1String("transfer"), QLatin1String("enterLoader")}}});
        IniFile startUp(m_w->folder.path(QStringLiteral("Init/StartUp.ini")));
        startUp.writeString(QStringLiteral("Loader"), QStringLiteral("Guard"), QStringLiteral("A55A1234"));
        startUp.writeString(QStringLiteral("Loader"), QStringLiteral("EraseCode"),
                            QStringLiteral("20110628"));
        QVERIFY(startUp.save());
        main().spbLoaderClick();
        QTRY_VERIFY_WITH_TIMEOUT(m_loader && m_loader->isVisible(), kPatienceMs);
        m_dialogs->answer(Answer::Yes);  // the closing question
        ClickThroughWindow(m_loader->btnLoader);
        QTRY_VERIFY_WITH_TIMEOUT(main().lineBusy(), kPatienceMs);
        QVERIFY(!main().ToolBar1->isEnabled());
        CloseRequest(m_w->main.get());
        QTRY_VERIFY_WITH_TIMEOUT(main().closing(), kPatienceMs);
        QCOMPARE(m_dialogs->texts().first(), main().texts().messageString(5));
        QVERIFY(!m_loader || !m_loader->isVisible());
        QVERIFY(!main().session().loader().LoaderMode);
        QTRY_COMPARE(m_w->sim->receivedFrames().count(kEndSession), 1);
    }
};

QTEST_MAIN(TestLineDialogs)
#include "tst_linedialogs.moc"
