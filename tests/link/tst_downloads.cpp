#include <QJsonArray>
#include <QTest>
#include <QTimer>

#include "downloadrig.h"
#include "link/blockdownloads.h"
#include "link/systemdownload.h"

using namespace pabx;
using namespace pabx::test;

namespace {

const QByteArray kEnd = QByteArray::fromHex("01FE0700F8FF0000");

// The data after a system download: the identification and the counts it brings (the record count
// the exchange announced among them), then each record's bytes of the exchange's memory.
QByteArray afterSystemDownload(const QByteArray& before, const QByteArray& exchange, int records,
                               const QList<QPair<int, int>>& places) {
    QByteArray image = before;
    image.replace(0, 11, exchange.mid(0, 11));
    image[6] = char(records);
    for (const auto& [offset, length] : places) image.replace(offset, length, exchange.mid(offset, length));
    return image;
}

SystemDownloadHooks answering(DownloadRig& rig, bool yes) {
    return {[&rig, yes](QString) -> QCoro::Task<bool> {
        ++rig.questions;
        co_return yes;
    }};
}

}  // namespace

class TestDownloads : public QObject {
    Q_OBJECT
private slots:
    // Three records: the identification and two tables, stored where model 5 keeps them.
    void threeRecordSystemDownload() {
        DownloadRig rig;
        QVERIFY2(rig.start([](SimulatedExchange& sim) {
            sim.config()[QLatin1String("systemRecords")] =
                QJsonArray{QJsonObject{{"type", 1}, {"part", 0}, {"offset", 17}, {"length", 128}},
                           QJsonObject{{"type", 9}, {"part", 0}, {"offset", 913}, {"length", 128}}};
        }),
                 qPrintable(rig.sim.errorString()));
        const QByteArray before = rig.document.image().toByteArray();
        QSignalSpy progress(&rig.events, &TransferEvents::progressChanged);
        QCOMPARE(rig.run(DownloadSystemParameters(rig.context(), rig.events, answering(rig, true))),
                 TransferOutcome::Succeeded);
        const QByteArray expected =
            afterSystemDownload(before, rig.exchange.dataImage(), 3, {{17, 128}, {913, 128}});
        QCOMPARE(rig.document.image().bytes(0, 1250).toHex(), expected.left(1250).toHex());
        QCOMPARE(rig.document.image().bytes(1250, 70750), before.mid(1250));
        QVERIFY(rig.document.isModified());
        QCOMPARE(rig.questions, 0);
        QCOMPARE(progress.last().at(0).toInt(), 3);
        QCOMPARE(progress.last().at(1).toInt(), 3);
        QVERIFY(rig.link->state().LinkUp);
        QCOMPARE(rig.finishedMessages, QStringList{QString()});
    }

    // The exchange is another model than the data: asked, and the answer decides.
    void modelQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void modelQuestion() {
        QFETCH(bool, yes);
        DownloadRig rig;
        QVERIFY2(rig.start({}, 9), qPrintable(rig.sim.errorString()));
        rig.state.ModelCode = 9;
        rig.model.TotalBlock = 99;  // shows whether the exchange's model came in force
        const QByteArray before = rig.document.image().toByteArray();
        const TransferOutcome outcome =
            rig.run(DownloadSystemParameters(rig.context(), rig.events, answering(rig, yes)));
        QCOMPARE(rig.questions, 1);
        if (yes) {
            QCOMPARE(outcome, TransferOutcome::Succeeded);
            QCOMPARE(rig.state.ModelCode, uint8_t(5));
            QCOMPARE(rig.model.TotalBlock, 12);
            QCOMPARE(rig.document.image().byte(0), uint8_t(5));
            return;
        }
        QCOMPARE(outcome, TransferOutcome::Declined);
        QCOMPARE(rig.document.image().toByteArray(), before);
        QVERIFY(!rig.document.isModified());
        QCOMPARE(rig.state.ModelCode, uint8_t(9));
        QCOMPARE(rig.model.TotalBlock, 99);
        // The session with the exchange is ended, not left waiting for an acknowledgement.
        QTRY_VERIFY(rig.sim.receivedFrames().contains(kEnd));
        QCOMPARE(rig.sim.receivedFrames().last(), kEnd);
    }

