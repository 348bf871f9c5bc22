#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "link/linktiming.h"
#include "link/ui/frmsetting.h"
#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/taskwait.h"
#include "support/testprogramfolder.h"
#include "zones/ui/systempage.h"

using namespace pabx;

namespace {
LinkTiming quickTiming() {
    LinkTiming timing;
    timing.tickMs = 10;
    timing.reopenPauseMs = 1;
    timing.portChangePauseMs = 1;
    return timing;
}

}  // namespace

// The main window's commands that open the link's dialogs, and what those dialogs change on the
// window.
class TestLinkCommands : public QObject {
    Q_OBJECT
private slots:
    // The link settings command opens the link settings over the window's own line; a speed chosen
    // there offers the firmware loader at 9600 baud only, and a port chosen there shows on the System
    // page.
    void linkSettingsCommand() {
        test::TestProgramFolder folder;
        test::ScriptedDialogs dialogs;
        auto main = test::NewMainWindow(std::make_unique<test::FakeSerialPort>());
        main->link().setTiming(quickTiming());
        main->state().SavedBaudRate = 2400;
        main->state().ComPortCaption = QStringLiteral("Port");
        bool opened = false, at9600 = false, at4800 = true;
        dialogs.onDialog([&](QDialog& dialog) {
            auto* settings = qobject_cast<TfrmSetting*>(&dialog);
            if (!settings) return int(QDialog::Rejected);
            opened = settings->parentWidget() == main.get();
            if (!test::FinishTask(
                    settings->cbSpeedClick(settings->cbSpeed->findText(QStringLiteral("9600")))))
                return int(QDialog::Rejected);
            at9600 = main->spbLoader->isEnabled();
            if (!test::FinishTask(
                    settings->cbSpeedClick(settings->cbSpeed->findText(QStringLiteral("4800")))))
                return int(QDialog::Rejected);
            at4800 = main->spbLoader->isEnabled();
            test::FinishTask(settings->spbComClick(5));
            return int(QDialog::Rejected);
        });
        main->toolButton("spbSetting")->click();
        QVERIFY(opened);
        QVERIFY(at9600);
        QVERIFY(!at4800);
        QCOMPARE(main->state().SavedBaudRate, 4800);
        QCOMPARE(main->state().ComPortNumber, 5);
        QCOMPARE(main->systemPage->lblPort->text(), QStringLiteral("Port COM5"));
        QVERIFY(dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(TestLinkCommands)
#include "tst_linkcommands.moc"
