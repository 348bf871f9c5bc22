/*
 * Checks BuildTransferList, which turns the checked boxes of a TransferChoices into a list of
 * block numbers with one text each. It reads them from a model definition file, picking sections
 * by model code and byte2. Every case writes its TransZone sections (ItemCount plus ItemNNN keys)
 * to a temporary file. The cases cover the zone order, boxes that share or add sections, the
 * model-dependent 403 sections, how item counts and unreadable items are read, and the refusal of
 * lists over 255 blocks.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/modeldefinition.h"
#include "link/transferlist.h"

using namespace pabx;

namespace {

// A definition with the transfer sections the cases need; every other section is missing.
QString writeDefinition(const QTemporaryDir& dir, const QByteArray& body) {
    const QString path = dir.filePath(QStringLiteral("model.ini"));
    QFile file(path);
    // If the file cannot be opened, an empty path is returned.
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(body);
    return path;
}

// Item003=300 of TransZone305 keeps its low byte, 300 - 256 = 44. TransZone411 has 13 items but a
// count of 12. TransZone502 lacks Item002 and has an unreadable Item003.
const QByteArray kSections =
    "[TransZone100]\nItemCount=2\nItem001=1\nItem002=2\n"
    "[TransZone305]\nItemCount=3\nItem001=40\nItem002=41\nItem003=300\n"
    "[TransZone403]\nItemCount=1\nItem001=60\n"
    "[TransZone403NF]\nItemCount=2\nItem001=61\nItem002=62\n"
    "[TransZone600]\nItemCount=1\nItem001=80\n"
    "[TransZone601]\nItemCount=1\nItem001=81\n"
    "[TransZone612]\nItemCount=2\nItem001=90\nItem002=91\n"
    "[TransZone615]\nItemCount=1\nItem001=0x5F\n"
    "[TransZone411]\nItemCount=12\nItem001=1\nItem002=2\nItem003=3\nItem004=4\nItem005=5\nItem006=6\n"
    "Item007=7\nItem008=8\nItem009=9\nItem010=10\nItem011=11\nItem012=12\nItem013=13\n"
    "[TransZone502]\nItemCount=3\nItem001=7\nItem003=x\n";

using Blocks = QList<uint8_t>;

}  // namespace

Q_DECLARE_METATYPE(TransferChoices)

class TestTransferList : public QObject {
    Q_OBJECT
private slots:
    void lists_data() {
        QTest::addColumn<TransferChoices>("choices");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<char>("byte2");
        QTest::addColumn<Blocks>("blocks");
        QTest::addColumn<QStringList>("texts");

        TransferChoices none;
        // Model code 5 with byte2 'N' is the plain case that the rows below vary.
        QTest::newRow("nothing checked") << none << 5 << 'N' << Blocks{} << QStringList{};

        // The list follows the zones' order, not the order the boxes were checked in; a value keeps
        // its low byte.
        TransferChoices two = none;
        two.chk305 = true;
        two.chkZ100 = true;
        // chk305 is set before chkZ100, yet Zone100's blocks come first; 300 becomes 44.
        QTest::newRow("zone order, low byte")
            << two << 5 << 'N' << Blocks{1, 2, 40, 41, 44}
            << QStringList{"Zone100 up", "Zone100 up", "Zone305 up", "Zone305 up", "Zone305 up"};

        TransferChoices only614 = none;
        only614.chk614 = true;
        QTest::newRow("chk614 lists Zone612")
            << only614 << 5 << 'N' << Blocks{90, 91} << QStringList{"Zone612 up", "Zone612 up"};
        TransferChoices both612 = only614;
        both612.chk612 = true;
        // chk612 and chk614 both select Zone612, whose blocks appear only once.
        QTest::newRow("Zone612 once for two boxes")
            << both612 << 5 << 'N' << Blocks{90, 91} << QStringList{"Zone612 up", "Zone612 up"};
        TransferChoices z616 = none;
        z616.chk616 = true;
        z616.chk615 = true;
        // chk615 and chk616 together list Zone615 once; its item 0x5F is read as hex.
        QTest::newRow("chk616 lists Zone615, hex item")
            << z616 << 5 << 'N' << Blocks{0x5F} << QStringList{"Zone615 up"};

        TransferChoices z600 = none;
        z600.chk600 = true;
        QTest::newRow("chk600 lists 600 and 601")
            << z600 << 5 << 'N' << Blocks{80, 81} << QStringList{"Zone600 up", "Zone601 up"};
        TransferChoices z601 = none;
        z601.chk601 = true;
        z601.chk618 = true;
        QTest::newRow("chk601 and chk618 list nothing by themselves")
            << z601 << 5 << 'N' << Blocks{} << QStringList{};

        TransferChoices z403 = none;
        z403.chk403 = true;
        // 'F' on model 5 switches to TransZone403NF; models 3 with 'F' and 17 with either byte
        // list nothing, while model 3 with 'N' lists the plain section.
        QTest::newRow("403 plain model") << z403 << 5 << 'N' << Blocks{60} << QStringList{"Zone403 up"};
        QTest::newRow("403 with F, not a FAC model")
            << z403 << 5 << 'F' << Blocks{61, 62} << QStringList{"Zone403 up", "Zone403 up"};
        QTest::newRow("403 on FAC model 3") << z403 << 3 << 'F' << Blocks{} << QStringList{};
        QTest::newRow("403 on FAC model 17") << z403 << 17 << 'N' << Blocks{} << QStringList{};
        QTest::newRow("403 model 3 without F") << z403 << 3 << 'N' << Blocks{60} << QStringList{"Zone403 up"};

        // Twelve items read Item001 to Item012, not the thirteenth; a missing or unreadable item is
        // block 0; a zone without a section adds nothing.
        TransferChoices counted = none;
        counted.chk411 = true;
        counted.chk502 = true;
        counted.chk509 = true;
        QStringList texts(12, QStringLiteral("Zone411 up"));
        texts << "Zone502 up"
              << "Zone502 up"
              << "Zone502 up";
        QTest::newRow("item count, missing items, missing section")
            << counted << 5 << 'N' << Blocks{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 7, 0, 0} << texts;
    }
    void lists() {
        QFETCH(TransferChoices, choices);
        QFETCH(int, modelCode);
        QFETCH(char, byte2);
        QFETCH(Blocks, blocks);
        QFETCH(QStringList, texts);
        QTemporaryDir dir;
        const ModelDefinition definition(writeDefinition(dir, kSections));
        // The braces group the definition, the model code and byte2; "up" is the word every text
        // ends with.
        const auto list = BuildTransferList(choices, {definition, uint8_t(modelCode), uint8_t(byte2)},
                                            QStringLiteral("up"));
        QVERIFY(list.has_value());
        QCOMPARE(list->blocks, blocks);
        QCOMPARE(list->texts, texts);
        QCOMPARE(list->count(), blocks.size());
    }

    // 255 blocks travel; one more and the list is refused, so nothing is sent.
    void longestList_data() {
        QTest::addColumn<int>("secondZoneItems");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("255 in all") << 55 << true;
        QTest::newRow("256 in all") << 56 << false;
        QTest::newRow("far too many") << 250 << false;
    }
    void longestList() {
        QFETCH(int, secondZoneItems);
        QFETCH(bool, accepted);
        // TransZone500 holds 200 items and TransZone501 holds secondZoneItems, so 55 makes 255 in
        // all and 56 makes 256.
        QByteArray body = "[TransZone500]\nItemCount=200\n";
        for (int j = 1; j <= 200; ++j)
            body += ModelDefinition::itemKey3(j).toLatin1() + "=" + QByteArray::number(j) + "\n";
        body += "[TransZone501]\nItemCount=" + QByteArray::number(secondZoneItems) + "\n";
        for (int j = 1; j <= secondZoneItems; ++j)
            body += ModelDefinition::itemKey3(j).toLatin1() + "=" + QByteArray::number(j) + "\n";
        QTemporaryDir dir;
        const ModelDefinition definition(writeDefinition(dir, body));
        TransferChoices choices;
        choices.chk500 = true;
        choices.chk501 = true;
        const auto list = BuildTransferList(choices, {definition, 5, 'N'}, QStringLiteral("down"));
        // A refused list has no value at all, so nothing is sent.
        QCOMPARE(list.has_value(), accepted);
        if (accepted) {
            QCOMPARE(list->count(), 255);
            // The last block is the second zone's last item value, for instance 55.
            QCOMPARE(list->blocks.last(), uint8_t(secondZoneItems));
        }
    }
};

QTEST_GUILESS_MAIN(TestTransferList)
#include "tst_transferlist.moc"
