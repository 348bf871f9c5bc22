#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "link/linktiming.h"
#include "mainwindow/frmmain.h"
#include "session/ui/frmnewfile.h"
#include "session/ui/frmupload.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
#include "support/smallmodel.h"
#include "support/taskwait.h"
#include "support/testprogramfolder.h"
#include "support/transferdialog.h"

using namespace pabx;
using namespace pabx::test;

namespace {

LinkTiming quickTiming() {
    LinkTiming t;
    t.tickMs = 250;
    t.downloadAllAckPauseMs = 5;
    t.speedDialAckPauseMs = 5;
    return t;
}

// A simulated exchange on a small model of the test's own.
struct Exchange {
    SmallModel model;
    SimulatedExchange sim;
    bool start(const QString& root, const QByteArray& image = {}, const QJsonArray& faults = {}) {
        if (!model.write(root)) return false;
        QString data = model.dataPath;
        if (!image.isEmpty()) {
            data = root + QStringLiteral("/other.qvr");
            QFile file(data);
            if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) return false;
        }
        sim.setModel(model.definitionPath, data);
        sim.useQuickTiming();
        for (const QJsonValue& fault : faults) sim.addFault(fault.toObject());
        return sim.start();
    }
};

// The program's main window, with the model list of the start-up file naming the small model, on the
// serial line to an exchange mapped as COM1.
struct Program {
    TestProgramFolder folder{false};
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> main;

    bool start(const SmallModel& model) {
        folder.write(QStringLiteral("Init/StartUp.ini"),
                     QByteArray::number(model.model).prepend("[PABXVersion]\n") + "=" +
                         model.name.toLatin1() + ",Small,\n");
        main = NewMainWindow();
        main->link().setTiming(quickTiming());
        // The programming password has been confirmed; its read is tested on its own.
        main->state().ProgPwdConfirmed = true;
        return true;
    }
    bool connectTo(SimulatedExchange& sim) { return sim.mapToComPort(1) && main->openPort(9600); }

    // The transfer command, the transfer dialog worked by use while it is open.
    bool transfer(const std::function<void(TfrmUpload&)>& use) {
        return RunTransferDialog(*main, dialogs, use);
    }
    QByteArray image() const { return main->session().document().image().bytes(0, 72000); }
};

// The bytes of the blocks an all-data download brings: every block of the table but its last.
QByteArray allDataRange(const SmallModel& model, const QByteArray& image) {
    QByteArray bytes;
    for (qsizetype k = 0; k + 1 < model.blocks.size(); ++k)
        bytes += image.mid(model.blocks.at(k).address, model.blocks.at(k).length);
    return bytes;
}

QByteArray speedDialRange(const SmallModel& model, const QByteArray& image) {
    QByteArray bytes;
    for (const SmallModel::Range& block : model.speedDialBlocks)
        bytes += image.mid(block.address, block.length);
    return bytes;
}

}  // namespace

// The transfer command and New against simulated exchanges, through the real windows.
class TestTransferEntry : public QObject {
    Q_OBJECT
private slots:
    // All data down from one exchange and up to another, whose memory then equals the first's.
    void allDataDownThenUpToASecondExchange() {
        Program program;
        Exchange first, second;
        QVERIFY2(first.start(program.folder.root()), qPrintable(first.sim.errorString()));
        QByteArray other = first.model.dataImage();
        for (const SmallModel::Range& block : first.model.blocks)
            for (int i = block.address; i < block.address + block.length; ++i)
                other[i] = char(uint8_t(other[i]) ^ 0xA5);
        QVERIFY2(second.start(program.folder.root(), other), qPrintable(second.sim.errorString()));
        QVERIFY(program.start(first.model));
        QVERIFY(program.connectTo(first.sim));
        program.dialogs.answer(Answer::Yes);  // the model question: the program holds no data yet
        QVERIFY(program.transfer([](TfrmUpload& dialog) {
            dialog.chkAll->setChecked(true);
            test::FinishTask(dialog.spbDownloadClick());
        }));
        const QByteArray firstMemory = first.sim.memory();
        QCOMPARE(allDataRange(first.model, program.image()).toHex(),
                 allDataRange(first.model, firstMemory).toHex());
        QVERIFY(program.main->session().document().isModified());

        QVERIFY(program.connectTo(second.sim));
        program.dialogs.answer(Answer::Yes);  // the upload's confirmation
        QVERIFY(program.transfer([](TfrmUpload& dialog) {
            dialog.chkAll->setChecked(true);
            test::FinishTask(dialog.spbUploadClick());
        }));
        QCOMPARE(allDataRange(first.model, second.sim.memory()).toHex(),
                 allDataRange(first.model, firstMemory).toHex());
    }

