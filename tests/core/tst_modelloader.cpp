/*
 * Checks what LoadModel builds from model definitions that DefinitionFixture writes into a test
 * program folder. This covers the block map, telephone types, speed-dial, zone, size and force
 * account code tables, and the single offsets read from the file. The helper load writes the
 * fixture as model.ini and loads it by that bare name with a model code and family. The code and
 * family decide whether the force account code table is filled. Most tests change one key of the
 * fixture's complete definition and check one field, or expect a refusal whose message names the
 * file, section and key. The last test reads the same file directly through ModelDefinition's
 * lookup methods.
 */
#include <QTest>

#include "core/modeldefinition.h"
#include "core/modelloader.h"
#include "support/modelfixture.h"
#include "support/testprogramfolder.h"

using namespace pabx;
using test::DefinitionFixture;

namespace {
// Default family, chosen to differ from 'F': with model code 2 it leaves the force account code
// table empty.
constexpr uint8_t kNoFamily = 'S';

// Overwrites model.ini each time, so tests that call this twice, such as
// tenTelephoneTypesUseItem010, load the changed fixture. LoadModel takes only the bare file name.
ModelLoad load(const test::TestProgramFolder& folder, const DefinitionFixture& fixture, uint8_t modelCode = 2,
               uint8_t family = kNoFamily) {
    fixture.writeTo(folder, QStringLiteral("model.ini"));
    return LoadModel(QStringLiteral("model.ini"), modelCode, family);
}
}  // namespace

class TestModelLoader : public QObject {
    Q_OBJECT

private slots:
    void completeDefinitionFillsEveryTable() {
        test::TestProgramFolder folder(false);
        DefinitionFixture fixture;
        // The block map writes the length first, the address second.
        fixture.set("ZoneCMDMapping", "Item007", "128,4480");
        // Zone615 starts at block 59 and spans one block. This replaces the fixture's default
        // first block of 46, seen in sectionNamesIgnoreCase.
        fixture.set("ZoneBlocks", "Zone615", "59,1");
        fixture.set("SystemParam", "st_ndx", "0xC8");
        const ModelLoad result = load(folder, fixture);
        QVERIFY2(result, qPrintable(result.error));
        const Model& m = *result.model;

        QCOMPARE(m.fileName, QStringLiteral("model.ini"));
        QCOMPARE(m.TotalBlock, DefinitionFixture::TotalBlock);
        // Blocks the map does not override follow the fixture's layout of 200-byte blocks from
        // 1250, so block 59 sits at 1250 + 11800 = 13050.
        QCOMPARE(m.BlockTable[0].Address, 1250);
        QCOMPARE(m.BlockTable[0].Length, 200);
        QCOMPARE(m.BlockTable[7].Index, 7);
        QCOMPARE(m.BlockTable[7].Address, 4480);
        QCOMPARE(m.BlockTable[7].Length, 128);
        QCOMPARE(m.BlockTable[59].Address, 1250 + 200 * 59);

        // The names come from the part before ';' in each KPhoneType item, and the codes from the
        // part after it.
        QCOMPARE(m.PhoneTypeNames, (QStringList{"Desk 24", "Desk 12", "Slim"}));
        QCOMPARE(m.PhoneTypeCode[1], 2);
        QCOMPARE(m.PhoneTypeCode[2], 5);

        QCOMPARE(m.Max_CO, 8);
        QCOMPARE(m.Max_ST, 32);
        QVERIFY(m.Dynamic);
        QCOMPARE(m.Z500GroupCount, 4);
        QCOMPARE(m.Z501GroupCount, 2);
        QCOMPARE(m.FuncMax, 90);
        // Read from the 0xC8 set above.
        QCOMPARE(m.StNdxAddr, 200);  // "0x" hexadecimal
        QCOMPARE(m.MaxTkAddr, 10);
        QCOMPARE(m.ZoneSPDName, 54000);
        QCOMPARE(m.Zone618Offset, 10);
        QCOMPARE(m.SMDRAddr, 1060);
        QCOMPARE(m.Z502STName, 34000);

        // Speed-dial blocks: four 128-byte blocks, the last one 100 bytes.
        QCOMPARE(m.SPDBlockCount, 4);
        // Each block starts 128 bytes after the previous one: block 1 at +128, block 3 at +384.
        QCOMPARE(m.SpeedDialBlockTable[1].Address, DefinitionFixture::SpeedDialNumbers + 128);
        QCOMPARE(m.SpeedDialBlockTable[2].Length, 128);
        QCOMPARE(m.SpeedDialBlockTable[3].Address, DefinitionFixture::SpeedDialNumbers + 384);
        QCOMPARE(m.SpeedDialBlockTable[3].Length, 100);

        // Zone blocks in file order, first block into the zone's member.
        QCOMPARE(m.Zone100Block, 0);
        QCOMPARE(m.Zone403Block, 14);
        QCOMPARE(m.Zone509Block, 31);
        QCOMPARE(m.Zone615Block, 59);
        // Zone615 is the 47th zone in file order, so its record sits at index 46. It holds the
        // 59,1 set above.
        QCOMPARE(m.ZoneBlockTable[46].FirstBlock, 59);
        QCOMPARE(m.ZoneBlockTable[46].BlockCount, 1);
        // zoneAddress looks up the block's address: block 14 gives 1250 + 2800 = 4050.
        QCOMPARE(m.zoneAddress(m.Zone403Block), 1250 + 200 * 14);

        // Size tables, in the order Disable, Enable, block Disable, block Enable.
        QCOMPARE(m.SPDTable227Disable[3].A, 103);
        QCOMPARE(m.SPDTable227Enable[9].A, 209);
        QCOMPARE(m.SPDBlockTable227Disable[0].B, 0);
        QCOMPARE(m.SPDBlockTable227Enable[5].A, 405);

        // Not a FAC model: the count is kept, the table stays empty.
        QCOMPARE(m.FacBlockCount, 2);
        // FacBlockCount is read for every model; only FAC models fill the records.
        QCOMPARE(m.FacBlockTable[1].Length, 0);

        // The parsed file travels with the model for the other readers.
        QVERIFY(m.definition().zoneSetting(QStringLiteral("ISDN")));
        // ZoneSetting and TransZone sections are read through the definition kept inside the
        // model, not copied into fields.
        QCOMPARE(m.definition().transferBlocks(QStringLiteral("TransZone301")), (QList<uint8_t>{2, 3}));
    }

