#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/inifile.h"
#include "link/link.h"
#include "link/linkpictures.h"
#include "loaderrig.h"
#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/readonlyfolder.h"

using namespace pabx;
using test::LoaderRig;

namespace {
QJsonObject silence(const char* step, int times = -1) {
    return {{QLatin1String("kind"), QLatin1String("silence")},
            {QLatin1String("transfer"), QLatin1String("loader")},
            {QLatin1String("at"), QLatin1String(step)},
            {QLatin1String("times"), times}};
}

void writeSecrets(const test::TestProgramFolder& folder, const QString& guard, const QString& code) {
    IniFile startUp(folder.path(QStringLiteral("Init/StartUp.ini")));
    startUp.writeString(QStringLiteral("Loader"), QStringLiteral("Guard"), guard);
    startUp.writeString(QStringLiteral("Loader"), QStringLiteral("EraseCode"), code);
    QVERIFY(startUp.save());
}

// The loader on an in-process port that records every byte sent, with both secrets in its start-up
// file.
struct FakeLineLoader {
    test::TestProgramFolder folder;
    test::ScriptedDialogs dialogs;
    test::FakeSerialPort* port = new test::FakeSerialPort;
    Session session{std::unique_ptr<SerialPort>(port)};
    std::unique_ptr<TfrmLoader> loader;

    explicit FakeLineLoader(const FirmwareTiming& timing = LoaderRig::quickTiming()) {
        writeSecrets(folder, QStringLiteral("A55A1234"), QStringLiteral("20110628"));
        LoadMessageStrings(session.texts(), folder.path(QStringLiteral("Init/English.ini")));
        session.link().open(PortSettings{});
        loader = TfrmLoader::create(session, nullptr, timing);
        if (loader) loader->show();
    }
};
}  // namespace

// The firmware loader's dialogue, through the real window, against the simulated boot loader.
class TestFrmLoader : public QObject {
    Q_OBJECT
private slots:
    // The whole road: the image from Bin, the boot loader entered and its countdown stopped, the flash
    // found not empty and erased, the image sent, the prompt twice, run, and the exchange restarted.
    void anUpgradeWithErase() {
        LoaderRig rig;
        QVERIFY(rig.start());
        TfrmLoader& w = *rig.loader;
        QVERIFY(!w.btnTransfer->isEnabled() && !w.btnCancel->isEnabled() && !w.btnEnter->isEnabled());

        const QString path = rig.writeImage(5);
        rig.choose(path);
        QCOMPARE(rig.dialogs.fileRequests().last().folder, rig.folder.path(QStringLiteral("Bin")));
        QCOMPARE(w.edFileName->text(), QStringLiteral("image.bin"));
        QCOMPARE(w.edFileSize->text(), QStringLiteral("18048  Bytes"));
        QCOMPARE(w.statusPanel(1), QStringLiteral("image.bin"));
        QCOMPARE(w.statusPanel(0), rig.text(500));
        QVERIFY(w.btnTransfer->isEnabled());

        QVERIFY(rig.enterBootLoader());
        QVERIFY(!w.btnLoader->isEnabled() && !w.btnOpenFirm->isEnabled());
        QVERIFY(rig.runStep(w.btnEnter));
        QCOMPARE(w.statusPanel(0), rig.text(525));
        QVERIFY(w.bootSessionActive());
        QVERIFY(!w.btnEnter->isEnabled());

        rig.dialogs.answer(Answer::Yes);  // erase the flash
        QVERIFY(rig.runStep(w.btnTransfer));
        QCOMPARE(w.statusPanel(0), rig.text(529));
        // The erase command went with the code the start-up file gives: 15 bytes with its CR.
        QCOMPARE(rig.loaderCommands(),
                 (QStringList{QStringLiteral("upgrade"), QStringLiteral("erase 20110628"),
                              QStringLiteral("upgrade"), QStringLiteral("run")}));
        QCOMPARE(rig.sim.firmware(), rig.image(5).left(5 * 128));
        QCOMPARE(rig.messages(), (QStringList{rig.text(516), rig.text(520)}));
        QCOMPARE(w.edPackNum->text(), QStringLiteral("5 / 5"));
        QCOMPARE(w.edTotalError->text(), QStringLiteral("0"));
        QCOMPARE(w.cgProgress->value(), w.cgProgress->maximum());
        QVERIFY(!w.edFTime->text().isEmpty());
        QVERIFY(w.btnTransfer->isEnabled() && w.btnExit->isEnabled() && w.btnLoader->isEnabled());
        QVERIFY(!w.btnCancel->isEnabled());
        QVERIFY(w.exchangeRunning() && !w.bootSessionActive());
        QCOMPARE(w.windowTitle(), rig.text(1));

        w.grab().save(QDir::temp().filePath(QStringLiteral("frmloader.png")));

        // The exchange runs its program again: Exit closes without a question.
        rig.dialogs.clear();
        QVERIFY(rig.runStep(w.btnExit));
        QVERIFY(test::WaitUntil([&w] { return !w.isVisible(); }, 5000));
        QVERIFY(rig.messages().isEmpty());
    }

