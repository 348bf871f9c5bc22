/*
 * Checks the speed-dial helpers: digit codes to text and back, a typed number packed two digits
 * per byte with the high nibble first, names committed under the Zone227 byte, and the record
 * layout and count taken from Model addresses and the size bytes in a DataImage. It also covers
 * the spdformat functions for special numbers. speedDialModel places the number and name areas
 * back to back inside a run of 128-byte blocks, so the layout rows can shorten the count from
 * either area.
 */
#include <QTest>

#include "core/dataimage.h"
#include "core/model.h"
#include "zones/speeddial.h"

using namespace pabx;

namespace {
// Numbers at 4864, names at 6464, both areas 100 records long in 25 speed-dial blocks of 128 bytes.
Model speedDialModel(int blocks = 25) {
    // Records are 16 bytes long: numbers run from 4864 up to 6464 (100 records), and names run
    // from 6464 to 8064, the end of 25 blocks (another 100).
    Model m;
    m.ZoneSPDNumber = 4864;
    m.ZoneSPDName = 6464;
    m.SPDBlockCount = blocks;
    // Block j starts 128 bytes after block j - 1, beginning at 4864.
    for (int j = 0; j < blocks; ++j) m.SpeedDialBlockTable[size_t(j)] = {j, 4864 + 128 * j, 128};
    m.Zone225Addr = 1314;
    m.Zone227Addr = 1319;
    // Both tables are indexed by the Zone225 size byte 0 to 9, so size s gives 10 * (s + 1)
    // records; 3 gives 40 and 9 gives 100.
    for (int s = 0; s < 10; ++s) {
        m.SPDTable227Disable[size_t(s)] = {10 * (s + 1), 0};
        m.SPDTable227Enable[size_t(s)] = {10 * (s + 1), 10 * (s + 1)};
    }
    return m;
}
}  // namespace

class TestSpeedDial : public QObject {
    Q_OBJECT

private slots:
    void digitTexts() {
        const QString texts = QStringLiteral("d1234567890*#pTF");
        // Each code 0 to 15 is one character, so "d" is 0, "0" is 10 and "F" is 15; "_" is also
        // read as 15, and a letter gets no code.
        for (int code = 0; code < 16; ++code) {
            QCOMPARE(SpdDigitToText(uint8_t(code)), texts.mid(code, 1));
            QCOMPARE(SpdDigitCode(texts[code]), std::optional<uint8_t>(uint8_t(code)));
        }
        QCOMPARE(SpdDigitToText(16), QString());
        QCOMPARE(SpdDigitCode(QLatin1Char('_')), std::optional<uint8_t>(15));
        QCOMPARE(SpdDigitCode(QLatin1Char('a')), std::nullopt);
        // High nibble first.
        QCOMPARE(SpdNumberText(QByteArray::fromHex("A81F") + QByteArray(13, '\0')),
                 QStringLiteral("081F") + QString(26, QLatin1Char('d')));
    }

