/*
 * Tests the transfer progress box by driving it through the signals of a TransferEvents object it
 * watches. Started shows it non-modal and on top, with the gauge's maximum set and the gauge at
 * zero. Progress moves the gauge and status replaces the label. Finished with any outcome hides it
 * and emits closed once. While a transfer runs, its Disconnect button, Esc and the close box only
 * emit disconnectRequested and leave the box visible.
 */
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "link/transfer.h"
#include "link/ui/frmprocess.h"
#include "uitext/texttable.h"

using namespace pabx;

class TstFrmProcess : public QObject {
    Q_OBJECT

    static TextTable texts() {
        // Fills only the four entries the box reads for its title, block label, status group and
        // Disconnect button, so each can be matched by text below.
        TextTable t;
        t.ProcessFormText[1] = QStringLiteral("Transfer");
        t.ProcessFormText[2] = QStringLiteral("Blocks");
        t.ProcessFormText[3] = QStringLiteral("Status");
        t.MessageStringText[25] = QStringLiteral("Disconnect");
        return t;
    }

private slots:
    void followsATransfer() {
        const TextTable t = texts();
        TfrmProcess box(t);
        TransferEvents progress;
        box.watch(progress);
        QVERIFY(!box.isVisible());

        // The status arrives before started, while the box is hidden, yet the label is checked
        // only once the box shows: the box keeps a status sent ahead of the transfer.
        emit progress.statusChanged(QStringLiteral("Uploading all data"));
        emit progress.started(40, true);
        QVERIFY(box.isVisible());
        QVERIFY(!box.isModal());
        QVERIFY(box.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(box.PBar1->maximum(), 40);
        QCOMPARE(box.PBar1->value(), 0);
        QCOMPARE(box.lblStatus->text(), QStringLiteral("Uploading all data"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Transfer"));
        QCOMPARE(box.lblProcess->text(), QStringLiteral("Blocks"));
        QCOMPARE(box.gbStatus->title(), QStringLiteral("Status"));
        QCOMPARE(box.spdDisconnect->text(), QStringLiteral("Disconnect"));

        // The value 17 of 40 goes straight to the gauge, whose maximum stays the 40 given by
        // started.
        emit progress.progressChanged(17, 40);
        emit progress.statusChanged(QStringLiteral("Zone 301"));
        QCOMPARE(box.PBar1->value(), 17);
        QCOMPARE(box.lblStatus->text(), QStringLiteral("Zone 301"));

        // The screenshot is only saved for viewing; no check reads it.
        QDir().mkpath(QStringLiteral("/tmp/pabx-shots"));
        box.grab().save(QStringLiteral("/tmp/pabx-shots/frmprocess.png"));

        // The next transfer starts its gauge afresh; the status line stays until it sets its own.
        emit progress.finished(TransferOutcome::Succeeded, QString());
        emit progress.started(3, false);
        QCOMPARE(box.lblStatus->text(), QStringLiteral("Zone 301"));
        QCOMPARE(box.PBar1->value(), 0);
    }

    void everyEndClosesIt_data() {
        QTest::addColumn<TransferOutcome>("outcome");
        QTest::newRow("succeeded") << TransferOutcome::Succeeded;
        QTest::newRow("failed") << TransferOutcome::Failed;
        QTest::newRow("aborted") << TransferOutcome::Aborted;
        QTest::newRow("declined") << TransferOutcome::Declined;
    }
    void everyEndClosesIt() {
        QFETCH(TransferOutcome, outcome);
        const TextTable t = texts();
        TfrmProcess box(t);
        TransferEvents progress;
        box.watch(progress);
        // The spy is attached before started, so the single count after finished comes from the
        // end alone and not from the box being shown.
        QSignalSpy closed(&box, &TfrmProcess::closed);
        emit progress.started(5, true);
        QCOMPARE(closed.count(), 0);
        emit progress.finished(outcome, QString());
        QVERIFY(!box.isVisible());
        QVERIFY(!box.transferRunning());
        QCOMPARE(closed.count(), 1);
    }

    // The button, Esc and the close box all ask for the disconnection; the box stays, reachable,
    // until the transfer ends. Once it has ended they ask nothing.
    void disconnectStaysUntilTheTransferEnds_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("button") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void disconnectStaysUntilTheTransferEnds() {
        QFETCH(int, way);
        const TextTable t = texts();
        TfrmProcess box(t);
        TransferEvents progress;
        box.watch(progress);
        QSignalSpy disconnects(&box, &TfrmProcess::disconnectRequested);
        QSignalSpy closed(&box, &TfrmProcess::closed);
        // Way 0 clicks the button, 1 sends Esc to the box, 2 calls close, so each data row
        // exercises one way in.
        const auto press = [&] {
            if (way == 0) QTest::mouseClick(box.spdDisconnect, Qt::LeftButton);
            if (way == 1) QTest::keyClick(&box, Qt::Key_Escape);
            if (way == 2) box.close();
        };

        emit progress.started(5, true);
        box.activateWindow();
        press();
        QCOMPARE(disconnects.count(), 1);
        QVERIFY(box.isVisible());
        QCOMPARE(closed.count(), 0);

        emit progress.finished(TransferOutcome::Aborted, QString());
        QCOMPARE(closed.count(), 1);
        // After the end the same press leaves the count at 1, the one request from while the
        // transfer ran.
        press();
        QCOMPARE(disconnects.count(), 1);
    }
};

QTEST_MAIN(TstFrmProcess)
#include "tst_frmprocess.moc"
