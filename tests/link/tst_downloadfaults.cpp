#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include "downloadrig.h"
#include "link/blockdownloads.h"
#include "link/systemdownload.h"

using namespace pabx;
using namespace pabx::test;

// Every download against the simulated exchange under every fault it can strike. Each case ends as
// its row says: with the exchange's data in place, or with the download's message and the data, their
// modified state and the model in force as they were. None waits longer than its waits.
namespace {

enum class Which { System, All, SpeedDial, Fac, Zones };

const char* transferName(Which w) {
    switch (w) {
        case Which::System:
            return "system";
        case Which::All:
            return "downloadAll";
        case Which::SpeedDial:
            return "downloadSpeedDial";
        case Which::Fac:
            return "downloadFac";
        case Which::Zones:
            return "downloadZones";
    }
    return "any";
}

// The zones asked for: the first request is for block 7, the middle one for block 3.
const QList<int> kZoneList{7, 3, 9};

// Where the fault strikes: the first answer, or one in the middle.
int first(Which w) {
    return w == Which::Zones ? 7 : 0;
}
int middle(Which w) {
    return w == Which::Zones ? 3 : 1;
}

// What the system records of model 5 carry, as the program stores them: type, offset, length.
const QList<QPair<int, int>> kSystemPlaces{{17, 128},  {273, 128}, {528, 128}, {145, 127}, {401, 127},
                                           {656, 128}, {784, 128}, {913, 128}, {1041, 127}};

QByteArray expectedImage(Which w, const SmallModel& m, const QByteArray& before) {
    const QByteArray exchange = m.dataImage();
    QByteArray image = before;
    const auto take = [&](int address, int length) {
        image.replace(address, length, exchange.mid(address, length));
    };
    switch (w) {
        case Which::System:
            take(0, 11);
            image[6] =
                char(1 + kSystemPlaces.size() + 1);  // the identification, the tables, and type 3's empty one
            for (const auto& [offset, length] : kSystemPlaces) take(offset, length);
            break;
        case Which::All:
            for (int k = 0; k < 11; ++k) take(m.blocks[k].address, m.blocks[k].length);
            break;
        case Which::SpeedDial:
            for (const auto& r : m.speedDialBlocks) take(r.address, r.length);
            break;
        case Which::Fac:
            for (const auto& r : m.facBlocks) take(r.address, r.length);
            break;
        case Which::Zones:
            for (const int k : kZoneList) take(m.blocks[k].address, m.blocks[k].length);
            break;
    }
    return image;
}

QCoro::Task<TransferOutcome> start(Which w, DownloadRig& rig) {
    switch (w) {
        case Which::System:
            return DownloadSystemParameters(rig.context(), rig.events, {});
        case Which::All:
            return DownloadAllParameters(rig.context(), rig.events);
        case Which::SpeedDial:
            return DownloadSpeedDial(rig.context(), rig.events);
        case Which::Fac:
            return DownloadFacBlocks(rig.context(), rig.events);
        case Which::Zones: {
            TransferList list;
            for (const int k : kZoneList) {
                list.blocks << uint8_t(k);
                list.texts << QString();
            }
            return DownloadSelectedZones(rig.context(), rig.events, list);
        }
    }
    return DownloadAllParameters(rig.context(), rig.events);
}

}  // namespace

Q_DECLARE_METATYPE(Which)
Q_DECLARE_METATYPE(TransferOutcome)

