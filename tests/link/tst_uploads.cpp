#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include "link/blockuploads.h"
#include "uploadrig.h"

using namespace pabx;
using namespace pabx::test;

namespace {

enum class Upload { AllData, SpeedDial, Fac, Zones };
constexpr Upload kUploads[] = {Upload::AllData, Upload::SpeedDial, Upload::Fac, Upload::Zones};
const char* const kUploadNames[] = {"all data", "speed dial", "force account codes", "selected zones"};
const char* const kSimTransfers[] = {"uploadAll", "uploadSpeedDial", "uploadFac", "uploadZones"};
const char* const kStartFrames[] = {"01FE0500FAFF0000", "01FE0900F6FF0000", "01FE0C00F3FF0000",
                                    "01FE2200DDFF0000"};
const QByteArray kEndSession = QByteArray::fromHex("01FE0700F8FF0000");

// The selected zones: out of order, as a list of zones is.
const QList<uint8_t> kZoneList{11, 3, 7};

QByteArray startFrame(Upload u) {
    return QByteArray::fromHex(kStartFrames[int(u)]);
}

QJsonObject fault(const QString& kind, Upload u, const QJsonValue& at, int times) {
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("transfer"), QLatin1String(kSimTransfers[int(u)])},
            {QStringLiteral("at"), at},
            {QStringLiteral("times"), times}};
}

// One upload against the simulated exchange.
struct UploadRun {
    UploadRig rig;
    Upload upload = Upload::AllData;
    QList<LinkPicture> pictures;

    explicit UploadRun(Upload u) : upload(u) {
        rig.exchange.fac = u == Upload::Fac;
        QObject::connect(&rig.events, &TransferEvents::pictureChanged,
                         [this](LinkPicture p) { pictures << p; });
    }

    // The block numbers on the line, in order.
    QList<int> order() const {
        QList<int> out;
        if (upload == Upload::Zones) {
            for (uint8_t b : kZoneList) out << b;
            return out;
        }
        for (int k = 0; k < ranges().size(); ++k) out << k;
        return out;
    }
    QList<SmallModel::Range> ranges() const {
        if (upload == Upload::SpeedDial) return rig.exchange.speedDialBlocks;
        if (upload == Upload::Fac) return rig.exchange.facBlocks;
        return rig.exchange.blocks;
    }

    // The exchange's memory once the first n blocks on the line have been stored.
    QByteArray memoryAfter(int n) const {
        QByteArray memory = rig.exchange.dataImage();
        const QList<int> blocks = order();
        for (int i = 0; i < n && i < blocks.size(); ++i) {
            const SmallModel::Range r = ranges()[blocks[i]];
            memory.replace(r.address, r.length, rig.imageBefore.mid(r.address, r.length));
        }
        return memory;
    }

    QCoro::Task<TransferOutcome> task() {
        UploadRig& r = rig;
        switch (upload) {
            case Upload::AllData:
                return UploadAllParameters(r.context(), r.events);
            case Upload::SpeedDial:
                return UploadSpeedDial(r.context(), r.events);
            case Upload::Fac:
                return UploadFacBlocks(r.context(), r.events);
            case Upload::Zones:
                break;
        }
        TransferList list;
        for (uint8_t b : kZoneList) {
            list.blocks << b;
            list.texts << QStringLiteral("Zone block %1").arg(b);
        }
        return UploadSelectedZones(r.context(), r.events, list);
    }
    TransferOutcome run() { return rig.run(task()); }

    qsizetype framesLike(const QByteArray& frame) const { return rig.sim.receivedFrames().count(frame); }
    // When each send of the block reached the exchange, by the exchange's clock.
    QList<qint64> blockArrivals(int block) const {
        QList<qint64> times;
        for (const QString& line : rig.sim.logLines()) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() < 3 || parts[1] != QLatin1String("rx")) continue;
            const QByteArray f = QByteArray::fromHex(parts.mid(2).join(QString()).toLatin1());
            if (f.size() > 3 && uint8_t(f[0]) == 0x02 && uint8_t(f[2]) == block)
                times << parts[0].toLongLong();
        }
        return times;
    }
    qsizetype blockFrames(int block) const { return blockArrivals(block).size(); }
    // The picture the uploads show while they run and at their end; the force account codes show
    // none.
    QList<LinkPicture> picturesFor(LinkPicture end) const {
        if (upload == Upload::Fac) return {};
        return {LinkPicture::Uploading, end};
    }
};

}  // namespace

