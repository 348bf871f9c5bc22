#include <QCoroTask>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "core/helpers.h"
#include "core/inifile.h"
#include "core/savedprogpasswords.h"
#include "link/linktiming.h"
#include "mainwindow/frmmain.h"
#include "reports/reportdatabase.h"
#include "session/ui/frmcode.h"
#include "session/ui/frmget301pwd.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
const QByteArray kStart = QByteArray::fromHex("01FE0400FBFF0000");
const QByteArray kEnd = QByteArray::fromHex("01FE0700F8FF0000");

// A text that MatchProgPassword accepts for the code: the digit keys, and any key where a position
// is not compared.
QString typedFor(const std::array<uint8_t, 8>& code) {
    QString text;
    for (const uint8_t c : code) {
        switch (c) {
            case 10:
                text += QLatin1Char('0');
                break;
            case 11:
                text += QLatin1Char('*');
                break;
            case 12:
                text += QLatin1Char('#');
                break;
            case 15:
                text += QLatin1Char('_');
                break;
            case 0:
                text += QLatin1Char('d');
                break;
            case 0x5F:
                text += QLatin1Char('x');
                break;
            default:
                text += QChar(char(c + 48));
                break;
        }
    }
    return text;
}

int countOf(const QList<QByteArray>& frames, const QByteArray& frame) {
    return int(std::count(frames.begin(), frames.end(), frame));
}

// The exchange is another process: on a slow machine (two cores, the sanitizer build) its answer can
// take long. Each wait for an answer gets the program's own tick, a second, and the answer ends the
// wait at once, so a fast machine loses nothing. Where a test waits for a read to run out (no answer
// comes, or none is wanted any more), the tick is shortened just for that.
constexpr int kAnswerTickMs = 1000;
constexpr int kRunOutTickMs = 20;
// Conditions are awaited this long at most; they end as soon as they hold.
constexpr int kPatienceMs = 60000;

void shortenRunOut(Link& link) {
    LinkTiming timing = link.timing();
    timing.tickMs = kRunOutTickMs;
    link.setTiming(timing);
}
}  // namespace

