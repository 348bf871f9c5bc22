// The shipped model definitions and data files against the station, Zone400, CO line and ISDN codecs:
// every listed port, CO line, matrix cell and code table entry of each shipped model lies inside its
// zone, so the pages show a shipped file whole; and the shipped data read as the data files' README
// says.

#include <QFile>
#include <QTest>

#include "core/dataimage.h"
#include "core/modeldefinition.h"
#include "core/modelloader.h"
#include "zones/codetables.h"
#include "zones/colinezones.h"
#include "zones/isdnentries.h"
#include "zones/stationzones.h"
#include "zones/zone400matrices.h"
#include "zones/zonenames.h"

using namespace pabx;

namespace {
// A build-time macro for the runtime folder; definitions are read from define/ and data files from
// dbf/ beneath it.
const QString kRuntime = QStringLiteral(PABX_RUNTIME_SOURCE_DIR);

// Everything load fills: the model, its definition, the data file's bytes and the model code taken
// from those bytes.
struct Shipped {
    Model model;
    std::shared_ptr<const ModelDefinition> definition;
    DataImage image;
    int modelCode = 0;
};

// Reads the whole data file into the image and takes the model code from byte 0. It loads the
// block map first and loads the definition, with the code and byte 2, only if the block map gave
// no error.
Shipped load(const QString& definitionFile, const QString& dataFile) {
    Shipped s;
    QFile file(kRuntime + QStringLiteral("/dbf/") + dataFile);
    // qFatal ends the whole test run, not just this data row.
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(dataFile));
    s.image.assign(file.readAll());
    s.modelCode = s.image.byte(0);
    s.definition = std::make_shared<ModelDefinition>(kRuntime + QStringLiteral("/define/") + definitionFile);
    QString error = LoadBlockMap(*s.definition, s.model);
    if (error.isEmpty())
        error = LoadModelDefinition(*s.definition, uint8_t(s.modelCode), s.image.byte(2), s.model);
    if (!error.isEmpty()) qFatal("%s", qPrintable(error));
    return s;
}
}  // namespace

class TestShippedZones : public QObject {
    Q_OBJECT

private slots:
    // One row for each shipped pairing of a definition and a data file.
    void everyPlaceFits_data() {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("data");
        QTest::newRow("QX-824") << "qx824.ini"
                                << "QX824.QVR";
        QTest::newRow("QX-816F") << "qx816f.ini"
                                 << "QX816F.QVR";
        QTest::newRow("QX-2496") << "qx2496.ini"
                                 << "QX2496.QVR";
        QTest::newRow("QX-1228") << "qx1228.ini"
                                 << "QX1228.QVR";
        QTest::newRow("QX-1648F") << "qx1648f.ini"
                                  << "QX1648F.QVR";
    }
    // Every ask for a place must come back with a value. This covers ports 1 to Max_ST, every
    // station setting up to Zone509Second and indexes 0 to 7, plus each port's number word and
    // name bytes.
    void everyPlaceFits() {
        QFETCH(QString, definition);
        QFETCH(QString, data);
        const Shipped s = load(definition, data);
        const ModelDefinition& def = *s.definition;

        const StationZones stations = StationZonesOf(s.model);
        for (int p = 1; p <= s.model.Max_ST; ++p) {
            for (int setting = 0; setting <= int(StationSetting::Zone509Second); ++setting)
                for (int index = 0; index < 8; ++index)
                    QVERIFY2(stations.place(StationSetting(setting), p, index).has_value(),
                             qPrintable(QStringLiteral("port %1 setting %2").arg(p).arg(setting)));
            QVERIFY(stations.numberWord(p).has_value());
            QVERIFY(stations.nameBytes(p).has_value());
        }

        // Each matrix needs positive counts, and the cell addressed by the counts themselves must
        // lie inside its zone.
        const Zone400Matrices m = Zone400MatricesOf(s.model, def);
        for (const ByteMatrix* matrix : {&m.z400, &m.z401, &m.z402, &m.z405}) {
            QVERIFY(matrix->rows > 0 && matrix->columns > 0);
            QVERIFY(matrix->cell(matrix->rows, matrix->columns).has_value());
        }
        const FacCodes fac = FacCodesOf(s.model, def, s.image, s.modelCode);
        // The FAC table holds exactly as many entries as the page shows rows, and each password
        // table holds PasswordRows entries.
        QCOMPARE(fac.table.entries, fac.rows);
        for (const DigitTable& t : PasswordTablesOf(s.model, def)) QCOMPARE(t.entries, PasswordRows(def));

        const CoLineZones co = CoLineZonesOf(s.model, def, s.modelCode);
        // CO lines are indexed from 0 to Max_CO - 1, while ports above run from 1; station columns
        // run from 1 to co.stations.
        for (int i = 0; i < s.model.Max_CO; ++i) {
            for (int setting = 0; setting <= int(CoSetting::Zone616); ++setting)
                for (int index = 0; index < 8; ++index)
                    QVERIFY(co.place(CoSetting(setting), i, index).has_value());
            QVERIFY(co.nameBytes(i).has_value());
            for (int c = 1; c <= co.stations; ++c) QVERIFY(co.stationByte(2, i, c).has_value());
        }
        for (const ByteMatrix* matrix : {&co.z602, &co.z603, &co.z607, &co.z608})
            QVERIFY(matrix->cell(matrix->rows, matrix->columns).has_value());

        const IsdnEntries isdn = IsdnEntriesOf(s.model, def, s.modelCode);
        for (int k = 0; k < isdn.entryCount; ++k) {
            QVERIFY(isdn.highDigit(k).has_value());
            QVERIFY(isdn.stationByte(k).has_value());
            // An entry has an extra-digit place exactly when the table uses an extra digit.
            QCOMPARE(isdn.extraDigit(k).has_value(), isdn.usesExtraDigit());
        }
        for (int k = 0; k < isdn.callBackCount; ++k) QVERIFY(isdn.callBackByte(k).has_value());
    }