class TestDownloadFaults : public QObject {
    Q_OBJECT
private slots:
    void faults_data() {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<TransferOutcome>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("exact");  // a success must bring exactly the exchange's data

        const QString failed = QStringLiteral("MessageString 020");
        for (const Which w : {Which::System, Which::All, Which::SpeedDial, Which::Fac, Which::Zones}) {
            const auto fault = [w](const char* kind, int at, int times = 1) {
                return QJsonObject{
                    {"kind", kind}, {"transfer", transferName(w)}, {"at", at}, {"times", times}};
            };
            // A record the system download finds unsound is refused without a message of its own:
            // the transfer's caller tells the user.
            const QString refused = w == Which::System ? QString() : failed;
            const auto row = [w](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(transferName(w), what)));
            };
            row("silence at the start")
                << w << fault("silence", first(w)) << TransferOutcome::Failed << failed << true;
            row("silence in the middle")
                << w << fault("silence", middle(w)) << TransferOutcome::Failed << failed << true;
            row("refused once") << w << fault("nak", middle(w)) << TransferOutcome::Succeeded << QString()
                                << true;
            row("refused more often than allowed")
                << w << fault("nak", middle(w), 6) << TransferOutcome::Failed << failed << true;
            row("stray frame") << w << fault("stray", middle(w)) << TransferOutcome::Failed << refused
                               << true;
            row("short frame") << w << fault("short", middle(w)) << TransferOutcome::Failed << refused
                               << true;
            row("bad checksum") << w << fault("badChecksum", middle(w)) << TransferOutcome::Failed << refused
                                << true;
            // The system records carry their type, not a number asked for: a changed type is stored
            // where that type goes.
            if (w == Which::System)
                row("wrong record type") << w << fault("wrongBlock", middle(w)) << TransferOutcome::Succeeded
                                         << QString() << false;
            else
                row("wrong block number")
                    << w << fault("wrongBlock", middle(w)) << TransferOutcome::Failed << failed << true;
            row("frame split in two")
                << w << fault("split", middle(w)) << TransferOutcome::Succeeded << QString() << true;
            // Two frames in one chunk are cut apart by their length bytes; a frame that comes while
            // the download pauses after its acknowledgement is taken by the wait after the pause. A
            // block request has no next block to join: its block comes twice, and the copy answers the
            // next request with the wrong block.
            row("two frames in one chunk")
                << w << fault("joined", middle(w))
                << (w == Which::Zones ? TransferOutcome::Failed : TransferOutcome::Succeeded)
                << (w == Which::Zones ? failed : QString()) << true;
            row("late block after the end")
                << w << fault("lateBlock", 0) << TransferOutcome::Succeeded << QString() << true;
            row("the line goes away")
                << w << fault("lineGone", middle(w)) << TransferOutcome::Failed << failed << true;
        }
    }

    void faults() {
        QFETCH(Which, which);
        QFETCH(QJsonObject, fault);
        QFETCH(TransferOutcome, outcome);
        QFETCH(QString, message);
        QFETCH(bool, exact);
        DownloadRig rig;
        rig.exchange.fac = which == Which::Fac;
        QVERIFY2(rig.start([&](SimulatedExchange& sim) { sim.addFault(fault); }),
                 qPrintable(rig.sim.errorString()));
        const QByteArray before = rig.document.image().toByteArray();
        const uint8_t modelCode = rig.state.ModelCode;
        rig.model.Max_CO = 77;  // marks the model in force: a new one would not carry it

        // A download that hung would be stopped here and fail the comparison below.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, rig.link.get(), [&rig] { rig.link->abort(); });
        watchdog.start(30000);
        QCOMPARE(rig.run(start(which, rig)), outcome);
        QCOMPARE(rig.finishedMessages, QStringList{message});

        if (outcome == TransferOutcome::Succeeded) {
            if (exact)
                QCOMPARE(rig.document.image().toByteArray().toHex(),
                         expectedImage(which, rig.exchange, before).toHex());
            QVERIFY(rig.document.isModified());
            return;
        }
        QCOMPARE(rig.document.image().toByteArray(), before);
        QVERIFY(!rig.document.isModified());
        QCOMPARE(rig.state.ModelCode, modelCode);
        QCOMPARE(rig.model.Max_CO, uint8_t(77));
        QVERIFY(!rig.link->state().LinkUp);
    }
};

QTEST_GUILESS_MAIN(TestDownloadFaults)
#include "tst_downloadfaults.moc"