    // "Flash Not Empty" answered No: run is typed and the dialogue ends without a message of its own.
    void anEraseDeclined() {
        LoaderRig rig;
        QVERIFY(rig.start());
        TfrmLoader& w = *rig.loader;
        rig.choose(rig.writeImage(2));
        QVERIFY(rig.enterBootLoader());
        rig.dialogs.answer(Answer::No);
        QVERIFY(rig.runStep(w.btnTransfer));
        QCOMPARE(rig.loaderCommands(), (QStringList{QStringLiteral("upgrade"), QStringLiteral("run")}));
        QVERIFY(rig.sim.firmware().isEmpty());
        // The question, then the boot loader's own word that the program started.
        QVERIFY(test::WaitUntil([&rig] { return rig.messages().size() == 2; }, 5000));
        QCOMPARE(rig.messages(), (QStringList{rig.text(516), rig.text(520)}));
        QVERIFY(w.btnTransfer->isEnabled() && w.btnExit->isEnabled() && w.btnOpenFirm->isEnabled());
        QVERIFY(!w.bootSessionActive());
    }

    // Entering the boot loader and stopping its countdown, with the exchange or its boot loader
    // refusing or silent: each ends with its message (or none where nothing was asked), and the tools
    // and Exit come back.
    void enteringTheBootLoader_data() {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QJsonArray>("faults");
        QTest::addColumn<bool>("stopCountdown");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("toolsOn");
        const QJsonObject otherGuard{{QLatin1String("guard"), QLatin1String("01 02 03 04")}};
        const QJsonObject enterUnanswered{{QLatin1String("kind"), QLatin1String("silence")},
                                          {QLatin1String("transfer"), QLatin1String("enterLoader")}};
        QTest::newRow("another guard: refused")
            << otherGuard << QJsonArray{} << false << QList<int>{530} << true;
        QTest::newRow("no answer") << QJsonObject{} << QJsonArray{enterUnanswered} << false << QList<int>{530}
                                   << true;
        QTest::newRow("countdown unheard")
            << QJsonObject{} << QJsonArray{silence("countdown")} << false << QList<int>{} << false;
        QTest::newRow("no prompt for Stop countdown")
            << QJsonObject{} << QJsonArray{silence("prompt")} << true << QList<int>{518} << true;
    }
    void enteringTheBootLoader() {
        QFETCH(QJsonObject, settings);
        QFETCH(QJsonArray, faults);
        QFETCH(bool, stopCountdown);
        QFETCH(QList<int>, messages);
        QFETCH(bool, toolsOn);
        LoaderRig rig;
        QVERIFY(rig.start(settings, faults));
        TfrmLoader& w = *rig.loader;
        if (stopCountdown) {
            QVERIFY(rig.enterBootLoader());
            QVERIFY(rig.runStep(w.btnEnter));
        } else {
            QVERIFY(rig.runStep(w.btnLoader));
        }
        QStringList expected;
        for (int key : messages) expected << rig.text(key);
        QCOMPARE(rig.messages(), expected);
        QCOMPARE(w.btnLoader->isEnabled(), toolsOn);
        QCOMPARE(w.btnOpenFirm->isEnabled(), toolsOn);
        // Exit is always there: a boot loader that never speaks cannot hold the window open.
        QVERIFY(w.btnExit->isEnabled());
    }

