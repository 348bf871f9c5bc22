#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "core/dataimage.h"
#include "link/linktiming.h"
#include "mainwindow/frmmain.h"
#include "session/ui/frmnewfile.h"
#include "support/exchangewindow.h"
#include "support/scripteddialogs.h"
#include "support/taskwait.h"
#include "widgets/stringgrid.h"
#include "zones/systemzones.h"
#include "zones/ui/systempage.h"
#include "zones/ui/zone300page.h"

using namespace pabx;

namespace {

constexpr int kPatienceMs = 60000;

LinkTiming quickTiming() {
    LinkTiming t;
    t.tickMs = 500;
    t.endSessionPauseMs = 10;
    return t;
}

// Chooses an item of a drop-down list with the keyboard, as a user does.
void chooseItem(QComboBox* list, int item) {
    const bool down = item > 0;
    list->setCurrentIndex(down ? item - 1 : item + 1);
    list->setFocus();
    QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
}

}  // namespace

// New against an exchange of another model than the data in force, cancelled after the system
// parameters were loaded: the data in force keep their own model, and the pages write where they did.
class TestWizardCancel : public QObject {
    Q_OBJECT

    // The program on the shipped QX-824 data, connected to a QX-2496 exchange; when wizard is set, New
    // loads the exchange's system parameters (Yes to the model question) and is cancelled. Then the
    // extension-digit count is changed on the System page, which builds the pages again, and a Zone310
    // text is typed on the Zone300 page. The data as they are then.
    std::optional<QByteArray> editedData(bool wizard, QString* modelFile) {
        test::ExchangeWindow w;
        test::ScriptedDialogs dialogs;
        w.start(dialogs, QStringLiteral("QX2496"), {}, quickTiming(),
                [](const Model& model) { return model.fileName.contains(QLatin1String("qx824")); });
        if (QTest::currentTestFailed()) return std::nullopt;
        TfrmMain& main = *w.main;
        main.state().ProgPwdConfirmed = true;  // the password read is tested on its own
        if (wizard) {
            dialogs.answer(Answer::Yes);  // the model question
            bool loaded = false;
            dialogs.onDialog([&](QDialog& dialog) {
                auto* newFile = qobject_cast<TfrmNewFile*>(&dialog);
                if (!newFile) return int(QDialog::Rejected);
                test::FinishTask(newFile->btnLoadSysClick(), kPatienceMs);
                loaded = newFile->SysLoaded;
                newFile->btnCancel->click();
                return newFile->result();
            });
            main.spbNew->click();
            if (!QTest::qWaitFor([&] { return main.spbNew->isEnabled(); }, kPatienceMs)) {
                qWarning("New did not end");
                return std::nullopt;
            }
            if (!loaded) {
                qWarning("The system parameters were not loaded: %s",
                         qPrintable(dialogs.texts().join(QLatin1Char('|'))));
                return std::nullopt;
            }
        }
        *modelFile = main.model().fileName;

        const DataDocument& document = main.document();
        const int digits = document.byte(main.model().Zone205Addr);
        main.PageControl1->setCurrentWidget(main.systemPage);
        main.systemPage->SG_200->setFocus();
        main.systemPage->SG_200->setCurrentCell(1, Zone200Layout::ExtDigitsRow);
        chooseItem(main.systemPage->CB_Z200, digits == 4 ? 0 : 2);  // 2, 3 or 4 digits

        main.PageControl1->setCurrentWidget(main.zone300Page);
        QLineEdit* text = main.zone300Page->mskZ310;
        text->setFocus();
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("NIGHTSERVICE"));
        return document.image().bytes(0, DataImage::Size);
    }

private slots:
    void editsAfterACancelledWizardWriteWhereTheyDidBefore() {
        QString plainModel, cancelledModel;
        const std::optional<QByteArray> plain = editedData(false, &plainModel);
        QVERIFY(plain);
        const std::optional<QByteArray> afterCancel = editedData(true, &cancelledModel);
        QVERIFY(afterCancel);
        // The digit count and the text where the QX-824 data keep them, not at the exchange's offsets.
        QCOMPARE(int(uint8_t(afterCancel->at(1294))), int(uint8_t(plain->at(1294))));
        QCOMPARE(afterCancel->mid(1943, 12), QByteArray("NIGHTSERVICE"));
        QCOMPARE(afterCancel->mid(2775, 80).toHex(), plain->mid(2775, 80).toHex());
        QCOMPARE(int(uint8_t(afterCancel->at(1309))), int(uint8_t(plain->at(1309))));
        QVERIFY(*afterCancel == *plain);
        QCOMPARE(cancelledModel, plainModel);
    }
};

QTEST_MAIN(TestWizardCancel)
#include "tst_wizardcancel.moc"