    // Model 10 always has 29 as its highest port, so the station order its type-2 record fills runs
    // 1 to 29; its type-4 record stores nothing over it.
    void model10FixUps() {
        DownloadRig rig;
        rig.exchange.model = 10;
        QVERIFY2(rig.start(), qPrintable(rig.sim.errorString()));
        const QByteArray before = rig.document.image().toByteArray();
        QCOMPARE(rig.run(DownloadSystemParameters(rig.context(), rig.events, answering(rig, true))),
                 TransferOutcome::Succeeded);
        QVERIFY(rig.exchange.dataImage().at(rig.exchange.maxSt) != char(29));
        QCOMPARE(rig.document.image().byte(rig.exchange.maxSt), uint8_t(29));
        QByteArray order = before.mid(rig.exchange.stNdx, 128);
        for (int j = 0; j < 29; ++j) order[j] = char(j + 1);
        QCOMPARE(rig.document.image().bytes(rig.exchange.stNdx, 128).toHex(), order.toHex());
        QCOMPARE(rig.state.ModelCode, uint8_t(10));
    }

    // A model the start-up file does not list: told so, and nothing changes.
    void unlistedModel() {
        DownloadRig rig;
        QVERIFY2(rig.start([](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("model")}, {QLatin1String("value"), 7}});
        }),
                 qPrintable(rig.sim.errorString()));
        const QByteArray before = rig.document.image().toByteArray();
        QCOMPARE(rig.run(DownloadSystemParameters(rig.context(), rig.events, answering(rig, true))),
                 TransferOutcome::Failed);
        QVERIFY(rig.finishedMessages.value(0).contains(QLatin1String("model list")));
        QCOMPARE(rig.document.image().toByteArray(), before);
        QCOMPARE(rig.state.ModelCode, uint8_t(5));
        QTRY_VERIFY(rig.sim.receivedFrames().contains(kEnd));
    }

    // Every block download lands the exchange's bytes in its own range and nowhere else.
    void blockDownloads_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("all data") << "all";
        QTest::newRow("speed dial") << "speedDial";
        QTest::newRow("force account codes") << "fac";
        QTest::newRow("selected zones") << "zones";
    }
    void blockDownloads() {
        QFETCH(QString, which);
        DownloadRig rig;
        rig.exchange.fac = which == QLatin1String("fac");
        QVERIFY2(rig.start(), qPrintable(rig.sim.errorString()));
        const QByteArray before = rig.document.image().toByteArray();
        const QByteArray exchange = rig.exchange.dataImage();
        QByteArray expected = before;
        const auto take = [&](const SmallModel::Range& r) {
            expected.replace(r.address, r.length, exchange.mid(r.address, r.length));
        };
        QSignalSpy status(&rig.events, &TransferEvents::statusChanged);
        QCoro::Task<TransferOutcome> task = [&]() -> QCoro::Task<TransferOutcome> {
            if (which == QLatin1String("all")) {
                for (int k = 0; k < 11; ++k)
                    if (rig.exchange.blocks[k].address >= 1250) take(rig.exchange.blocks[k]);
                return DownloadAllParameters(rig.context(), rig.events);
            }
            if (which == QLatin1String("speedDial")) {
                for (const auto& r : rig.exchange.speedDialBlocks) take(r);
                return DownloadSpeedDial(rig.context(), rig.events);
            }
            if (which == QLatin1String("fac")) {
                for (const auto& r : rig.exchange.facBlocks) take(r);
                return DownloadFacBlocks(rig.context(), rig.events);
            }
            TransferList list;
            for (const int k : {7, 3, 9}) {
                list.blocks << uint8_t(k);
                list.texts << QStringLiteral("block %1").arg(k);
                take(rig.exchange.blocks[k]);
            }
            return DownloadSelectedZones(rig.context(), rig.events, list);
        }();
        QCOMPARE(rig.run(std::move(task)), TransferOutcome::Succeeded);
        QVERIFY(expected != before);
        QCOMPARE(rig.document.image().toByteArray().toHex(), expected.toHex());
        QVERIFY(rig.document.isModified());
        if (which == QLatin1String("zones")) {
            // Each entry's text while its block is awaited; the first request shows none.
            QCOMPARE(status.size(), 2);
            QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("block 3"));
            QCOMPARE(status.at(1).at(0).toString(), QStringLiteral("block 9"));
            QTRY_COMPARE(rig.sim.receivedFrames().size(), 3);
        }
    }

    // Disconnect while a block is awaited: the download returns at once with its message, sends
    // nothing more, and the data stay as they were although blocks had arrived.
    void disconnectInAWait() {
        DownloadRig rig;
        QVERIFY2(rig.start([](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("silence")},
                          {QLatin1String("transfer"), QLatin1String("downloadAll")},
                          {QLatin1String("at"), 3}});
        }),
                 qPrintable(rig.sim.errorString()));
        const QByteArray before = rig.document.image().toByteArray();
        QObject::connect(&rig.events, &TransferEvents::progressChanged, [&rig](int value, int) {
            if (value == 3) QTimer::singleShot(50, rig.link.get(), [&rig] { rig.link->abort(); });
        });
        QCOMPARE(rig.run(DownloadAllParameters(rig.context(), rig.events)), TransferOutcome::Aborted);
        QCOMPARE(rig.finishedMessages, QStringList{QStringLiteral("MessageString 012")});
        QCOMPARE(rig.document.image().toByteArray(), before);
        QVERIFY(!rig.document.isModified());
        QVERIFY(rig.document.staging().bytes(rig.exchange.blocks[2].address, 8) !=
                before.mid(rig.exchange.blocks[2].address, 8));
        QVERIFY(!rig.sim.receivedFrames().contains(kEnd));
        QVERIFY(!rig.link->state().LinkUp);
    }

    // A Disconnect of an earlier transfer is over when the next download begins: the system
    // download and the block downloads after it wait for their answers as usual.
    void anEarlierDisconnectIsOver() {
        DownloadRig rig;
        QVERIFY2(rig.start(), qPrintable(rig.sim.errorString()));
        rig.link->abort();
        QCOMPARE(rig.run(DownloadSystemParameters(rig.context(), rig.events, answering(rig, true))),
                 TransferOutcome::Succeeded);
        rig.link->abort();
        QCOMPARE(rig.run(DownloadAllParameters(rig.context(), rig.events)), TransferOutcome::Succeeded);
        rig.link->abort();
        QCOMPARE(rig.run(DownloadSpeedDial(rig.context(), rig.events)), TransferOutcome::Succeeded);
        QCOMPARE(rig.finishedMessages, (QStringList{QString(), QString(), QString()}));
    }

    // The exchange's negative answer before the first record. While the link is not up it ends the
    // download at once: the answer is acknowledged, nothing else is sent, no message of its own, and
    // nothing changes. While the link is up (an earlier transfer, a modem's connection) and inside the
    // new-file wizard the download acknowledges it and waits for the record instead.
    void aNegativeAnswerBeforeTheFirstRecord_data() {
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<bool>("endsAtOnce");
        QTest::newRow("link not up") << false << false << true;
        QTest::newRow("link up") << true << false << false;
        QTest::newRow("in the wizard") << false << true << false;
    }
    void aNegativeAnswerBeforeTheFirstRecord() {
        QFETCH(bool, linkUp);
        QFETCH(bool, wizard);
        QFETCH(bool, endsAtOnce);
        DownloadRig rig;
        QVERIFY2(rig.start([](SimulatedExchange& sim) {
            sim.addFault({{QLatin1String("kind"), QLatin1String("nak")},
                          {QLatin1String("transfer"), QLatin1String("system")}});
        }),
                 qPrintable(rig.sim.errorString()));
        rig.link->setLinkUp(linkUp);
        rig.state.WizardActive = wizard;
        const QByteArray before = rig.document.image().toByteArray();
        const TransferOutcome outcome =
            rig.run(DownloadSystemParameters(rig.context(), rig.events, answering(rig, true)));
        QCOMPARE(rig.finishedMessages, QStringList{QString()});
        if (!endsAtOnce) {
            QCOMPARE(outcome, TransferOutcome::Succeeded);
            QVERIFY(rig.link->state().LinkUp);
            return;
        }
        QCOMPARE(outcome, TransferOutcome::Failed);
        QCOMPARE(rig.document.image().toByteArray(), before);
        QVERIFY(!rig.document.isModified());
        QVERIFY(!rig.link->state().LinkUp);
        QVERIFY(rig.link->state().ModemBusy);
        const QList<QByteArray> sent{BuildControlFrame(ControlCode::StartSystemDownload),
                                     BuildControlFrame(ControlCode::Ack)};
        QTRY_COMPARE(rig.sim.receivedFrames(), sent);
        // The record the exchange sends after the acknowledgement finds nothing waiting for it.
        QTest::qWait(500);
        QCOMPARE(rig.sim.receivedFrames(), sent);
    }
};

QTEST_GUILESS_MAIN(TestDownloads)
#include "tst_downloads.moc"