    // The image went in whole, but run finds no program: the dialogue says so, never "restarted".
    void anApplicationMissingAfterRun() {
        LoaderRig rig;
        QVERIFY(rig.start({{QLatin1String("flashEmpty"), true}, {QLatin1String("imageRuns"), false}}));
        TfrmLoader& w = *rig.loader;
        rig.choose(rig.writeImage(3));
        QVERIFY(rig.enterBootLoader());
        QVERIFY(rig.runStep(w.btnTransfer));
        QCOMPARE(rig.sim.firmware(), rig.image(3).left(3 * 128));
        QCOMPARE(w.statusPanel(0), rig.text(530));
        QCOMPARE(rig.messages(), QStringList{rig.text(519)});
        QVERIFY(w.btnTransfer->isEnabled() && w.btnExit->isEnabled());
        QVERIFY(!w.bootSessionActive());
    }

    // A Disconnect of an earlier dialogue (the progress box, the link settings, the modem status box)
    // is over before a step begins: each step waits for the boot loader and pauses between the
    // characters it types as it would without it.
    void anEarlierDisconnectDoesNotCutAStepShort() {
        LoaderRig rig;
        QVERIFY(rig.start({{QLatin1String("flashEmpty"), true}}));
        TfrmLoader& w = *rig.loader;
        Link& link = rig.session->link();
        rig.choose(rig.writeImage(3));

        link.abort();
        QVERIFY(rig.enterBootLoader());
        QVERIFY(rig.messages().isEmpty());
        link.abort();
        QVERIFY(rig.runStep(w.btnEnter));
        QCOMPARE(w.statusPanel(0), rig.text(525));
        link.abort();
        QVERIFY(rig.runStep(w.btnTransfer));
        QCOMPARE(w.statusPanel(0), rig.text(529));
        QCOMPARE(rig.loaderCommands(), (QStringList{QStringLiteral("upgrade"), QStringLiteral("run")}));
        QCOMPARE(rig.sim.firmware(), rig.image(3).left(3 * 128));
        QVERIFY(test::WaitUntil([&rig] { return !rig.messages().isEmpty(); }, 5000));
        QCOMPARE(rig.messages(), QStringList{rig.text(520)});
    }

    // The same for the pauses between the characters of a command: run, typed on leaving while the
    // boot loader counts down, goes out one character at a time, each after its pause.
    void anEarlierDisconnectKeepsThePausesOfTyping() {
        FirmwareTiming timing = LoaderRig::quickTiming();
        timing.typePauseMs = 100;
        FakeLineLoader line(timing);
        QVERIFY(line.loader);
        TfrmLoader& w = *line.loader;
        line.port->deliver(QByteArrayLiteral("Booting in 5 secs, press 'esc' to exit..."));
        QVERIFY(test::WaitUntil([&w] { return !w.exchangeRunning(); }, 5000));

        line.session.link().abort();
        line.dialogs.answer(Answer::Yes);
        QElapsedTimer clock;
        clock.start();
        w.btnExit->click();
        QVERIFY(test::WaitUntil([&w] { return !w.stepRunning(); }, 5000));
        QCOMPARE(line.port->sent(), (QList<QByteArray>{"r", "u", "n", "\r"}));
        QVERIFY2(clock.elapsed() >= 4 * timing.typePauseMs, qPrintable(QString::number(clock.elapsed())));
    }

    // No prompt after the escape: LOADER 518, nothing typed, and the dialog usable again.
    void noPrompt() {
        LoaderRig rig;
        QVERIFY(rig.start({}, {silence("prompt")}));
        TfrmLoader& w = *rig.loader;
        rig.choose(rig.writeImage(2));
        QVERIFY(rig.enterBootLoader());
        QVERIFY(rig.runStep(w.btnTransfer));
        QCOMPARE(rig.messages(), QStringList{rig.text(518)});
        QVERIFY(rig.loaderCommands().isEmpty());
        QVERIFY(w.btnTransfer->isEnabled() && w.btnExit->isEnabled() && w.btnLoader->isEnabled());
        QVERIFY(!w.bootSessionActive());
    }