    // QX-1228: CO lines 9 and 10 are the ISDN lines, and entry 1 dials 201 (the extra digit first).
    void shippedValues() {
        // Reads CO line names through NameText over NameLength bytes, which keeps the trailing
        // spaces.
        const Shipped s = load(QStringLiteral("qx1228.ini"), QStringLiteral("QX1228.QVR"));
        const CoLineZones co = CoLineZonesOf(s.model, *s.definition, s.modelCode);
        QCOMPARE(NameText(s.image.bytes(*co.nameBytes(0), NameLength)), QStringLiteral("City line 01"));
        QCOMPARE(NameText(s.image.bytes(*co.nameBytes(9), NameLength)), QStringLiteral("ISDN B2     "));
        const IsdnEntries isdn = IsdnEntriesOf(s.model, *s.definition, s.modelCode);
        // The expected digit order and the stored digits of entries 0 and 59 for this model.
        QCOMPARE(isdn.digitOrder(), (QList<int>{0, 1, 2}));
        QCOMPARE(ReadPlace(s.image, isdn.extraDigit(0)), std::optional(2));
        QCOMPARE(ReadPlace(s.image, isdn.highDigit(0)), std::optional(0));
        QCOMPARE(ReadPlace(s.image, isdn.lowDigit(0)), std::optional(1));
        QCOMPARE(ReadPlace(s.image, isdn.highDigit(59)), std::optional(6));

        // A second shipped pairing whose digit order differs from the first.
        const Shipped f = load(QStringLiteral("qx816f.ini"), QStringLiteral("QX816F.QVR"));
        const IsdnEntries model3 = IsdnEntriesOf(f.model, *f.definition, f.modelCode);
        QCOMPARE(model3.digitOrder(), (QList<int>{1, 2, 0}));
        QCOMPARE(ReadPlace(f.image, model3.extraDigit(4)), std::optional(2));  // entry 5 dials 205
        QCOMPARE(ReadPlace(f.image, model3.lowDigit(4)), std::optional(5));
    }
};

QTEST_GUILESS_MAIN(TestShippedZones)
#include "tst_shippedzones.moc"
