#include <QTemporaryDir>
#include <QTest>

#include "core/model.h"
#include "core/modeldefinition.h"
#include "zones/zone300layout.h"

using namespace pabx;

namespace {
// Zones of the small fixture: Zone301 16 bytes at 1000, Zone302 3 at 1016, Zone303 4 at 1019,
// Zone305 12 at 1023, Zone306 32 at 1035, Zone307 4 at 1067, Zone308 284 at 1071, Zone309 64 at
// 1355, Zone310 80 at 1419.
Model fixtureModel() {
    Model m;
    const QList<QPair<int Model::*, int>> zones{
        {&Model::Zone301Block, 16},  {&Model::Zone302Block, 3},  {&Model::Zone303Block, 4},
        {&Model::Zone305Block, 12},  {&Model::Zone306Block, 32}, {&Model::Zone307Block, 4},
        {&Model::Zone308Block, 284}, {&Model::Zone309Block, 64}, {&Model::Zone310Block, 80}};
    int address = 1000;
    int block = 0;
    const auto& keys = Model::zoneBlockKeys();
    for (const auto& [member, length] : zones) {
        m.*member = block;
        m.BlockTable[size_t(block)] = {block, address, length};
        for (size_t k = 0; k < keys.size(); ++k)
            if (keys[k].member == member) m.ZoneBlockTable[k] = {int(k), block, 1};
        address += length;
        ++block;
    }
    m.Z307TitleNo = 1068;
    m.Z307Polarity = 1069;
    m.Z307ModemRS232 = 1070;
    return m;
}

ModelDefinition definition(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("m.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    return ModelDefinition(path);
}
}  // namespace

class TestZone300Layout : public QObject {
    Q_OBJECT

private slots:
    void offsetsOfAFittingModel() {
        QTemporaryDir dir;
        const ModelDefinition def = definition(
            dir,
            "[Zone301]\nItemCount=2\n[Zone302]\nItemCount=2\n[Zone303]\nItemCount=2\n[Zone305]\nItemCount=4\n"
            "[Zone306]\nItemCount=8\n[Zone308]\nItemCount=4\n[UIAddress]\nZone310=1419\n");
        const Zone300Layout l = Zone300LayoutOf(fixtureModel(), def);
        QCOMPARE(l.passwords, 2);
        QCOMPARE(l.passwordEntry(2), std::optional<int>(1008));
        QCOMPARE(l.relayByte(1), std::optional<int>(1018));  // relay 2 owns byte 2
        QCOMPARE(l.sensorSelectByte(1), std::optional<int>(1020));
        QCOMPARE(l.sensorHighLowByte(1), std::optional<int>(1022));  // after the two select bytes
        QCOMPARE(l.alarmByte(4, 3), std::optional<int>(1023 + 9 + 2));
        QCOMPARE(l.time306Byte(3, 2), std::optional<int>(1035 + 9));  // row 3, start minute
        QCOMPARE(l.time308Byte(1, 4), std::optional<int>(1071 + 3));
        QCOMPARE(l.optionsByte(), std::optional<int>(1067));
        QCOMPARE(l.modemRs232Byte(), std::optional<int>(1070));
        // The Zone309 numbers start 284 bytes after the start of Zone308.
        QCOMPARE(l.zone309ExtNoAddr, 1071 + 284);
        QCOMPARE(l.zone309Entry(2), std::optional<int>(1355 + 16));
        QCOMPARE(l.zone310Addr, 1419);
        QCOMPARE(l.zone310Length, 80);
        // Beyond the counts: nothing.
        QCOMPARE(l.passwordEntry(0), std::nullopt);
        QCOMPARE(l.passwordEntry(3), std::nullopt);
        QCOMPARE(l.relayByte(2), std::nullopt);
        QCOMPARE(l.alarmByte(1, 4), std::nullopt);
    }