    // The close box and Esc do nothing before Exit; Exit while the exchange sits in its boot loader
    // asks whether to start the exchange's program, and Yes types run.
    void onlyExitCloses() {
        LoaderRig rig;
        QVERIFY(rig.start());
        TfrmLoader& w = *rig.loader;
        QVERIFY(rig.enterBootLoader());
        QVERIFY(rig.runStep(w.btnEnter));
        QVERIFY(!w.exchangeRunning());
        w.close();
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::qWait(50);
        QVERIFY(w.isVisible());

        rig.dialogs.answer(Answer::Yes);
        QVERIFY(rig.runStep(w.btnExit));
        QVERIFY(test::WaitUntil([&w] { return !w.isVisible(); }, 5000));
        QCOMPARE(rig.dialogs.shown().first().text, rig.text(36) + QStringLiteral("\n\n") + rig.text(37) +
                                                       QStringLiteral("\n\n") + rig.text(38));
        QVERIFY(test::WaitUntil([&rig] { return !rig.loaderCommands().isEmpty(); }, 5000));
        QCOMPARE(rig.loaderCommands(), QStringList{QStringLiteral("run")});
    }

    // An image that cannot be sent is refused before anything goes to the exchange: one too short is
    // refused as it is chosen (an image chosen before stays), and every unusable one again before the
    // exchange is sent into its boot loader and before the transfer.
    void unusableImagesAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("reason");
        QTest::newRow("empty, chosen") << "empty"
                                       << "choose" << 534;
        QTest::newRow("17,408 bytes, chosen") << "top"
                                              << "choose" << 534;
        QTest::newRow("cut to 17,408 bytes since chosen, at Loader") << "cut"
                                                                     << "loader" << 534;
        QTest::newRow("gone since chosen, at Loader") << "gone"
                                                      << "loader" << 511;
        QTest::newRow("cut to 17,408 bytes since chosen, at Transfer") << "cut"
                                                                       << "transfer" << 534;
        QTest::newRow("a folder, at Transfer") << "folder"
                                               << "transfer" << 511;
        QTest::newRow("gone since chosen, at Transfer") << "gone"
                                                        << "transfer" << 511;
        QTest::newRow("unreadable, at Transfer") << "unreadable"
                                                 << "transfer" << 511;
    }
    void unusableImagesAreRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, at);
        QFETCH(int, reason);
        FakeLineLoader line;
        QVERIFY(line.loader);
        const test::TestProgramFolder& folder = line.folder;
        test::ScriptedDialogs& dialogs = line.dialogs;
        Session& session = line.session;
        TfrmLoader* loader = line.loader.get();

        const QString good = folder.write(QStringLiteral("Bin/good.bin"), QByteArray(17409, 'g'));
        if (at == QLatin1String("choose")) {
            dialogs.answerFileName(good);
            loader->btnOpenFirm->click();
        }
        QString path = folder.path(QStringLiteral("Bin/image.bin"));
        std::unique_ptr<test::UnreadableFile> locked;
        if (kind == QLatin1String("empty")) folder.write(QStringLiteral("Bin/image.bin"), {});
        if (kind == QLatin1String("top"))
            folder.write(QStringLiteral("Bin/image.bin"), QByteArray(17408, 'x'));
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
        if (kind == QLatin1String("cut") || kind == QLatin1String("gone") ||
            kind == QLatin1String("unreadable"))
            folder.write(QStringLiteral("Bin/image.bin"), QByteArray(20000, 'x'));
        dialogs.answerFileName(path);
        loader->btnOpenFirm->click();
        if (kind == QLatin1String("cut"))
            folder.write(QStringLiteral("Bin/image.bin"), QByteArray(17408, 'x'));
        if (kind == QLatin1String("gone")) QVERIFY(QFile::remove(path));
        if (kind == QLatin1String("unreadable")) {
            locked = std::make_unique<test::UnreadableFile>(path);
            if (!locked->enforced()) QSKIP("this system lets the test read any file");
        }
        const auto& t = session.texts().LoaderText;
        const QString refusal =
            t[44 + 510 - 500] + QLatin1Char(' ') + path + QLatin1Char(' ') + t[size_t(44 + reason - 500)];

        if (at == QLatin1String("choose")) {
            // Refused at once; the image chosen before is still the one in force.
            QCOMPARE(dialogs.texts(), QStringList{refusal});
            QCOMPARE(session.loader().FirmwarePath, good);
            QCOMPARE(session.loader().FirmwareSize, 17409);
            QCOMPARE(loader->edFileName->text(), QStringLiteral("good.bin"));
            QCOMPARE(loader->statusPanel(1), QStringLiteral("good.bin"));
            QCOMPARE(loader->statusPanel(0), t[44 + 500 - 500]);
        } else {
            QAbstractButton* button = at == QLatin1String("loader")
                                          ? static_cast<QAbstractButton*>(loader->btnLoader)
                                          : static_cast<QAbstractButton*>(loader->btnTransfer);
            QVERIFY(button->isEnabled());
            button->click();
            QVERIFY(test::WaitUntil([&] { return !loader->stepRunning(); }, 10000));
            QCOMPARE(dialogs.texts(), QStringList{refusal});
        }
        QVERIFY(line.port->sent().isEmpty());
        QVERIFY(loader->btnTransfer->isEnabled() && loader->btnExit->isEnabled());
        QVERIFY(loader->btnLoader->isEnabled() && loader->btnOpenFirm->isEnabled());
    }

    // Without the boot loader's guard bytes and erase code the loader explains and does not open.
    void theLoaderNeedsBothSecrets_data() {
        QTest::addColumn<QString>("guard");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("opens");
        QTest::newRow("both") << "A5 5A 12 34"
                              << "20110628" << true;
        QTest::newRow("no guard") << ""
                                  << "20110628" << false;
        QTest::newRow("no erase code") << "A5 5A 12 34"
                                       << "" << false;
        QTest::newRow("three guard bytes") << "A5 5A 12"
                                           << "20110628" << false;
        QTest::newRow("a short code") << "A55A1234"
                                      << "2011062" << false;
        QTest::newRow("a code with letters") << "A55A1234"
                                             << "2011062x" << false;
    }
    void theLoaderNeedsBothSecrets() {
        QFETCH(QString, guard);
        QFETCH(QString, code);
        QFETCH(bool, opens);
        test::TestProgramFolder folder;
        writeSecrets(folder, guard, code);
        test::ScriptedDialogs dialogs;
        Session session{std::make_unique<test::FakeSerialPort>()};
        LoadMessageStrings(session.texts(), folder.path(QStringLiteral("Init/English.ini")));
        const auto loader = TfrmLoader::create(session);
        QCOMPARE(bool(loader), opens);
        QCOMPARE(dialogs.texts(), opens ? QStringList{} : QStringList{session.texts().LoaderText[44 + 35]});
    }

    // The main window's loader button opens the loader modally, with the loader mode on meanwhile.
    void theMainWindowOpensTheLoader() {
        test::TestProgramFolder folder;
        writeSecrets(folder, QStringLiteral("A55A1234"), QStringLiteral("20110628"));
        test::ScriptedDialogs dialogs;
        auto main = test::NewMainWindow(std::make_unique<test::FakeSerialPort>());
        bool loaderShown = false;
        bool modeDuring = false;
        QImage shownWhileSending;
        dialogs.onDialog([&](QDialog& dialog) {
            auto* loader = qobject_cast<TfrmLoader*>(&dialog);
            loaderShown = loader != nullptr;
            modeDuring = main->session().loader().LoaderMode;
            // The window's link-state picture follows the loader's.
            if (loader) emit loader->pictureChanged(LinkPicture::Uploading);
            shownWhileSending = main->imgConnStatus->pixmap().toImage();
            return 0;
        });
        main->spbLoaderClick();
        QVERIFY(loaderShown);
        QVERIFY(modeDuring);
        QVERIFY(!main->session().loader().LoaderMode);
        const QImage uploading(
            folder.path(QStringLiteral("icons/") + LinkPictureFile(LinkPicture::Uploading, 0)));
        QVERIFY(!uploading.isNull());
        QCOMPARE(shownWhileSending.convertToFormat(QImage::Format_ARGB32),
                 uploading.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestFrmLoader)
#include "tst_frmloader.moc"
