#include <QApplication>
#include <QCoroTask>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "widgets/dialogservice.h"

using namespace pabx;

// The real dialog service's awaitable forms: shown without a nested event loop, the caller resumed
// with the answer once the box or dialog is closed.
class TestDialogService : public QObject {
    Q_OBJECT
private slots:
    void anAwaitedQuestionResumesWithTheButtonClicked_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(Answer::Yes);
        QTest::newRow("No") << int(QMessageBox::No) << int(Answer::No);
        QTest::newRow("closed with Escape") << int(QMessageBox::NoButton) << int(Answer::No);
    }
    void anAwaitedQuestionResumesWithTheButtonClicked() {
        QFETCH(int, button);
        QFETCH(int, answer);
        QtDialogService service;
        QWidget parent;
        parent.show();
        QCoro::Task<Answer> asked =
            service.ask(&parent, Severity::Question, QString(), QStringLiteral("Go on?"), Buttons::YesNo);
        // The caller is suspended and this event loop runs on: a timer started now still fires.
        bool ticked = false;
        QTimer::singleShot(10, &parent, [&ticked] { ticked = true; });
        QTRY_VERIFY(ticked);
        QVERIFY(!asked.isReady());
        auto* box = parent.findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Go on?"));
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(button))->click();
        QTRY_VERIFY(asked.isReady());
        QCOMPARE(int(QCoro::waitFor(asked)), answer);
        QTRY_VERIFY(!parent.findChild<QMessageBox*>());  // the box goes once answered
    }

    void anAwaitedDialogResumesWithItsResult() {
        QtDialogService service;
        QWidget parent;
        parent.show();
        QDialog dialog(&parent);
        QCoro::Task<int> shown = service.open(dialog);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isModal());
        QVERIFY(!shown.isReady());
        QTimer::singleShot(10, &dialog, &QDialog::accept);
        QTRY_VERIFY(shown.isReady());
        QCOMPARE(QCoro::waitFor(shown), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestDialogService)
#include "tst_dialogservice.moc"