    // Chosen zones down and up; the SMDR code up as one frame.
    void zonesAndSmdr() {
        Program program;
        Exchange exchange;
        QVERIFY2(exchange.start(program.folder.root()), qPrintable(exchange.sim.errorString()));
        QVERIFY(program.start(exchange.model));
        QVERIFY(program.connectTo(exchange.sim));
        program.dialogs.answer(Answer::Yes);
        const SmallModel::Range zone305 = exchange.model.blocks.at(5);
        QVERIFY(program.transfer([](TfrmUpload& dialog) {
            dialog.detail(305)->setChecked(true);
            test::FinishTask(dialog.spbDownloadClick());
        }));
        const QByteArray memory = exchange.sim.memory();
        QCOMPARE(program.image().mid(zone305.address, zone305.length),
                 memory.mid(zone305.address, zone305.length));

        program.main->session().document().setByte(zone305.address, uint8_t(memory[zone305.address]) ^ 0xFF);
        program.dialogs.answer(Answer::Yes);
        QVERIFY(program.transfer([](TfrmUpload& dialog) {
            dialog.detail(305)->setChecked(true);
            test::FinishTask(dialog.spbUploadClick());
        }));
        QCOMPARE(exchange.sim.memory().mid(zone305.address, zone305.length),
                 program.image().mid(zone305.address, zone305.length));

        program.dialogs.answer(Answer::Yes);
        QVERIFY(program.transfer([](TfrmUpload& dialog) {
            dialog.chkSMDR->setChecked(true);
            test::FinishTask(dialog.spbUploadClick());
        }));
        QTRY_VERIFY_WITH_TIMEOUT(!exchange.sim.state().value(QLatin1String("smdrCoded")).toString().isEmpty(),
                                 5000);
        const QList<QByteArray> frames = exchange.sim.receivedFrames();
        QCOMPARE(frames.last().size(), 19);
        QCOMPARE(uint8_t(frames.last().at(2)), uint8_t(0x2C));
    }

    // A download that fails leaves the data, their state and the pages as they were.
    void failedDownloadChangesNothing() {
        Program program;
        Exchange exchange;
        QVERIFY2(exchange.start(program.folder.root(), {},
                                {QJsonObject{{QLatin1String("kind"), QStringLiteral("silence")},
                                             {QLatin1String("transfer"), QStringLiteral("downloadAll")},
                                             {QLatin1String("at"), 2}}}),
                 qPrintable(exchange.sim.errorString()));
        QVERIFY(program.start(exchange.model));
        QVERIFY(program.connectTo(exchange.sim));
        program.dialogs.answer(Answer::Yes);
        QByteArray before;
        bool modifiedBefore = true;
        QVERIFY(program.transfer([&](TfrmUpload& dialog) {
            before = program.image();
            modifiedBefore = program.main->session().document().isModified();
            dialog.chkAll->setChecked(true);
            test::FinishTask(dialog.spbDownloadClick());
        }));
        QCOMPARE(program.image(), before);
        QCOMPARE(program.main->session().document().isModified(), modifiedBefore);
    }

    // The first transfer after start-up, with the exchange answering the start of the system download
    // with its negative answer: the command ends at once with its message, no transfer dialog opens
    // and the data stay as they were.
    void aRefusedSystemDownloadEndsTheCommand() {
        Program program;
        Exchange exchange;
        QVERIFY2(exchange.start(program.folder.root(), {},
                                {QJsonObject{{QLatin1String("kind"), QStringLiteral("nak")},
                                             {QLatin1String("transfer"), QStringLiteral("system")}}}),
                 qPrintable(exchange.sim.errorString()));
        QVERIFY(program.start(exchange.model));
        QVERIFY(program.connectTo(exchange.sim));
        TextTable& texts = program.main->texts();
        for (size_t k = 0; k < texts.MessageStringText.size(); ++k)
            texts.MessageStringText[k] = QStringLiteral("MessageString %1").arg(k);
        program.dialogs.clear();  // the start-up's own messages
        program.dialogs.answer(Answer::Yes);
        const QByteArray before = program.image();
        bool opened = false;
        QVERIFY(program.transfer([&opened](TfrmUpload&) { opened = true; }));
        QVERIFY(!opened);
        // The messages of the link-state pictures this program folder lacks aside, only the command's.
        QCOMPARE(program.dialogs.texts().filter(QRegularExpression(QStringLiteral("^MessageString"))),
                 QStringList{QStringLiteral("MessageString 24")});
        QCOMPARE(program.image(), before);
    }

    // New, from a program without data to the exchange's data on the pages, unsaved.
    void wizardFromAnEmptyProgram() {
        Program program;
        Exchange exchange;
        QVERIFY2(exchange.start(program.folder.root()), qPrintable(exchange.sim.errorString()));
        QVERIFY(program.start(exchange.model));
        QVERIFY(program.connectTo(exchange.sim));
        program.dialogs.answer(Answer::Yes);  // the model question
        bool shown = false;
        program.dialogs.onDialog([&](QDialog& dialog) {
            auto* wizard = qobject_cast<TfrmNewFile*>(&dialog);
            if (!wizard) return int(QDialog::Rejected);
            shown = true;
            test::FinishTask(wizard->btnLoadSysClick());
            wizard->btnNext->click();
            test::FinishTask(wizard->btnLoadAllClick());
            wizard->btnNext->click();
            test::FinishTask(wizard->btnLoadSPDClick());
            wizard->btnNext->click();
            test::FinishTask(wizard->btnSetupDataClick());
            return wizard->result();
        });
        program.main->spbNew->click();
        QTRY_VERIFY_WITH_TIMEOUT(program.main->spbNew->isEnabled(), 30000);
        QVERIFY(shown);
        const QByteArray memory = exchange.sim.memory();
        // The identification and the counts of the system area, every block and the speed-dial table.
        QCOMPARE(program.image().left(11).toHex(), memory.left(11).toHex());
        QCOMPARE(allDataRange(exchange.model, program.image()), allDataRange(exchange.model, memory));
        QCOMPARE(speedDialRange(exchange.model, program.image()), speedDialRange(exchange.model, memory));
        QVERIFY(program.main->session().document().isModified());
        // The new data are unsaved: the status bar names them with the modified mark.
        QCOMPARE(program.main->StatusPanels[2]->text(),
                 QLatin1Char('*') + program.main->texts().WizardFormText[25]);
        QCOMPARE(program.main->state().ModelCode, uint8_t(exchange.model.model));
    }
};

QTEST_MAIN(TestTransferEntry)
#include "tst_transferentry.moc"
