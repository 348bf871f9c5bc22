/*
 * Checks how KeyCodec turns a key, named by zone, group and key, into the offsets of its kind byte
 * and value byte, and how it reads those two bytes from a DataImage. A telephone group is 25 keys
 * wide and a console group 64, so the index is group times that width plus the key. The index is
 * added to the zone's kind table and to the address of its value block. The data-driven rows also
 * fix when offsets and read return no value, which the last test requires of both together.
 */
#include <QTest>

#include "keypad/keycodec.h"

using namespace pabx;

namespace {

// Kind tables at 3000 (Zone500) and 3400 (Zone501), value tables at the blocks 7 and 9.
Model keyModel() {
    Model model;
    model.Z500idx = 3000;
    model.Z501idx = 3400;
    model.Zone500Block = 7;
    model.Zone501Block = 9;
    // The third fields equal the group count times the keys per group: 8 × 25 = 200 and 4 × 64 =
    // 256.
    model.BlockTable[7] = BlockEntry{7, 5000, 200};
    model.BlockTable[9] = BlockEntry{9, 6000, 256};
    model.Z500GroupCount = 8;
    model.Z501GroupCount = 4;
    return model;
}

}  // namespace

class TestKeyCodec final : public QObject {
    Q_OBJECT
private slots:
    void keyIndexRunsGroupAfterGroup_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        // The third group (group 2 counted from 0) is KeyIndex 50 .. 74 and 128 .. 191.
        QTest::newRow("telephone first key") << 0 << 0 << 0 << 0;
        QTest::newRow("telephone group 2 first") << 0 << 2 << 0 << 50;
        QTest::newRow("telephone group 2 last") << 0 << 2 << 24 << 74;
        // Group 7, key 24: 7 × 25 + 24 = 199, the last index of eight telephone groups.
        QTest::newRow("telephone last group") << 0 << 7 << 24 << 199;
        // Console groups are 64 wide, so group 2 starts at 2 × 64 = 128.
        QTest::newRow("console group 2 first") << 1 << 2 << 0 << 128;
        QTest::newRow("console group 2 last") << 1 << 2 << 63 << 191;
    }
    void keyIndexRunsGroupAfterGroup() {
        QFETCH(int, zone);
        QFETCH(int, group);
        QFETCH(int, key);
        QFETCH(int, index);
        const Model model = keyModel();
        const KeyCodec codec(model, KeyZone(zone));
        // The expected bases come from keyModel: the kind table at Z500idx or Z501idx, the value
        // table at the address of block 7 or 9.
        const int kindTable = zone == 0 ? 3000 : 3400;
        const int valueTable = zone == 0 ? 5000 : 6000;
        QCOMPARE(codec.offsets(group, key), (KeyOffsets{kindTable + index, valueTable + index}));
    }

    void readsTheKindAndValueBytesOfTheKey() {
        const Model model = keyModel();
        DataImage image;
        // Telephone group 1, key 7 is index 25 + 7 = 32 in both tables.
        image.setByte(3000 + 25 + 7, 3);
        image.setByte(5000 + 25 + 7, 42);
        image.setByte(3400 + 64 * 3 + 63, 9);  // a kind byte the pad does not present is read as it is
        // Console group 3, key 63 is index 64 × 3 + 63 = 255, the last key of the four groups.
        image.setByte(6000 + 64 * 3 + 63, 200);
        QCOMPARE(KeyCodec(model, KeyZone::KeyTelephone).read(image, 1, 7), (KeyBytes{3, 42}));
        QCOMPARE(KeyCodec(model, KeyZone::DssConsole).read(image, 3, 63), (KeyBytes{9, 200}));
    }

    // Nothing outside the zone's tables is ever addressed: groups and keys past the table, a group
    // count of 0 or below, and tables placed so near the end of the image that a group runs past it.
    void outsideTheTablesThereIsNoKey_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("kindTable");
        QTest::addColumn<int>("valueTable");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("addressed");
        QTest::newRow("negative group") << 0 << 8 << 3000 << 5000 << -1 << 0 << false;
        QTest::newRow("group past the count") << 0 << 8 << 3000 << 5000 << 8 << 0 << false;
        QTest::newRow("key past the group") << 0 << 8 << 3000 << 5000 << 0 << 25 << false;
        QTest::newRow("negative key") << 1 << 4 << 3000 << 5000 << 0 << -1 << false;
        QTest::newRow("console key 63") << 1 << 4 << 3000 << 5000 << 3 << 63 << true;
        QTest::newRow("console key 64") << 1 << 4 << 3000 << 5000 << 0 << 64 << false;
        QTest::newRow("no groups") << 0 << 0 << 3000 << 5000 << 0 << 0 << false;
        QTest::newRow("negative count") << 0 << -3 << 3000 << 5000 << 0 << 0 << false;
        // Kinds from 71950: group 1 spans 71975 .. 71999, just below 72000, while group 2 would
        // begin at 72000.
        QTest::newRow("last group that fits") << 0 << 3 << 72000 - 50 << 5000 << 1 << 24 << true;
        QTest::newRow("group running past the end") << 0 << 3 << 72000 - 50 << 5000 << 2 << 0 << false;
        // Only key 0 is asked for and 71990 itself is below 72000, yet the 25-key group would
        // reach 72014, so the whole group must fit.
        QTest::newRow("kind table at the very end") << 0 << 1 << 71990 << 5000 << 0 << 0 << false;
        // Console group 1 starts its values at 71900 + 64 = 71964, and its 64 keys would run to
        // 72027.
        QTest::newRow("value table past the end") << 1 << 2 << 3000 << 72000 - 100 << 1 << 0 << false;
        // Key 24 from -25 lands on offset -1.
        QTest::newRow("kind table before the image") << 0 << 2 << -25 << 5000 << 0 << 24 << false;
        // Adding a group's offset to this start passes the int maximum; the codec must still
        // report no key.
        QTest::newRow("huge table start") << 1 << 2 << 2147483600 << 5000 << 1 << 0 << false;
    }
    void outsideTheTablesThereIsNoKey() {
        QFETCH(int, zone);
        QFETCH(int, groups);
        QFETCH(int, kindTable);
        QFETCH(int, valueTable);
        QFETCH(int, group);
        QFETCH(int, key);
        QFETCH(bool, addressed);
        // The conditional expressions below pick which field is assigned, so only the tested
        // zone's count and kind table change.
        Model model = keyModel();
        (zone == 0 ? model.Z500GroupCount : model.Z501GroupCount) = groups;
        (zone == 0 ? model.Z500idx : model.Z501idx) = kindTable;
        model.BlockTable[zone == 0 ? 7 : 9].Address = valueTable;
        const KeyCodec codec(model, KeyZone(zone));
        const DataImage image;
        QCOMPARE(codec.offsets(group, key).has_value(), addressed);
        QCOMPARE(codec.read(image, group, key).has_value(), addressed);
        // An addressed key must have both of its offsets inside the image, not just its group and
        // key in range.
        if (addressed) {
            QVERIFY(DataImage::inside(codec.offsets(group, key)->kind));
            QVERIFY(DataImage::inside(codec.offsets(group, key)->value));
        }
    }
};

QTEST_GUILESS_MAIN(TestKeyCodec)
#include "tst_keycodec.moc"
