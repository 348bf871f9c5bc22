// After a download of all data or of chosen zones from the transfer dialog, the station page shows the
// exchange's first port again through its type editor: the type shown is the exchange's, the byte it
// writes back is the same, and a first port that is a DSS console loses its extension number, as
// choosing that type does. Against the simulated exchange, through the real windows.
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include "core/dataimage.h"
#include "core/modelloader.h"
#include "link/linktiming.h"
#include "mainwindow/frmmain.h"
#include "session/ui/frmupload.h"
#include "support/exchangewindow.h"
#include "support/scripteddialogs.h"
#include "support/taskwait.h"
#include "support/transferdialog.h"
#include "zones/extensiondirectory.h"
#include "zones/stationzones.h"
#include "zones/ui/stationpage.h"
#include "zones/ui/stationview.h"

using namespace pabx;
using namespace pabx::test;

namespace {

constexpr int kPatienceMs = 60000;

// The exchange's data: the shipped QX2496 file with the port of the first list row given a type and
// an extension number.
struct ExchangeData {
    QByteArray bytes;
    int typeByte = 0;
    int numberWord = 0;

    bool make(const QString& dataPath, int type, uint16_t number) {
        QFile file(dataPath);
        if (!file.open(QIODevice::ReadOnly)) return false;
        bytes = file.readAll();
        const ModelLoad load = LoadModel(QStringLiteral("qx2496.ini"), uint8_t(bytes[0]), uint8_t(bytes[2]));
        if (!load) return false;
        DataImage image;
        image.assign(bytes);
        const StationLayout layout = StationLayout::of(*load.model, uint8_t(bytes[0]));
        ExtensionDirectory directory;
        directory.build(image, layout);
        const int port = directory.PortOfListPos[0];
        const StationZones zones = StationZonesOf(*load.model);
        const std::optional<BitPlace> place = zones.place(StationSetting::Type, port);
        const std::optional<int> word = zones.numberWord(port);
        if (port == 0 || !place || !word) return false;
        typeByte = place->offset;
        numberWord = *word;
        bytes[typeByte] = char((uint8_t(bytes[typeByte]) & 0x0F) | (type << 4));
        bytes[numberWord] = char(number & 0xFF);
        bytes[numberWord + 1] = char(number >> 8);
        return true;
    }
    bool write(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

}  // namespace

class TestDownloadStations : public QObject {
    Q_OBJECT

private slots:
    void firstPortShownAfterADownload_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("allData");
        QTest::newRow("key telephone, all data") << 0 << true;
        QTest::newRow("DSS console, all data") << int(StationZones::DssConsoleType) << true;
        QTest::newRow("DSS console, chosen zones") << int(StationZones::DssConsoleType) << false;
    }
    void firstPortShownAfterADownload() {
        QFETCH(int, type);
        QFETCH(bool, allData);
        // The exchange's data stand in the folder's copy of the QX2496 file; the window opens the
        // shipped default data, another model than the exchange's.
        ExchangeWindow w;
        ExchangeData exchange;
        const QString exchangePath = w.folder.path(QStringLiteral("dbf/QX2496.QVR"));
        QVERIFY(exchange.make(exchangePath, type, 0x1234));
        QVERIFY(exchange.write(exchangePath));
        ScriptedDialogs dialogs;
        LinkTiming timing;
        timing.downloadAllAckPauseMs = 5;
        timing.speedDialAckPauseMs = 5;
        timing.endSessionPauseMs = 10;
        w.start(dialogs, QStringLiteral("QX2496"), {}, timing,
                [](const Model& m) { return m.TotalBlock > 0; });
        if (QTest::currentTestFailed()) return;
        TfrmMain* main = w.main.get();
        main->state().ProgPwdConfirmed = true;

        // The model question, then the dialog: all data, or the Zone500 group.
        dialogs.answer(Answer::Yes);
        bool downloaded = false;
        QVERIFY(RunTransferDialog(
            *main, dialogs,
            [&](TfrmUpload& upload) {
                (allData ? upload.chkAll : upload.chkZ500)->setChecked(true);
                downloaded = FinishTask(upload.spbDownloadClick());
            },
            kPatienceMs));
        QVERIFY2(downloaded, qPrintable(dialogs.texts().join(QLatin1Char('|'))));

        const StationPage& page = *main->stationPage;
        const QByteArray image = main->document().image().toByteArray();
        QCOMPARE(page.CB_Port->currentIndex(), 0);
        QCOMPARE(page.CB_502_STType->currentIndex(), type);
        QCOMPARE(uint8_t(image[exchange.typeByte]), uint8_t(exchange.bytes[exchange.typeByte]));
        const uint16_t number = uint16_t(uint8_t(image[exchange.numberWord])) |
                                uint16_t(uint8_t(image[exchange.numberWord + 1]) << 8);
        if (type == StationZones::DssConsoleType) {
            QVERIFY(!page.cboDSS->isHidden());
            QVERIFY(page.CB_502_STNo[3]->isHidden());
            QCOMPARE(number, uint16_t(0));
        } else {
            QVERIFY(page.cboDSS->isHidden());
            QCOMPARE(number, uint16_t(0x1234));
        }
        QVERIFY(main->document().isModified());
    }
};

QTEST_MAIN(TestDownloadStations)
#include "tst_downloadstations.moc"