    void numberCommit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QByteArray>("bytes");  // empty: nothing stored
        const QByteArray zeros(13, '\0');
        // "0" is code 10 (A), so "081" packs as A8 10 and the rest is zeros.
        QTest::newRow("081") << "081"
                             << "081" << 0 << QByteArray::fromHex("A810") + zeros;
        // The refused "a" is stored as 0 and the cell is cut after "1", but the "2" after it is
        // still stored: 1 0 2 0.
        QTest::newRow("1a2") << "1a2"
                             << "1" << 1 << QByteArray::fromHex("1020") + zeros;
        // "_" and "F" both store 15.
        QTest::newRow("_ and F") << "_F"
                                 << "_F" << 0 << QByteArray::fromHex("FF00") + zeros;
        // One beep for each refused character.
        QTest::newRow("one bell per refused character") << "1ab"
                                                        << "1" << 2 << QByteArray::fromHex("1000") + zeros;
        // Thirty digits fill the 15 bytes exactly. A thirty-first cuts the cell to 30, beeps once
        // and stores nothing.
        QTest::newRow("thirty") << QString(30, QLatin1Char('9')) << QString(30, QLatin1Char('9')) << 0
                                << QByteArray(15, char(0x99));
        QTest::newRow("thirty-one: cut, nothing stored")
            << QString(31, QLatin1Char('9')) << QString(30, QLatin1Char('9')) << 1 << QByteArray();
        // An empty text stores 15 zero bytes, which clears the record.
        QTest::newRow("empty clears the number") << ""
                                                 << "" << 0 << QByteArray(15, '\0');
    }
    void numberCommit() {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QFETCH(int, beeps);
        QFETCH(QByteArray, bytes);
        const SpdCommit c = CommitSpdNumber(text);
        QCOMPARE(c.cellText, cell);
        QCOMPARE(c.beeps, beeps);
        // value_or turns "nothing stored" into an empty array, the value these rows expect.
        QCOMPARE(c.bytes.value_or(QByteArray()), bytes);
        // What a redraw shows for a stored number.
        if (!bytes.isEmpty() && text == QLatin1String("081"))
            QCOMPARE(SpdNumberText(bytes), QStringLiteral("081") + QString(27, QLatin1Char('d')));
    }

    // Zone227 0 clears the cell and stores nothing, while 1 and 2 store 15-byte records padded
    // with zeros. "_" and a refused character are stored as 0, and a sixteenth character beeps and
    // stores nothing.
    void nameCommit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zone227");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("names off: cleared, nothing stored") << "Bob" << 0 << "" << 0 << QByteArray();
        QTest::newRow("two over seven") << "Al" << 1 << "Al" << 0 << QByteArray("Al") + QByteArray(13, '\0');
        QTest::newRow("stored with names hidden")
            << "Al" << 2 << "Al" << 0 << QByteArray("Al") + QByteArray(13, '\0');
        QTest::newRow("_ is stored as 0")
            << "A_B" << 1 << "A_B" << 0 << QByteArray("A\0B", 3) + QByteArray(12, '\0');
        QTest::newRow("punctuation") << "a.:&*-/!()$# 9" << 1 << "a.:&*-/!()$# 9" << 0
                                     << QByteArray("a.:&*-/!()$# 9") + QByteArray(1, '\0');
        QTest::newRow("refused letter outside ASCII") << QStringLiteral("Jos\u00E9x") << 1 << "Jos" << 1
                                                      << QByteArray("Jos\0x", 5) + QByteArray(10, '\0');
        QTest::newRow("sixteen") << QString(16, QLatin1Char('A')) << 1 << QString(15, QLatin1Char('A')) << 1
                                 << QByteArray();
    }
    void nameCommit() {
        QFETCH(QString, text);
        QFETCH(int, zone227);
        QFETCH(QString, cell);
        QFETCH(int, beeps);
        QFETCH(QByteArray, bytes);
        const SpdCommit c = CommitSpdName(text, uint8_t(zone227));
        QCOMPARE(c.cellText, cell);
        QCOMPARE(c.beeps, beeps);
        QCOMPARE(c.bytes.value_or(QByteArray()), bytes);
    }

    // Zero bytes show as "_".
    void nameText() {
        QCOMPARE(SpdNameText(QByteArray("Al") + QByteArray(13, '\0')),
                 QStringLiteral("Al") + QString(13, QLatin1Char('_')));
    }

    // With names off, only the number area limits the count. With names on, numbers end where
    // names begin. With 20 blocks the names run from 6464 to 7424, leaving room for 60 records;
    // with 5 blocks, 640 bytes hold 40 numbers.
    void layout_data() {
        QTest::addColumn<int>("zone225");
        QTest::addColumn<int>("zone227");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("unknown");
        QTest::newRow("names off") << 3 << 0 << 25 << 40 << false;
        QTest::newRow("names on") << 9 << 1 << 25 << 100 << false;
        QTest::newRow("above 9: no table") << 10 << 1 << 25 << 0 << true;
        QTest::newRow("255: no table") << 255 << 0 << 25 << 0 << true;
        // Numbers 4864..6463 and names from 6464 to the end of 20 blocks (7424): 60 name records.
        QTest::newRow("names area shorter than the table") << 9 << 1 << 20 << 60 << false;
        // With names off the names area does not limit the numbers.
        QTest::newRow("names off, numbers whole") << 9 << 0 << 20 << 100 << false;
        // Blocks that end inside the number area.
        QTest::newRow("numbers area shorter than the table") << 9 << 0 << 5 << 40 << false;
    }
    // showNames is set only when Zone227 is 1, and editNames whenever it is not 0.
    void layout() {
        QFETCH(int, zone225);
        QFETCH(int, zone227);
        QFETCH(int, blocks);
        QFETCH(int, count);
        QFETCH(bool, unknown);
        const Model m = speedDialModel(blocks);
        DataImage image;
        image.setByte(m.Zone225Addr, uint8_t(zone225));
        image.setByte(m.Zone227Addr, uint8_t(zone227));
        const SpeedDialLayout l = SpeedDialLayoutOf(m, image);
        QCOMPARE(l.count, count);
        QCOMPARE(l.sizeUnknown, unknown);
        QCOMPARE(l.showNames, zone227 == 1);
        QCOMPARE(l.editNames, zone227 != 0);
        // Checks that the last record ends inside its area: numbers end at the name area when
        // names are edited, otherwise at the end of the blocks.
        if (count > 0) {
            // The last record shown lies whole inside its area.
            QVERIFY(l.numberRecord(count - 1) + 16 <= (l.editNames ? m.ZoneSPDName : 4864 + 128 * blocks));
            if (l.editNames) QVERIFY(l.nameRecord(count - 1) + 16 <= 4864 + 128 * blocks);
        }
    }

    void speedDialCountFollowsTheSizeBytes_data() {
        QTest::addColumn<int>("zone227");
        QTest::addColumn<int>("zone225");
        QTest::addColumn<int>("count");
        QTest::newRow("names off") << 0 << 3 << 40;
        QTest::newRow("names on") << 1 << 3 << 30;
        QTest::newRow("names on, any other byte") << 2 << 9 << 120;
        QTest::newRow("size byte past the tables") << 0 << 10 << 0;
    }
    // Only the A fields are set. With Zone227 0 the count comes from the disable table; with any
    // other value it comes from the enable table, where size 3 gives 30 and size 9 gives 120. A
    // size byte of 10 gives 0.
    void speedDialCountFollowsTheSizeBytes() {
        QFETCH(int, zone227);
        QFETCH(int, zone225);
        QFETCH(int, count);
        Model model;
        model.Zone225Addr = 700;
        model.Zone227Addr = 702;
        for (int i = 0; i < 10; ++i) {
            model.SPDTable227Disable[size_t(i)].A = 10 * (i + 1);
            model.SPDTable227Enable[size_t(i)].A = 10 * i + (i == 9 ? 30 : 0);
        }
        DataImage image;
        image.setByte(700, uint8_t(zone225));
        image.setByte(702, uint8_t(zone227));
        QCOMPARE(SpeedDialCount(model, image), count);
    }

    // A special number has 30 positions with separators at 8-9, 14-15 and 20-21. editorText shows
    // the separators as "_" and turns blanks and "_" elsewhere into "d", and committedText turns
    // them back; an empty text commits as 30 "d".
    void specialFormat() {
        using namespace spdformat;
        const QString d30(30, QLatin1Char('d'));
        // Thirty d stay as they are; anything else gets its separators back.
        QCOMPARE(editorText(d30), d30);
        QCOMPARE(editorText(QStringLiteral("12345678dd1200dd1300dd9  _d876")),
                 QStringLiteral("12345678__1200__1300__9dddd876"));
        // A stored special number: separators shown "_", stored as d.
        const QString cell = QStringLiteral("12345678dd0800dd1700dd00112233");
        const QString editor = editorText(cell);
        QCOMPARE(editor, QStringLiteral("12345678__0800__1700__00112233"));
        QCOMPARE(committedText(editor), cell);
        QCOMPARE(committedText(emptyFormat()), d30);
        QCOMPARE(committedText(QString()), d30);
        QCOMPARE(committedText(QStringLiteral("1       __    __    __        ")),
                 QStringLiteral("1ddddddddddddddddddddddddddddd"));
        // Field starts.
        const QList<QPair<int, int>> next{{0, 10},  {9, 10},  {10, 16}, {15, 16},
                                          {16, 22}, {21, 22}, {22, 22}, {29, 29}};
        for (const auto& [from, to] : next) QCOMPARE(nextField(from), to);
        const QList<QPair<int, int>> previous{{30, 22}, {23, 22}, {22, 16}, {17, 16},
                                              {16, 10}, {11, 10}, {10, 0},  {0, 0}};
        for (const auto& [from, to] : previous) QCOMPARE(previousField(from), to);
    }
};

QTEST_GUILESS_MAIN(TestSpeedDial)
#include "tst_speeddial.moc"
