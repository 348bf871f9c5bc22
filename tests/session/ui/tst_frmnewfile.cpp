/*
 * Drives the four-step new-file wizard through a Rig whose hooks record the wizard's load and
 * set-up work. Every text the wizard can show is filled with its own tag, so assertions name a
 * text by its number. shown() reduces the step groups and navigation buttons to a short pattern.
 * The tests walk through the loads, the navigation and the closing, checking which step shows,
 * which buttons are enabled and what the hooks were asked to do.
 */
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "session/session.h"
#include "session/ui/frmnewfile.h"
#include "support/fakeserialport.h"
#include "support/scripteddialogs.h"
#include "support/taskwait.h"

using namespace pabx;
using namespace pabx::test;

namespace {
struct Rig {
    Rig() {
        // The tags WF1 to WF25 and MS24 let a test tell which entry a label or message came from;
        // for example, a failed load shows MS24.
        for (int k = 1; k <= 25; ++k)
            session.texts().WizardFormText.at(size_t(k)) = QStringLiteral("WF%1").arg(k);
        session.texts().MessageStringText.at(24) = QStringLiteral("MS24");
        TfrmNewFile::Hooks hooks;
        // Each load is recorded by kind and answered from the outcomes queue in order. Once the
        // queue is empty, every further load succeeds.
        hooks.load = [this](TfrmNewFile::Load load) -> QCoro::Task<std::optional<TransferOutcome>> {
            loads.append(load);
            co_return outcomes.isEmpty() ? TransferOutcome::Succeeded : outcomes.takeFirst();
        };
        hooks.setUpData = [this] { ++setUps; };
        wizard = std::make_unique<TfrmNewFile>(session, hooks);
        // The wizard is shown so that isVisible on the step groups reflects the wizard's own
        // choice; on a hidden window all four would read false.
        wizard->show();
    }
    template <typename Task>
    void run(Task task) {
        // A QVERIFY failure here returns from run only. The failure is still recorded, but the
        // calling test goes on.
        QVERIFY(test::FinishTask(std::move(task), 5000));
    }
    // Which step group shows, and the navigation buttons' states: Cancel, Back, Next.
    QString shown() const {
        QString s;
        for (QGroupBox* g : {wizard->gpStep1, wizard->gpStep2, wizard->gpStep3, wizard->gpStep4})
            s += g->isVisible() ? QLatin1Char('#') : QLatin1Char('.');
        for (QPushButton* b : {wizard->btnCancel, wizard->btnPre, wizard->btnNext})
            s += b->isEnabled() ? QLatin1Char('E') : QLatin1Char('-');
        // For example, #...E-- means step 1 with only Cancel enabled, and ...#-E- means step 4
        // with only Back enabled.
        return s;
    }

    ScriptedDialogs dialogs;
    Session session{std::make_unique<FakeSerialPort>()};
    // Declared after session, so it is destroyed first and never outlives the session it was built
    // on.
    std::unique_ptr<TfrmNewFile> wizard;
    QList<TfrmNewFile::Load> loads;
    QList<TransferOutcome> outcomes;
    int setUps = 0;
};
}  // namespace

class TestFrmNewFile : public QObject {
    Q_OBJECT
private slots:
    // Only the first step is gated, by a system load that succeeded; a failed load, and a declined
    // model question, say so and leave the step to be tried again.
    void steps() {
        Rig rig;
        QCOMPARE(rig.shown(), QStringLiteral("#...E--"));
        QCOMPARE(rig.wizard->Memo1->toPlainText(), QStringLiteral("WF2\n\nWF3"));
        QCOMPARE(rig.wizard->btnNext->text(), QStringLiteral("WF6"));

        // Failed and Declined are each used by one click. The third click finds the queue empty
        // and succeeds, which unlocks Next.
        rig.outcomes = {TransferOutcome::Failed, TransferOutcome::Declined};
        rig.run(rig.wizard->btnLoadSysClick());
        rig.run(rig.wizard->btnLoadSysClick());
        QCOMPARE(rig.dialogs.texts(), (QStringList{QStringLiteral("MS24"), QStringLiteral("MS24")}));
        QCOMPARE(rig.shown(), QStringLiteral("#...E--"));
        QVERIFY(rig.wizard->btnLoadSys->isEnabled());
        QVERIFY(rig.wizard->isEnabled());

        rig.run(rig.wizard->btnLoadSysClick());
        QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("WF20"));
        QVERIFY(!rig.wizard->btnLoadSys->isEnabled());
        QCOMPARE(rig.shown(), QStringLiteral("#...E-E"));

        rig.wizard->btnNext->click();
        QCOMPARE(rig.shown(), QStringLiteral(".#..EEE"));
        QCOMPARE(rig.wizard->Memo1->toPlainText(), QStringLiteral("WF2\n\nWF10"));
        rig.wizard->btnNext->click();  // steps 1 and 2 can be passed without loading
        QCOMPARE(rig.shown(), QStringLiteral("..#.EEE"));
        rig.wizard->btnNext->click();
        QCOMPARE(rig.shown(), QStringLiteral("...#-E-"));
        QCOMPARE(rig.wizard->btnNext->text(), QStringLiteral("WF7"));
        rig.wizard->btnPre->click();
        QCOMPARE(rig.shown(), QStringLiteral("..#.EEE"));
        QCOMPARE(rig.wizard->btnNext->text(), QStringLiteral("WF6"));

        // At step 3 the SpeedDial load succeeds from the empty queue and becomes the fourth
        // recorded load.
        rig.run(rig.wizard->btnLoadSPDClick());
        QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("WF22"));
        QCOMPARE(rig.loads, (QList<TfrmNewFile::Load>{
                                TfrmNewFile::Load::SystemParameters, TfrmNewFile::Load::SystemParameters,
                                TfrmNewFile::Load::SystemParameters, TfrmNewFile::Load::SpeedDial}));
        rig.wizard->btnNext->click();
        QDir().mkpath(QStringLiteral("/tmp/pabx-shots"));
        rig.wizard->grab().save(QStringLiteral("/tmp/pabx-shots/frmnewfile.png"));
        rig.run(rig.wizard->btnSetupDataClick());
        QCOMPARE(rig.setUps, 1);
        QCOMPARE(rig.dialogs.texts().last(), QStringLiteral("WF23"));
        QCOMPARE(rig.wizard->result(), int(QDialog::Accepted));
        QVERIFY(!rig.wizard->isVisible());
    }

    // Only Cancel and the set-up close the wizard.
    void closing() {
        Rig rig;
        // Escape and close() are both refused while the wizard stays open. Only Cancel ends it, as
        // Rejected, and no set-up runs.
        QTest::keyClick(rig.wizard.get(), Qt::Key_Escape);
        QVERIFY(!rig.wizard->close());
        QVERIFY(rig.wizard->isVisible());
        rig.wizard->btnCancel->click();
        QVERIFY(!rig.wizard->isVisible());
        QCOMPARE(rig.wizard->result(), int(QDialog::Rejected));
        QCOMPARE(rig.setUps, 0);
    }
};

QTEST_MAIN(TestFrmNewFile)
#include "tst_frmnewfile.moc"