    void tenTelephoneTypesUseItem010() {
        test::TestProgramFolder folder(false);
        DefinitionFixture fixture;
        fixture.set("KPhoneType", "ItemCount", 10);
        // Items one to nine use two-digit keys, Item01 to Item09, and the tenth uses Item010. The
        // codes n % 8 cycle through 1 to 7 and 0.
        for (int n = 1; n <= 9; ++n)
            fixture.set("KPhoneType", QStringLiteral("Item0%1").arg(n),
                        QStringLiteral("T%1;%2").arg(n).arg(n % 8));
        fixture.set("KPhoneType", "Item010", "Tenth;7");
        ModelLoad result = load(folder, fixture);
        QVERIFY2(result, qPrintable(result.error));
        QCOMPARE(result.model->PhoneTypeNames.size(), 10);
        QCOMPARE(result.model->PhoneTypeNames[9], QStringLiteral("Tenth"));
        QCOMPARE(result.model->PhoneTypeCode[9], 7);

        // A file that writes Item10 has no tenth type: the item reads "None" with no code.
        fixture.remove("KPhoneType", "Item010").set("KPhoneType", "Item10", "Tenth;7");
        result = load(folder, fixture);
        QVERIFY(!result);
        QVERIFY2(
            result.error.contains(QStringLiteral("[KPhoneType] Item010: '' is not a valid integer value")),
            qPrintable(result.error));
    }

    void noTelephoneTypesLeaveTheListEmpty() {
        test::TestProgramFolder folder(false);
        // Removing the whole section gives an empty list, not a refusal.
        const ModelLoad result = load(folder, DefinitionFixture().removeSection("KPhoneType"));
        QVERIFY2(result, qPrintable(result.error));
        QVERIFY(result.model->PhoneTypeNames.isEmpty());
    }