Q_DECLARE_METATYPE(Upload)

class TstUploads : public QObject {
    Q_OBJECT

private slots:
    // Each upload, also after a Disconnect of an earlier transfer, leaves the exchange's memory equal
    // to the program's data in its blocks and nothing else; the program's data and their modified state are
    // as they were. The progress box is told the start, every block and the end; the answer to the last block
    // is awaited.
    void uploadsTheImage_data() {
        QTest::addColumn<Upload>("upload");
        for (Upload u : kUploads) QTest::newRow(kUploadNames[int(u)]) << u;
    }
    void uploadsTheImage() {
        QFETCH(Upload, upload);
        UploadRun u(upload);
        QVERIFY2(u.rig.start(), qPrintable(u.rig.sim.errorString()));
        QSignalSpy progress(&u.rig.events, &TransferEvents::progressChanged);
        QSignalSpy status(&u.rig.events, &TransferEvents::statusChanged);
        // A Disconnect of an earlier transfer is over when the upload begins.
        u.rig.link->abort();

        QCOMPARE(u.run(), TransferOutcome::Succeeded);
        const int n = int(u.order().size());
        // The last block's answer came before the upload ended: the exchange has every block now.
        QCOMPARE(u.rig.sim.state().value(QLatin1String("uploadBlocks")).toInt(), n);
        QCOMPARE(u.rig.sim.memory(), u.memoryAfter(n));
        QCOMPARE(u.rig.document.image().toByteArray(), u.rig.imageBefore);
        QVERIFY(!u.rig.document.isModified());
        QCOMPARE(u.framesLike(startFrame(upload)), 1);
        QCOMPARE(u.framesLike(kEndSession), 0);
        QCOMPARE(progress.last().at(0).toInt(), n);
        QCOMPARE(u.rig.finishedMessages, QStringList{QString()});
        QCOMPARE(u.pictures, u.picturesFor(LinkPicture::Connected));
        QCOMPARE(u.rig.link->state().LinkUp, upload == Upload::Zones);
        if (upload == Upload::Zones) {
            QStringList shown;
            for (const QList<QVariant>& s : status) shown << s.at(0).toString();
            QCOMPARE(shown, (QStringList{QStringLiteral("Zone block 11"), QStringLiteral("Zone block 3"),
                                         QStringLiteral("Zone block 7")}));
        } else {
            QCOMPARE(status.first().at(0).toString(),
                     upload == Upload::AllData     ? QStringLiteral("MessageString 006")
                     : upload == Upload::SpeedDial ? QStringLiteral("MessageString 022")
                                                   : QStringLiteral("MessageString 027"));
        }
    }