// The programming-password gate of the Zone300 page against a simulated exchange of the shipped
// default model, started as the installer starts the program.
class TestPasswordGate : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<test::SimulatedExchange> m_sim;
    std::array<uint8_t, 8> m_code{};
    int m_passwordBlock = -1;
    LinkTiming m_timing;

    // Starts the exchange (with the faults given) and the program up to its running window.
    // The faults may name the password block (m_passwordBlock), known before the exchange starts.
    std::unique_ptr<TfrmMain> startWith(test::ScriptedDialogs& dialogs,
                                        const std::function<QJsonArray()>& faults = {}) {
        const QString definition = m_folder->path(QStringLiteral("define/qx824.ini"));
        const QString data = m_folder->path(QStringLiteral("dbf/QX824.QVR"));

        // Where the exchange keeps its password: the first Zone301 block of the definition.
        const IniFile model(definition);
        m_passwordBlock = model.readInteger(QStringLiteral("TransZone301"), QStringLiteral("Item001"), -1);
        const QString mapping =
            model.readString(QStringLiteral("ZoneCMDMapping"),
                             QStringLiteral("Item") + ThreeDigitText(m_passwordBlock), QString());
        const int address = GetDelimitedField(2, mapping, QStringLiteral(",")).toInt();
        QFile file(data);
        file.open(QIODevice::ReadOnly);
        const QByteArray image = file.readAll();
        for (int i = 0; i < 8; ++i) m_code[size_t(i)] = uint8_t(image[address + i]);

        m_sim = std::make_unique<test::SimulatedExchange>();
        m_sim->setModel(definition, data);
        m_sim->useQuickTiming();
        if (faults)
            for (const auto& fault : faults()) m_sim->addFault(fault.toObject());
        if (!m_sim->start(kPatienceMs)) qWarning("%s", qPrintable(m_sim->errorString()));
        m_sim->mapToComPort(1);

        auto main = test::NewMainWindow();
        main->link().setTiming(m_timing);
        main->show();  // the start-up runs once the window is shown
        if (!QTest::qWaitFor([&] { return main->link().port().isOpen(); }, kPatienceMs))
            qWarning("start-up: %s", qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        return main;
    }

    // A user's click on the Zone300 tab.
    static void clickZone300(TfrmMain& main) {
        QTabBar* tabs = main.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    }

    // Types into the confirmation dialog, one OK per entry; the read's wait after it then runs out
    // quickly.
    static std::function<int(QDialog&)> typeEntries(Link& link, QStringList entries, int* shown = nullptr) {
        return [&link, entries, shown](QDialog& dialog) {
            auto* gate = qobject_cast<TfrmGet301PWD*>(&dialog);
            if (!gate) return int(QDialog::Rejected);
            if (shown) ++*shown;
            for (const QString& entry : entries) {
                if (!gate->isVisible() && gate->result() != 0) break;
                gate->edPWD->setText(entry);
                gate->btnOK->click();
            }
            shortenRunOut(link);
            return gate->result();
        };
    }

private slots:
    void init() {
        m_timing = LinkTiming{};
        m_timing.tickMs = kAnswerTickMs;
        m_timing.endSessionPauseMs = 10;
        m_folder = std::make_unique<test::TestProgramFolder>();
        TfrmGet301PWD::ProgPwdTries() = 0;
    }
    void cleanup() {
        m_sim.reset();
        m_folder.reset();
    }

    void theUsersSwitchToZone300AsksForThePassword() {
        test::ScriptedDialogs dialogs;
        int shown = 0;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = startWith(dialogs);
        QVERIFY(main->link().port().isOpen());
        dialogs.onDialog(typeEntries(main->link(), {typedFor(m_code)}, &shown));

        // A switch made by the program runs nothing.
        main->PageControl1->setCurrentIndex(1);
        main->PageControl1->setCurrentIndex(0);
        QTest::qWait(200);
        QCOMPARE(countOf(m_sim->receivedFrames(), kStart), 0);

        // A Disconnect of an earlier transfer does not end the read before its answers.
        main->link().abort();
        clickZone300(*main);
        QTRY_COMPARE_WITH_TIMEOUT(int(main->state().ProgPwdConfirmed), 1, kPatienceMs);
        QCOMPARE(shown, 1);
        const QList<QByteArray> frames = m_sim->receivedFrames();
        QCOMPARE(countOf(frames, kStart), 1);
        QCOMPARE(
            countOf(frames, QByteArray::fromHex("01FE2100DEFF01") + QByteArray(2, char(m_passwordBlock))), 1);
        QCOMPARE(countOf(frames, kEnd), 0);

        // Confirmed: the tab runs no read again until a data file is opened.
        QTRY_VERIFY_WITH_TIMEOUT(!main->lineBusy(), kPatienceMs);
        main->PageControl1->setCurrentIndex(0);
        clickZone300(*main);
        QTest::qWait(300);
        QCOMPARE(countOf(m_sim->receivedFrames(), kStart), 1);
        QVERIFY(dialogs.shown().isEmpty());
    }

    void otherFamiliesPassWithoutADialog() {
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = startWith(dialogs, [] {
            return QJsonArray{QJsonObject{{"kind", "family"}, {"value", "Nf"}, {"times", -1}}};
        });
        int shown = 0;
        dialogs.onDialog(typeEntries(main->link(), {typedFor(m_code)}, &shown));
        QCoro::waitFor(main->ConfirmProgrammingPassword());
        QCOMPARE(shown, 0);
        QCOMPARE(int(main->state().ProgPwdConfirmed), 0);
        const QList<QByteArray> frames = m_sim->receivedFrames();
        QCOMPARE(countOf(frames, kStart), 1);
        QCOMPARE(frames.size(), 1);  // no block request after the identification
    }

    void aRememberedPasswordClosesTheDialogByItself() {
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = startWith(dialogs);
        SavedProgPasswords::Entries remembered;
        remembered[0] = QStringLiteral("99999999");
        remembered[6] = typedFor(m_code);
        QVERIFY(SavedProgPasswords::writeAll(remembered));
        dialogs.clear();
        bool typed = false;
        const QString password = typedFor(m_code);
        dialogs.onDialog([&](QDialog& dialog) {
            // Shown as the program shows it: it closes without anything typed (or, failing that, by
            // typing).
            auto& gate = static_cast<TfrmGet301PWD&>(dialog);
            QTimer::singleShot(kPatienceMs, &dialog, [&] {
                typed = true;
                gate.edPWD->setText(password);
                gate.btnOK->click();
            });
            QObject::connect(&dialog, &QDialog::finished, main.get(), [&] { shortenRunOut(main->link()); });
            return test::ScriptedDialogs::ShowForReal;
        });
        QCoro::waitFor(main->ConfirmProgrammingPassword());
        QVERIFY(!typed);
        QCOMPARE(int(main->state().ProgPwdConfirmed), 1);
        QCOMPARE(dialogs.dialogsShown(), 1);
    }

    void theEleventhWrongEntryEndsTheProgramAfterOfferingTheSave() {
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        auto main = startWith(dialogs);
        main->document().setByte(3000, 0x42);  // an edit not yet saved
        const QString saved = m_folder->path(QStringLiteral("dbf/rescued.qvr"));

        QStringList wrong;
        for (int i = 0; i < 11; ++i) wrong << QStringLiteral("0000000");
        int gates = 0;
        auto gate = typeEntries(main->link(), wrong, &gates);
        dialogs.onDialog([&](QDialog& dialog) {
            if (auto* code = qobject_cast<TfrmCode*>(&dialog)) {
                code->BitBtn2->click();  // no file password
                return code->result();
            }
            return gate(dialog);
        });
        main->texts().MessageStringText.at(60) = QStringLiteral("Save before the end?");
        dialogs.answer(Answer::Yes);  // save first
        dialogs.answerFileName(saved);
        QCoro::waitFor(main->ConfirmProgrammingPassword());

        QCOMPARE(gates, 1);
        QVERIFY(main->terminated());
        QVERIFY(!main->isVisible());
        QCOMPARE(int(main->state().ProgPwdConfirmed), 0);
        // The save offer came first, then the message, and the data were saved.
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown()[0].buttons, Buttons::YesNo);
        QCOMPARE(dialogs.shown()[0].text, QStringLiteral("Save before the end?"));
        QCOMPARE(dialogs.shown()[1].text, QStringLiteral("Incorrect Password!! Exit QVR !!"));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 72000);
        QCOMPARE(uint8_t(bytes[3000]), uint8_t(0x42));
        // No end frame, and the marker row is written as the window goes.
        main.reset();
        QTest::qWait(100);
        QCOMPARE(countOf(m_sim->receivedFrames(), kEnd), 0);
        ReportDatabase db;
        QVERIFY(db.open(m_folder->path(QStringLiteral("QVR.db"))));
        QCOMPARE(db.rows().size(), size_t(2));
    }

    void aSecondTriggerWhileAReadRunsIsIgnored() {
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        // The block request goes unanswered, so the read waits out its ticks.
        auto main = startWith(dialogs, [this] {
            return QJsonArray{QJsonObject{
                {"kind", "silence"}, {"transfer", "downloadZones"}, {"at", m_passwordBlock}, {"times", -1}}};
        });
        int shown = 0;
        dialogs.onDialog(typeEntries(main->link(), {typedFor(m_code)}, &shown));
        // Once the exchange has answered the start, the block request's wait runs out quickly; the
        // second triggers come while it waits.
        bool triggered = false;
        bool secondReturnedAtOnce = false;
        const auto answered = connect(&main->link(), &Link::chunkHandled, main.get(), [&] {
            if (triggered) return;
            triggered = true;
            shortenRunOut(main->link());
            QTimer::singleShot(2 * kRunOutTickMs, main.get(), [&] {
                QVERIFY(main->lineBusy());
                main->PageControl1->setCurrentIndex(0);
                clickZone300(*main);
                secondReturnedAtOnce = main->ConfirmProgrammingPassword().isReady();
            });
        });
        QCoro::waitFor(main->ConfirmProgrammingPassword());
        disconnect(answered);
        QVERIFY(triggered);
        QVERIFY(secondReturnedAtOnce);
        QTest::qWait(200);
        QCOMPARE(countOf(m_sim->receivedFrames(), kStart), 1);
        QCOMPARE(shown, 0);
    }
};

QTEST_MAIN(TestPasswordGate)
#include "tst_passwordgate.moc"