    void countsLargerThanTheirZonesAreCut() {
        // Every count larger than its zone: only what lies whole inside each zone is shown and edited.
        QTemporaryDir dir;
        const ModelDefinition def = definition(
            dir,
            "[Zone301]\nItemCount=6\n[Zone302]\nItemCount=9\n[Zone303]\nItemCount=3\n[Zone305]\nItemCount=8\n"
            "[Zone306]\nItemCount=20\n[Zone308]\nItemCount=99\n[UIAddress]\nZone310=1459\n");
        Model m = fixtureModel();
        m.Z307ModemRS232 = 1071;  // a definition that places it in Zone308
        const Zone300Layout l = Zone300LayoutOf(m, def);
        QCOMPARE(l.passwords, 2);
        QCOMPARE(l.relays, 2);
        // Three sensors: select bytes 0..2, high/low bytes 3..5, of which only sensor 1's fits.
        QCOMPARE(l.sensors, 1);
        QCOMPARE(l.sensorHighLowByte(0), std::optional<int>(1019 + 3));
        QCOMPARE(l.sensorSelectByte(1), std::nullopt);
        QCOMPARE(l.alarms, 4);
        QCOMPARE(l.rows306, 8);
        QCOMPARE(l.rows308, 71);
        QCOMPARE(l.zone309Entries(64), 8);
        QCOMPARE(l.zone309Entry(8), std::nullopt);
        QCOMPARE(l.zone310Length, 40);  // 1459 .. 1498, the end of Zone310
        QCOMPARE(l.modemRs232Byte(), std::nullopt);
    }

    void aZoneWithoutBlocks() {
        QTemporaryDir dir;
        const ModelDefinition def = definition(dir, "[Zone301]\nItemCount=2\n[UIAddress]\nZone310=5000\n");
        Model m = fixtureModel();
        const auto& keys = Model::zoneBlockKeys();
        for (size_t k = 0; k < keys.size(); ++k)
            if (keys[k].member == &Model::Zone301Block) m.ZoneBlockTable[k].BlockCount = 0;
        const Zone300Layout l = Zone300LayoutOf(m, def);
        QCOMPARE(l.passwords, 0);
        QCOMPARE(l.zone310Length, 0);  // outside Zone310
    }

    void texts() {
        QCOMPARE(HourText(0), QStringLiteral("AM 0H"));
        QCOMPARE(HourText(12), QStringLiteral("AM 12H"));
        QCOMPARE(HourText(13), QStringLiteral("PM 1H"));
        QCOMPARE(HourText(23), QStringLiteral("PM 11H"));
        QCOMPARE(HourText(24), QString());
        QCOMPARE(MinuteText(75), QStringLiteral("75Min"));
        // Zone310: 65, 66, 67 and 77 zeros.
        const QByteArray abc = QByteArray("ABC") + QByteArray(77, '\0');
        QCOMPARE(Zone310Text(abc), QStringLiteral("ABC") + QString(77, QLatin1Char(' ')));
        QCOMPARE(Zone310Bytes(Zone310Text(abc), 80), std::optional<QByteArray>(abc));
        // Latin-1 one byte per character both ways; a blank stored as 0; the rest of the field 0.
        QCOMPARE(Zone310Bytes(QStringLiteral("\u00C9t\u00E9 A"), 80),
                 std::optional<QByteArray>(QByteArray("\xC9t\xE9\0A", 5) + QByteArray(75, '\0')));
        QCOMPARE(Zone310Text(QByteArray("\xC9", 1)), QStringLiteral("\u00C9"));
        // Cut to the positions the zone holds.
        QCOMPARE(Zone310Bytes(QStringLiteral("ABCDEF"), 4), std::optional<QByteArray>(QByteArray("ABCD")));
        // A character outside Latin-1 is refused whole.
        QCOMPARE(Zone310Bytes(QStringLiteral("A\u20ACB"), 80), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestZone300Layout)
#include "tst_zone300layout.moc"