    void speedDialLastBlockLength_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastLength");
        // Without a ',(…;n)' part, or with an empty n, the last block keeps the full 128 bytes.
        QTest::newRow("count only") << "4" << 4 << 128;
        QTest::newRow("last length") << "4,(0;100)" << 4 << 100;
        QTest::newRow("empty last length") << "4,(0;)" << 4 << 128;
        // With no blocks, record 0 is left with length 0.
        QTest::newRow("no blocks") << "0,(0;100)" << 0 << 0;
    }
    void speedDialLastBlockLength() {
        QFETCH(QString, value);
        QFETCH(int, count);
        QFETCH(int, lastLength);
        test::TestProgramFolder folder(false);
        const ModelLoad result = load(folder, DefinitionFixture().set("SPDBlocks", "SPD", value));
        QVERIFY2(result, qPrintable(result.error));
        QCOMPARE(result.model->SPDBlockCount, count);
        // max keeps the index at 0 when the count is 0, instead of -1.
        QCOMPARE(result.model->SpeedDialBlockTable[size_t(std::max(count - 1, 0))].Length, lastLength);
    }

    void sectionNamesIgnoreCase() {
        test::TestProgramFolder folder(false);
        DefinitionFixture fixture;
        // Both the section being read and the lookup ignore case, so renamed sections still supply
        // TotalBlock, Z501GroupCount and the default Zone615 block of 46.
        fixture.renameSection("System", "SYSTEM").renameSection("ZoneBlocks", "zoneblocks");
        const ModelLoad result = load(folder, fixture);
        QVERIFY2(result, qPrintable(result.error));
        QCOMPARE(result.model->TotalBlock, DefinitionFixture::TotalBlock);
        QCOMPARE(result.model->Z501GroupCount, 2);
        QCOMPARE(result.model->Zone615Block, 46);
    }

    void forceAccountCodeTableOnlyForFacModels_data() {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<char>("family");
        QTest::addColumn<bool>("filled");
        // The table is filled for model 3 only with family F, and for model 17 with any family.
        // Model 2 stays empty even with F.
        QTest::newRow("model 3, family F") << 3 << 'F' << true;
        QTest::newRow("model 3, other family") << 3 << 'S' << false;
        QTest::newRow("model 17") << 17 << 'S' << true;
        QTest::newRow("model 2, family F") << 2 << 'F' << false;
    }
    void forceAccountCodeTableOnlyForFacModels() {
        QFETCH(int, modelCode);
        QFETCH(char, family);
        QFETCH(bool, filled);
        test::TestProgramFolder folder(false);
        const ModelLoad result = load(folder, DefinitionFixture(), uint8_t(modelCode), uint8_t(family));
        QVERIFY2(result, qPrintable(result.error));
        const Model& m = *result.model;
        QCOMPARE(m.FacBlockCount, 2);
        QCOMPARE(m.FacBlockTable[0].Length, 0);  // record 0 is never filled
        if (filled) {
            QCOMPARE(m.FacBlockTable[1].Index, 1);
            // The first filled record is 1, at FacArea, 128 bytes long. Record 2 follows at +128
            // and is 64 bytes long.
            QCOMPARE(m.FacBlockTable[1].Address, DefinitionFixture::FacArea);
            QCOMPARE(m.FacBlockTable[1].Length, 128);
            QCOMPARE(m.FacBlockTable[2].Address, DefinitionFixture::FacArea + 128);
            QCOMPARE(m.FacBlockTable[2].Length, 64);
        } else {
            QCOMPARE(m.FacBlockTable[1].Length, 0);
            QCOMPARE(m.FacBlockTable[2].Address, 0);
        }
    }

    void blocksMayEndRightBeforeThePasswordRecord() {
        test::TestProgramFolder folder(false);
        const ModelLoad result = load(folder, DefinitionFixture()
                                                  .set("ZoneCMDMapping", "Item059", "255,71719")
                                                  .set("ZoneAddress", "SMDRAddr", 71966));
        QVERIFY2(result, qPrintable(result.error));
        QCOMPARE(result.model->BlockTable[59].Address + result.model->BlockTable[59].Length, 71974);
    }

    // Every way a definition can be unusable is refused with a message that names the file, the
    // section and the key.
    void refusals_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");  // empty: the key is removed
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("expected");

        const QString notANumber = QStringLiteral("is not a valid integer value");
        QTest::newRow("missing zone block") << "ZoneBlocks"
                                            << "Zone509"
                                            << "" << 2 << "[ZoneBlocks] Zone509: missing";
        // With only one field the block count reads '', which is refused as a number.
        QTest::newRow("zone block count missing") << "ZoneBlocks"
                                                  << "Zone301"
                                                  << "2" << 2 << "[ZoneBlocks] Zone301: '' " + notANumber;
        QTest::newRow("block map not a number")
            << "ZoneCMDMapping"
            << "Item003"
            << "12x,1850" << 2 << "[ZoneCMDMapping] Item003: '12x' " + notANumber;
        // Blanks inside a field are not trimmed before the number is parsed.
        QTest::newRow("block map blank in field")
            << "ZoneCMDMapping"
            << "Item003"
            << "200 ,1850" << 2 << "[ZoneCMDMapping] Item003: '200 ' " + notANumber;
        QTest::newRow("missing block map entry") << "ZoneCMDMapping"
                                                 << "Item010"
                                                 << "" << 2 << "[ZoneCMDMapping] Item010: missing";
        QTest::newRow("missing speed-dial blocks") << "SPDBlocks"
                                                   << "SPD"
                                                   << "" << 2 << "[SPDBlocks] SPD: missing";
        QTest::newRow("missing size-table entry") << "SPDTable227Enable"
                                                  << "9"
                                                  << "" << 2 << "[SPDTable227Enable] 9: missing";
        // Without a ';code' part the code reads '' and is refused.
        QTest::newRow("telephone type without code")
            << "KPhoneType"
            << "Item02"
            << "Desk 12" << 2 << "[KPhoneType] Item02: '' " + notANumber;
        // Uses model 17, because only FAC models read the TransZone403NF items.
        QTest::newRow("missing FAC item") << "TransZone403NF"
                                          << "Item002"
                                          << "" << 17 << "[TransZone403NF] Item002: missing";

        // Keys the loader needs are refused by their own name when missing or not numbers, before
        // anything is read from a default of 0.
        QTest::newRow("missing block count") << "System"
                                             << "TotalBlock"
                                             << "" << 2 << "[System] TotalBlock: missing";
        QTest::newRow("block count not a number")
            << "System"
            << "TotalBlock"
            << "sixty" << 2 << "[System] TotalBlock: 'sixty' " + notANumber;
        QTest::newRow("missing offset") << "SystemParam"
                                        << "st_total"
                                        << "" << 2 << "[SystemParam] st_total: missing";
        // A bare '0x' with no digits is refused, although '0xC8' is read as hexadecimal.
        QTest::newRow("offset not a number") << "ZoneAddress"
                                             << "Zone205"
                                             << "0x" << 2 << "[ZoneAddress] Zone205: '0x' " + notANumber;
        QTest::newRow("CO lines not a number") << "System"
                                               << "Max_CO"
                                               << "many" << 2 << "[System] Max_CO: 'many' " + notANumber;
        // 257 blocks and -1 are refused. The telephone type limit lies between 10, which loads,
        // and 11, which does not.
        QTest::newRow("too many blocks") << "System"
                                         << "TotalBlock"
                                         << "257" << 2 << "[System] TotalBlock: 257 blocks do not fit";
        QTest::newRow("negative block count") << "System"
                                              << "TotalBlock"
                                              << "-1" << 2 << "[System] TotalBlock: -1 blocks do not fit";
        QTest::newRow("too many telephone types")
            << "KPhoneType"
            << "ItemCount"
            << "11" << 2 << "[KPhoneType] ItemCount: 11 telephone types do not fit";
        QTest::newRow("too many speed-dial blocks")
            << "SPDBlocks"
            << "SPD"
            << "257" << 2 << "[SPDBlocks] SPD: 257 speed-dial blocks do not fit";
        QTest::newRow("too many FAC blocks")
            << "TransZone403NF"
            << "ItemCount"
            << "33" << 2 << "[TransZone403NF] ItemCount: 33 force account code blocks do not fit";
        QTest::newRow("CO lines beyond a byte")
            << "System"
            << "Max_CO"
            << "300" << 2 << "[System] Max_CO: 300 is not a value from 0 to 255";
        QTest::newRow("no such key layout")
            << "KPhoneType"
            << "Item03"
            << "Slim;12" << 2 << "[KPhoneType] Item03: the key layout 12 does not exist";

        // 256 bytes is refused, while 255 loads in blocksMayEndRightBeforeThePasswordRecord.
        QTest::newRow("block too long")
            << "ZoneCMDMapping"
            << "Item005"
            << "256,2250" << 2 << "[ZoneCMDMapping] Item005: a block of 256 bytes cannot travel";
        // 71900 + 100 = 72000 runs past 71974.
        QTest::newRow("block over the password record")
            << "ZoneCMDMapping"
            << "Item059"
            << "100,71900" << 2
            << "[ZoneCMDMapping] Item059: the block at 71900, 100 bytes long, leaves the data image";
        QTest::newRow("block before the image")
            << "ZoneCMDMapping"
            << "Item000"
            << "10,-5" << 2 << "[ZoneCMDMapping] Item000: the block at -5";
        // Moving the speed-dial area to 71600 puts block 2 at 71600 + 256 = 71856. That block is
        // 128 bytes long, so it ends at 71984, past 71974. The message names the SPDBlocks key,
        // not the moved address.
        QTest::newRow("speed-dial blocks leave the image")
            << "UIAddress"
            << "ZoneSPDNumber"
            << "71600" << 2 << "[SPDBlocks] SPD: the block at 71856, 128 bytes long";
        // Model 17 fills the FAC table. Item001 at 71800 ends at 71928, inside the image, while
        // Item002 at 71928 plus 64 bytes ends at 71992, outside it.
        QTest::newRow("FAC blocks leave the image")
            << "ZoneAddress"
            << "Zone403NF"
            << "71800" << 17 << "[TransZone403NF] Item002: the block at 71928, 64 bytes long";
        QTest::newRow("offset outside the image")
            << "SystemParam"
            << "mpu_ver"
            << "80000" << 2 << "[SystemParam] mpu_ver: the offset 80000 lies outside the data image";
        // An offset equal to 71974 is itself refused, while a block may end there.
        QTest::newRow("offset on the password record")
            << "ZoneAddress"
            << "Z508Sys"
            << "71974" << 2 << "[ZoneAddress] Z508Sys: the offset 71974";
        QTest::newRow("negative offset") << "UIAddress"
                                         << "Zone612"
                                         << "-1" << 2 << "[UIAddress] Zone612: the offset -1";
        // 71967 + 8 = 71975 runs one byte past 71974.
        QTest::newRow("SMDR code runs over")
            << "ZoneAddress"
            << "SMDRAddr"
            << "71967" << 2 << "[ZoneAddress] SMDRAddr: the 8 bytes at offset 71967";
        // The fixture's map has 60 blocks, numbered 0 to 59, so block 60 is outside it.
        QTest::newRow("zone beyond the block map")
            << "ZoneBlocks"
            << "Zone615"
            << "60,1" << 2 << "[ZoneBlocks] Zone615: blocks 60 to 60 are not in the block map (60 blocks)";
        // Starting at 58 with 3 blocks covers 58 to 60, one past the map.
        QTest::newRow("zone runs past the block map")
            << "ZoneBlocks"
            << "Zone613"
            << "58,3" << 2 << "[ZoneBlocks] Zone613: blocks 58 to 60";
        // The last block, 2147483648, exceeds the int range. The message shows it without
        // wrapping, so the end is not computed in int.
        QTest::newRow("zone at the largest block number")
            << "ZoneBlocks"
            << "Zone613"
            << "2147483647,2" << 2 << "[ZoneBlocks] Zone613: blocks 2147483647 to 2147483648";
    }
    void refusals() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, modelCode);
        QFETCH(QString, expected);
        test::TestProgramFolder folder(false);
        DefinitionFixture fixture;
        // An empty value in the data table means the key is removed rather than set to empty.
        if (value.isEmpty())
            fixture.remove(section, key);
        else
            fixture.set(section, key, value);
        const ModelLoad result = load(folder, fixture, uint8_t(modelCode));
        QVERIFY(!result);
        QVERIFY2(result.error.contains(expected), qPrintable(result.error));
        // Every refusal also names the file it came from.
        QVERIFY2(result.error.contains(QStringLiteral("model.ini")), qPrintable(result.error));
    }

    // Without its [System] or [ZoneCMDMapping] section a definition is refused at the first key it
    // lacks, and the message says the section is not there.
    void aMissingSectionIsNamedAtItsFirstKey_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("expected");
        // TotalBlock, Item000 and mpu_ver are the first keys the loader asks for in their
        // sections. The missing section is reported there.
        QTest::newRow("System") << "System"
                                << "[System] TotalBlock: missing; the file has no section [System]";
        QTest::newRow("ZoneCMDMapping")
            << "ZoneCMDMapping"
            << "[ZoneCMDMapping] Item000: missing; the file has no section [ZoneCMDMapping]";
        QTest::newRow("SystemParam")
            << "SystemParam"
            << "[SystemParam] mpu_ver: missing; the file has no section [SystemParam]";
    }
    void aMissingSectionIsNamedAtItsFirstKey() {
        QFETCH(QString, section);
        QFETCH(QString, expected);
        test::TestProgramFolder folder(false);
        const ModelLoad result = load(folder, DefinitionFixture().removeSection(section));
        QVERIFY(!result);
        QVERIFY2(result.error.contains(expected), qPrintable(result.error));
    }

    void missingOrForeignFileIsRefused() {
        test::TestProgramFolder folder(false);
        // Nothing is written first, so absent.ini does not exist in the folder.
        ModelLoad result = LoadModel(QStringLiteral("absent.ini"), 2, kNoFamily);
        QVERIFY(!result);
        QVERIFY2(result.error.contains(QStringLiteral("absent.ini was not found")), qPrintable(result.error));

        // A name with a folder part never leaves the "define" folder.
        DefinitionFixture().writeTo(folder, QStringLiteral("model.ini"));
        // The file exists there, but a name that contains a folder part is refused as a name.
        result = LoadModel(QStringLiteral("../define/model.ini"), 2, kNoFamily);
        QVERIFY(!result);
        QVERIFY2(result.error.contains(QStringLiteral("is not the name of a model definition")),
                 qPrintable(result.error));
    }

    void definitionReadersForOtherPages() {
        test::TestProgramFolder folder(false);
        DefinitionFixture fixture;
        fixture.set("Zone200", "ItemCount", 30)
            .set("Zone200", "Item200", "db,1,Digits")
            .set("Zone200", "Item226A", "dw,1")
            .set("Zone200", "Item226B", "dw,2")
            .set("Zone100", "Item105", "dw,2")
            .set("FunctionDigits", "ItemType", 1)
            .set("FunctionDigits", "ItemCount", 3)
            .set("FunctionDigits", "Item02", "Four digits")
            .set("TransZone305", "ItemCount", 3)
            .set("TransZone305", "Item001", 40)
            .set("TransZone305", "Item002", 41)
            .set("TransZone305", "Item003", 300)
            .set("ZoneSetting", "ISDN", "x");
        fixture.writeTo(folder, QStringLiteral("model.ini"));
        const ModelDefinition d =
            ModelDefinition::open(QStringLiteral("MODEL.INI"));  // found without regard to case
        QVERIFY(d.exists());
        QCOMPARE(d.itemCount(QStringLiteral("zone200")), 30);
        // Item index 0 reads key Item200, so zone200Item(n) reads Item2nn.
        QCOMPARE(d.zone200Item(0).function, QStringLiteral("Digits"));
        // true selects Item226B, whose step is 2.
        QCOMPARE(d.zone226Item(true).step, std::optional<int>(2));
        QCOMPARE(d.zone100Item(5).type, QStringLiteral("dw"));
        // There is no Item106, so the item reads as type "Error" with no step.
        QCOMPARE(d.zone100Item(6).type, QStringLiteral("Error"));
        QVERIFY(!d.zone100Item(6).step.has_value());
        // The function name "Digits" from Item200 is looked up in the FunctionDigits section.
        QCOMPARE(d.valueDomain(QStringLiteral("Digits")).itemCount, 3);
        QVERIFY(!d.valueDomain(QStringLiteral("Digits")).isRange());
        QCOMPARE(d.valueDomainItem(QStringLiteral("Digits"), 2), QStringLiteral("Four digits"));
        // The Digits section has no Item03, so the lookup gives "Error".
        QCOMPARE(d.valueDomainItem(QStringLiteral("Digits"), 3), QStringLiteral("Error"));
        // Block numbers keep their low byte.
        QCOMPARE(d.transferBlocks(QStringLiteral("TransZone305")), (QList<uint8_t>{40, 41, 44}));
        QVERIFY(d.transferBlocks(QStringLiteral("TransZone999")).isEmpty());
        QCOMPARE(d.max100(), 45);
        // The fixture's value "x" is not a number, so the setting reads as off.
        QVERIFY(!d.zoneSetting(QStringLiteral("ISDN")));  // not a number: off
        QVERIFY(d.zoneSetting(QStringLiteral("zone618")));
        QCOMPARE(d.uiAddress(QStringLiteral("Z610DID1")), 1110);
    }
};

QTEST_GUILESS_MAIN(TestModelLoader)
#include "tst_modelloader.moc"
