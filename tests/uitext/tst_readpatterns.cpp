/*
 * Tests the INI readers for language texts: count limits for size and shape keys, numbered lists
 * read from zero-padded item keys up to a count, key-name lists in file order, and the generated
 * hour, minute and index lists. Each test writes its INI text through iniOf and reads it back with
 * an IniFile.
 */
#include <QTemporaryDir>
#include <QTest>

#include "core/inifile.h"
#include "uitext/readpatterns.h"

using namespace pabx;

class TestReadPatterns : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Every call writes the same lang.ini in m_dir and truncates it first, so an IniFile built
    // earlier in the same test no longer matches the file on disk.
    IniFile iniOf(const QByteArray& content) {
        const QString path = m_dir.filePath(QStringLiteral("lang.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        file.close();
        return IniFile(path);
    }

private slots:
    // SizeKeyCount gives the value plus one and ShapeKeyCount the value itself, each held between
    // 1 and 256: for example 0 gives 1 and 1, and 12 gives 13 and 12.
    void sizeKeysGiveOneToTheMostAZoneHolds_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("shape");
        QTest::newRow("negative") << -5 << 1 << 1;
        QTest::newRow("zero") << 0 << 1 << 1;
        QTest::newRow("one") << 1 << 2 << 1;
        QTest::newRow("twelve") << 12 << 13 << 12;
        // No zone numbers more than 255 rows or columns.
        QTest::newRow("255") << 255 << 256 << 255;
        QTest::newRow("256") << 256 << 256 << 256;
        QTest::newRow("the largest count") << MaxCount << 256 << 256;
        // With the largest integer both give 256, so the plus one must not overflow first.
        QTest::newRow("the largest integer") << 2147483647 << 256 << 256;
    }
    void sizeKeysGiveOneToTheMostAZoneHolds() {
        QFETCH(int, value);
        QFETCH(int, size);
        QFETCH(int, shape);
        QCOMPARE(SizeKeyCount(value), size);
        QCOMPARE(ShapeKeyCount(value), shape);
    }

    // Items are read from keys with at least three digits; a missing item reads "Error", a missing
    // or non-numeric count reads 0 and gives no items.
    void numberedListReadsThreeDigitKeys() {
        // Item005 is never written, so the fifth entry reads "Error".
        QByteArray content = "[L]\nCount=12\nBad=x\nHuge=2000000000\n";
        for (int n = 1; n <= 101; ++n)
            if (n != 5)
                content += QStringLiteral("Item%1=v%2\n").arg(n, 3, 10, QLatin1Char('0')).arg(n).toUtf8();
        // Item10 has only two digits and must not be taken for item 10, which comes from Item010
        // as "v10".
        content += "Item10=wrong\nItem1000=thousand\n";
        const IniFile ini = iniOf(content);
        // CountKey reads 12, so only the first twelve of the 100 items in the file are read.
        const QStringList twelve = NumberedList(ini, QStringLiteral("L"), CountKey(ini, "L", "Count"));
        QCOMPARE(twelve.size(), 12);
        QCOMPARE(twelve[9], QStringLiteral("v10"));
        QCOMPARE(twelve[4], QStringLiteral("Error"));
        QCOMPARE(NumberedList(ini, QStringLiteral("L"), 101).back(), QStringLiteral("v101"));
        // Items 102 to 999 are missing, yet the list still runs to item 1000, so a gap does not
        // end it.
        QCOMPARE(NumberedList(ini, QStringLiteral("L"), 1000).back(), QStringLiteral("thousand"));
        QVERIFY(NumberedList(ini, QStringLiteral("L"), 0).isEmpty());
        QVERIFY(NumberedList(ini, QStringLiteral("L"), -3).isEmpty());
        QCOMPARE(CountKey(ini, "L", "Bad"), 0);
        QCOMPARE(CountKey(ini, "L", "Missing"), 0);
        // A count no real list has is cut, so a broken file cannot stall the program.
        QCOMPARE(CountKey(ini, "L", "Huge"), MaxCount);
        // Huge is cut to MaxCount, and the list then has exactly that many entries.
        QCOMPARE(NumberedList(ini, QStringLiteral("L"), CountKey(ini, "L", "Huge")).size(), MaxCount);
        QCOMPARE(CaptionKey(ini, "l", "count"), QStringLiteral("12"));  // names match without case
        QCOMPARE(CaptionKey(ini, "L", "Missing"), QStringLiteral("Error"));
    }

    // The key names are the items, in the order they stand in the file, whatever their values.
    void keyNameListKeepsFileOrder() {
        // Alpha has an empty value but is still listed; the empty section and the missing section
        // both give an empty list.
        const IniFile ini = iniOf("[R]\nZulu=1\nItemCaption=Relay\nAlpha=\nMike=3\n[Empty]\n");
        QCOMPARE(KeyNameList(ini, QStringLiteral("R")),
                 QStringList({"Zulu", "ItemCaption", "Alpha", "Mike"}));
        QVERIFY(KeyNameList(ini, QStringLiteral("Empty")).isEmpty());
        QVERIFY(KeyNameList(ini, QStringLiteral("Missing")).isEmpty());
    }

    void generatedLists() {
        const QStringList hours = HourList();
        QCOMPARE(hours.size(), 24);
        QCOMPARE(hours[0], QStringLiteral("AM 0H"));
        // Hour 12 still reads AM, and the PM hours count again from 1.
        QCOMPARE(hours[12], QStringLiteral("AM 12H"));
        QCOMPARE(hours[13], QStringLiteral("PM 1H"));
        QCOMPARE(hours[23], QStringLiteral("PM 11H"));
        QCOMPARE(MinuteList(0, 59).size(), 60);
        QCOMPARE(MinuteList(0, 99).back(), QStringLiteral("99Min"));
        // When the first minute is after the last, the list is empty.
        QCOMPARE(MinuteList(1, 0).size(), 0);
        const QStringList index = IndexList(QString(), 0, 255);
        QCOMPARE(index.size(), 256);
        QCOMPARE(index.front(), QStringLiteral("0"));
        QCOMPARE(index.back(), QStringLiteral("255"));
        QCOMPARE(IndexList(QStringLiteral("FAC. "), 1, 2), QStringList({"FAC. 1", "FAC. 2"}));
        QCOMPARE(NumberedTitle(QStringLiteral("Group"), 10), QStringLiteral("Group10"));
    }
};

// The tests create no widgets, so the test main needs only a QCoreApplication.
QTEST_GUILESS_MAIN(TestReadPatterns)
#include "tst_readpatterns.moc"