    // The line's faults, for each upload: the upload recovers where its retries allow and leaves the
    // exchange's memory equal to the data; beyond them it fails with its message and the end frame,
    // and the exchange holds only the blocks it acknowledged. Garbled answers are positive answers.
    void faults_data() {
        QTest::addColumn<Upload>("upload");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("where");  // start, middle, last
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("recovers");
        QTest::addColumn<int>("sends");  // how often the frame at fault goes out
        const struct {
            const char* name;
            const char* kind;
            const char* where;
            int times;
            bool recovers;
            int sends;
        } cases[] = {
            {"silent start once", "silence", "start", 1, true, 2},
            {"start never answered", "silence", "start", -1, false, 4},
            // A refused start is waited out; the silence after it sends the start again.
            {"start refused once", "nak", "start", 1, true, 2},
            {"start refused for good", "nak", "start", -1, false, 2},
            {"silence mid-way once", "silence", "middle", 1, true, 2},
            {"silence mid-way for good", "silence", "middle", -1, false, 4},
            {"block refused once", "nak", "middle", 1, true, 2},
            {"block refused four times", "nak", "middle", -1, false, 4},
            {"last block refused once", "nak", "last", 1, true, 2},
            {"last block refused for good", "nak", "last", -1, false, 4},
            {"last block not answered", "silence", "last", -1, false, 4},
            {"stray answer", "stray", "middle", 1, true, 1},
            {"short answer", "short", "middle", 1, true, 1},
            {"answer with a bad checksum", "badChecksum", "middle", 1, true, 1},
            {"answer split in two", "split", "middle", 1, true, 1},
            {"two answers in one chunk", "joined", "middle", 1, true, 1},
            {"the exchange's end goes away", "lineGone", "middle", 1, false, 1},
        };
        for (const auto& c : cases) {
            for (Upload u : kUploads) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(kUploadNames[int(u)]))))
                    << u << QString::fromLatin1(c.kind) << QString::fromLatin1(c.where) << c.times
                    << c.recovers << c.sends;
            }
        }
    }
    void faults() {
        QFETCH(Upload, upload);
        QFETCH(QString, kind);
        QFETCH(QString, where);
        QFETCH(int, times);
        QFETCH(bool, recovers);
        QFETCH(int, sends);

        UploadRun u(upload);
        QVERIFY(u.rig.exchange.write(u.rig.folder.root()));
        const QList<int> order = u.order();
        const int n = int(order.size());
        const int index = where == QLatin1String("last")     ? n - 1
                          : where == QLatin1String("middle") ? (n - 1) / 2
                                                             : -1;
        const QJsonValue at = index < 0 ? QJsonValue(QStringLiteral("start")) : QJsonValue(order[index]);
        QVERIFY2(u.rig.start({fault(kind, upload, at, times)}), qPrintable(u.rig.sim.errorString()));
        // A back-off long enough to tell from a block sent again at once.
        LinkTiming timing = u.rig.link->timing();
        timing.nakBackOffMs = 400;
        u.rig.link->setTiming(timing);

        const TransferOutcome outcome = u.run();

        QCOMPARE(u.rig.document.image().toByteArray(), u.rig.imageBefore);
        QVERIFY(!u.rig.document.isModified());
        if (index < 0)
            QTRY_COMPARE(u.framesLike(startFrame(upload)), sends);
        else
            QTRY_COMPARE(u.blockFrames(order[index]), sends);
        // A refused block goes again after the back-off, one not answered after the whole wait. Half
        // of either is far more than a block sent again at once takes, and far less than the program
        // waits, however slowly the exchange takes the frames in.
        if (index >= 0 && (kind == QLatin1String("nak") || kind == QLatin1String("silence"))) {
            const qint64 least =
                (kind == QLatin1String("nak") ? timing.nakBackOffMs : timing.replyWaitTicks * timing.tickMs) /
                2;
            const QList<qint64> arrivals = u.blockArrivals(order[index]);
            for (qsizetype k = 1; k < arrivals.size(); ++k)
                QVERIFY2(arrivals[k] - arrivals[k - 1] >= least,
                         qPrintable(QStringLiteral("send %1 came %2 ms after the one before")
                                        .arg(k + 1)
                                        .arg(arrivals[k] - arrivals[k - 1])));
        }
        if (recovers) {
            QCOMPARE(outcome, TransferOutcome::Succeeded);
            QCOMPARE(u.rig.finishedMessages, QStringList{QString()});
            // An answer taken twice lets a block go before its own answer: it may still be on the line.
            QTRY_COMPARE(u.rig.sim.memory(), u.memoryAfter(n));
            QCOMPARE(u.framesLike(kEndSession), 0);
        } else {
            QCOMPARE(outcome, TransferOutcome::Failed);
            QCOMPARE(u.rig.finishedMessages, QStringList{QStringLiteral("MessageString 020")});
            QCOMPARE(u.pictures, u.picturesFor(LinkPicture::Disconnected));
            QVERIFY(!u.rig.link->state().LinkUp);
            QCOMPARE(u.rig.sim.memory(), u.memoryAfter(std::max(index, 0)));
            // The end frame goes out, where a line is left to carry it.
            if (kind != QLatin1String("lineGone")) QTRY_COMPARE(u.framesLike(kEndSession), 1);
        }
    }

    // Disconnect while an answer is awaited ends the upload at once as aborted, with its message and
    // no end frame; a Disconnect during the back-off after a refused block does the same.
    void disconnect_data() {
        QTest::addColumn<Upload>("upload");
        QTest::addColumn<QString>("kind");
        for (Upload u : kUploads) {
            QTest::newRow(
                qPrintable(QStringLiteral("in a wait, %1").arg(QLatin1String(kUploadNames[int(u)]))))
                << u << QStringLiteral("silence");
        }
        QTest::newRow("in the back-off, all data") << Upload::AllData << QStringLiteral("nak");
    }
    void disconnect() {
        QFETCH(Upload, upload);
        QFETCH(QString, kind);
        UploadRun u(upload);
        const int second = upload == Upload::Zones ? kZoneList[1] : 1;
        QVERIFY2(u.rig.start({fault(kind, upload, second, -1)}), qPrintable(u.rig.sim.errorString()));
        LinkTiming timing = u.rig.link->timing();
        timing.tickMs = 5000;
        timing.nakBackOffMs = 60000;
        u.rig.link->setTiming(timing);
        // Once the second block has gone out, its answer is awaited (or refused) for a long time.
        QObject::connect(&u.rig.events, &TransferEvents::progressChanged, [&](int value, int) {
            if (value == 2) QTimer::singleShot(300, u.rig.link.get(), [&] { u.rig.link->abort(); });
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(u.run(), TransferOutcome::Aborted);
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(u.rig.finishedMessages, QStringList{QStringLiteral("MessageString 012")});
        QCOMPARE(u.blockFrames(second), 1);
        QVERIFY(!u.rig.sim.receivedFrames().contains(kEndSession));
        QVERIFY(!u.rig.link->state().LinkUp);
        QCOMPARE(u.pictures.value(u.pictures.size() - 1, LinkPicture::Uploading), LinkPicture::Connected);
    }

    // Force account codes on a model with none, and a start frame the port will not take, are
    // refused before anything goes out; neither is a success.
    void refusedBeforeSending_data() {
        QTest::addColumn<int>("what");
        QTest::newRow("no force account code blocks") << 0;
        QTest::newRow("port closed") << 1;
    }
    void refusedBeforeSending() {
        QFETCH(int, what);
        UploadRig rig;
        QVERIFY2(rig.start(), qPrintable(rig.sim.errorString()));
        TransferOutcome outcome = TransferOutcome::Succeeded;
        if (what == 0) {
            rig.model.FacBlockCount = 0;
            outcome = rig.run(UploadFacBlocks(rig.context(), rig.events));
        } else {
            rig.link->port().close();
            outcome = rig.run(UploadAllParameters(rig.context(), rig.events));
        }
        QCOMPARE(outcome, TransferOutcome::Failed);
        QCOMPARE(rig.finishedMessages.size(), 1);
        QVERIFY(!rig.finishedMessages.first().isEmpty());
        // The refusal of force account codes in the words of the texts.
        if (what == 0) QCOMPARE(rig.finishedMessages.first(), QStringLiteral("MessageString 050"));
        QVERIFY(!rig.link->state().LinkUp);
        QTest::qWait(300);
        QVERIFY(rig.sim.receivedFrames().isEmpty());
    }

    // With no blocks to send, the start frame goes out and the upload has succeeded without waiting.
    void nothingToSend_data() {
        QTest::addColumn<Upload>("upload");
        QTest::newRow("all data") << Upload::AllData;
        QTest::newRow("speed dial") << Upload::SpeedDial;
        QTest::newRow("selected zones") << Upload::Zones;
    }
    void nothingToSend() {
        QFETCH(Upload, upload);
        UploadRun u(upload);
        QVERIFY2(u.rig.start(), qPrintable(u.rig.sim.errorString()));
        u.rig.model.TotalBlock = 0;
        u.rig.model.SPDBlockCount = 0;
        QSignalSpy waits(&u.rig.events, &TransferEvents::sending);
        const TransferOutcome outcome =
            upload == Upload::Zones ? u.rig.run(UploadSelectedZones(u.rig.context(), u.rig.events, {}))
                                    : u.run();
        QCOMPARE(outcome, TransferOutcome::Succeeded);
        QCOMPARE(waits.count(), 0);
        QTRY_COMPARE(u.framesLike(startFrame(upload)), 1);
        QCOMPARE(u.rig.sim.receivedFrames().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstUploads)
#include "tst_uploads.moc"
