/*
 * Generates a small model fixture in two files: a definition text and a 72000-byte data image that
 * agrees with it. write() lays out the blocks (contiguous from 1250) and the speed-dial and
 * force-account-code ranges, sets both file paths, then writes definitionText() followed by
 * dataImage(). Both the text and the image read that layout from the struct, so they must be
 * produced after write() has filled it. The image is the patternByte position pattern, with a
 * header, counts, the password and an SMDR digit string written over it at the offsets the
 * definition names.
 */
#include "smallmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace pabx::test {

namespace {

// Pads to three digits: item(7) gives Item007 and item(11) gives Item011.
QString item(int n) {
    return QStringLiteral("Item%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Creates the parent folder first and truncates any older file. Returns false when opening fails
// or when fewer bytes than given were written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The 47 zone names written into [ZoneBlocks] and the Trans sections; a zone's place in this list
// decides which block it is mapped to.
const QStringList kZones{QStringLiteral("Zone100"), QStringLiteral("Zone200"), QStringLiteral("Zone301"),
                         QStringLiteral("Zone302"), QStringLiteral("Zone303"), QStringLiteral("Zone305"),
                         QStringLiteral("Zone306"), QStringLiteral("Zone307"), QStringLiteral("Zone308"),
                         QStringLiteral("Zone309"), QStringLiteral("Zone310"), QStringLiteral("Zone400"),
                         QStringLiteral("Zone401"), QStringLiteral("Zone402"), QStringLiteral("Zone403"),
                         QStringLiteral("Zone405"), QStringLiteral("Zone406"), QStringLiteral("Zone407"),
                         QStringLiteral("Zone408"), QStringLiteral("Zone409"), QStringLiteral("Zone410"),
                         QStringLiteral("Zone411"), QStringLiteral("Zone500"), QStringLiteral("Zone501"),
                         QStringLiteral("Zone502"), QStringLiteral("Zone503"), QStringLiteral("Zone504"),
                         QStringLiteral("Zone505"), QStringLiteral("Zone506"), QStringLiteral("Zone507"),
                         QStringLiteral("Zone508"), QStringLiteral("Zone509"), QStringLiteral("Zone600"),
                         QStringLiteral("Zone601"), QStringLiteral("Zone602"), QStringLiteral("Zone603"),
                         QStringLiteral("Zone604"), QStringLiteral("Zone605"), QStringLiteral("Zone606"),
                         QStringLiteral("Zone607"), QStringLiteral("Zone608"), QStringLiteral("Zone609"),
                         QStringLiteral("Zone610"), QStringLiteral("Zone611"), QStringLiteral("Zone612"),
                         QStringLiteral("Zone613"), QStringLiteral("Zone615")};

// Block lengths of the map: mostly 128, with the short, the longest and an odd one among them.
const QList<int> kBlockLengths{128, 128, 64, 255, 128, 128, 128, 100, 128, 128, 128, 32};

}  // namespace

// Builds the definition as INI text from the current fields and the layout write() filled. The
// offsets and counts written here are the ones dataImage() puts bytes at, so changing one side
// means changing the other.
QByteArray SmallModel::definitionText() const {
    QStringList l;
    l << QStringLiteral("; A small model for the tests: 12 blocks, 3 speed-dial blocks%1.")
             .arg(fac ? QStringLiteral(", 2 force-account-code blocks") : QString());
    l << QStringLiteral("[KPhoneType]") << QStringLiteral("ItemCount=1") << QStringLiteral("Item01=Key 24;0");
    l << QStringLiteral("[System]") << QStringLiteral("TotalBlock=%1").arg(blocks.size())
      << QStringLiteral("Max_CO=8") << QStringLiteral("Curr_CO=8") << QStringLiteral("Max_ST=24")
      << QStringLiteral("Dynamic=1") << QStringLiteral("Z500GroupCount=1")
      << QStringLiteral("Z501GroupCount=1") << QStringLiteral("max_100=45") << QStringLiteral("max_200=55");
    l << QStringLiteral("[SystemParam]") << QStringLiteral("mpu_ver=%1").arg(mpuVer)
      << QStringLiteral("sys_trf_max=%1").arg(sysTrfMax) << QStringLiteral("st_total=%1").arg(stTotal)
      << QStringLiteral("tk_total=%1").arg(tkTotal) << QStringLiteral("max_st=%1").arg(maxSt)
      << QStringLiteral("max_tk=%1").arg(maxTk) << QStringLiteral("st_type=%1").arg(stType)
      << QStringLiteral("st_slot=%1").arg(stSlot) << QStringLiteral("st_ndx=%1").arg(stNdx)
      << QStringLiteral("ipu_card_ins=%1").arg(ipuCardIns) << QStringLiteral("ipu_ver=1200")
      << QStringLiteral("st_pos=%1").arg(stPos) << QStringLiteral("tmp_256=1210")
      << QStringLiteral("FuncMax=100");
    // Zone310 carries block 10's address, which is 2565 once write() has laid the blocks out from
    // 1250.
    l << QStringLiteral("[UIAddress]") << QStringLiteral("ZoneSPDNumber=%1").arg(zoneSpdNumber)
      << QStringLiteral("ZoneSPDName=%1").arg(zoneSpdName) << QStringLiteral("Zone618Offset=0")
      << QStringLiteral("Zone310=%1").arg(blocks.value(10).address) << QStringLiteral("Z610DID1=0")
      << QStringLiteral("Zone612=0") << QStringLiteral("Zone613=0") << QStringLiteral("Zone615=0");
    // With the three speed-dial ranges this reads SPD=3,(0;100): the count, then the last range's
    // length.
    l << QStringLiteral("[SPDBlocks]")
      << QStringLiteral("SPD=%1,(0;%2)")
             .arg(speedDialBlocks.size())
             .arg(speedDialBlocks.isEmpty() ? 0 : speedDialBlocks.last().length);
    l << QStringLiteral("[ZoneBlocks]");
    for (int k = 0; k < kZones.size(); ++k) {
        // The first three zones take blocks 0 to 2, and the rest cycle over blocks 3 to 11. With
        // 12 blocks, k=3 (Zone302) gives 3, k=11 (Zone400) gives 11 and k=12 (Zone401) wraps to 3.
        // Zone301 (k=2) lands on block 2, the default zone301Block that holds the password.
        const int first = k < 3 ? k : 3 + (k - 3) % (int(blocks.size()) - 3);
        l << QStringLiteral("%1=%2,1").arg(kZones[k]).arg(first);
    }
    // Offsets inside block 1: with that block at 1378 these are 1383, 1403 and 1405.
    l << QStringLiteral("[ZoneAddress]") << QStringLiteral("Zone205=%1").arg(blocks.value(1).address + 5)
      << QStringLiteral("Zone225=%1").arg(blocks.value(1).address + 25)
      << QStringLiteral("Zone227=%1").arg(blocks.value(1).address + 27) << QStringLiteral("Z307TitleNo=0")
      << QStringLiteral("Z307Polarity=0") << QStringLiteral("Z307ModemRS232=0")
      << QStringLiteral("Zone403NF=5000") << QStringLiteral("Z500idx=0") << QStringLiteral("Z501idx=0")
      << QStringLiteral("Z502STType=0") << QStringLiteral("Z502DSS=0") << QStringLiteral("Z502CallRes=0")
      << QStringLiteral("Z502STName=0") << QStringLiteral("Z507FACAddr=0") << QStringLiteral("Z508Sys=0")
      << QStringLiteral("Z509Block2=0") << QStringLiteral("SMDRAddr=%1").arg(smdrAddr)
      << QStringLiteral("VersionAddr=2");
    // Two items exactly when fac, matching the lengths of the two facBlocks.
    l << QStringLiteral("[TransZone403NF]") << QStringLiteral("ItemCount=%1").arg(fac ? 2 : 0);
    if (fac) l << QStringLiteral("Item001=0,128") << QStringLiteral("Item002=0,64");
    // Each of the four tables gets the same ten keys, 0 to 9, all with the value 10,0.
    for (const QString& table :
         {QStringLiteral("SPDTable227Disable"), QStringLiteral("SPDTable227Enable"),
          QStringLiteral("SPDBlockTable227Disable"), QStringLiteral("SPDBlockTable227Enable")}) {
        l << QStringLiteral("[%1]").arg(table);
        for (int i = 0; i < 10; ++i) l << QStringLiteral("%1=10,0").arg(i);
    }
    for (int k = 0; k < kZones.size(); ++k) {
        // Must use the same mapping as the [ZoneBlocks] loop, so that both sections name the same
        // first block for a zone.
        const int first = k < 3 ? k : 3 + (k - 3) % (int(blocks.size()) - 3);
        l << QStringLiteral("[Trans%1]").arg(kZones[k]) << QStringLiteral("ItemCount=1")
          << QStringLiteral("Item001=%1").arg(first);
    }
    l << QStringLiteral("[ZoneCMDMapping]");
    // One entry per block, length then address: Item000=128,1250 up to Item011=32,2693.
    for (int i = 0; i < blocks.size(); ++i)
        l << QStringLiteral("%1=%2,%3").arg(item(i)).arg(blocks[i].length).arg(blocks[i].address);
    // Lines are joined with newlines, a final newline is added, and the text is encoded as UTF-8.
    return (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Needs blocks filled by write(), because the password goes to the start of blocks[zone301Block].
QByteArray SmallModel::dataImage() const {
    QByteArray image(72000, '\0');
    // Every byte first gets its position pattern; offset 1250 gives (8750 + 4 + 3) & 0xFF = 53. A
    // block read from the wrong address therefore compares unequal.
    for (int i = 0; i < image.size(); ++i) image[i] = char(patternByte(i));
    // Header at mpuVer: the model code, a 1, up to two family letters (zero where the family is
    // shorter), then the digits 1 and 2.
    image[mpuVer] = char(model);
    image[mpuVer + 1] = 1;
    image[mpuVer + 2] = family.size() > 0 ? family[0] : char(0);
    image[mpuVer + 3] = family.size() > 1 ? family[1] : char(0);
    image[mpuVer + 4] = '1';
    image[mpuVer + 5] = '2';
    image[sysTrfMax] = 11;
    image[stTotal] = 24;
    image[tkTotal] = 8;
    image[maxSt] = 25;
    image[maxTk] = 8;
    // replace() with the password's own size overwrites in place, so the image keeps its 72000
    // bytes; with the defaults this starts at address 1506.
    image.replace(blocks[zone301Block].address, password.size(), password);
    // Eight ASCII digits at smdrAddr, the same SMDRAddr the definition gives.
    image.replace(smdrAddr, 8, QByteArray("35792468"));
    return image;
}

bool SmallModel::write(const QString& root) {
    // fac overrides model and family before anything is generated, so both files describe the
    // force-account-code model.
    if (fac) {
        model = 3;
        family = "FI";
    }
    blocks.clear();
    // Addresses run 1250, 1378, 1506, 1570, 1825 and onward; the last block (length 32) sits at
    // 2693 and ends at 2725.
    int address = 1250;
    for (int length : kBlockLengths) {
        blocks.append({address, length});
        address += length;
    }
    // With the defaults the ranges start at 4000, 4128 and 4256, with lengths 128, 128 and 100.
    speedDialBlocks = {{zoneSpdNumber, 128}, {zoneSpdNumber + 128, 128}, {zoneSpdNumber + 256, 100}};
    facBlocks.clear();
    // Starts at 5000, the Zone403NF value written into the definition.
    if (fac) facBlocks = {{5000, 128}, {5128, 64}};
    // With the default name these are define/small.ini and dbf/small.qvr under root.
    definitionPath = QDir(root).filePath(QStringLiteral("define/") + name);
    dataPath = QDir(root).filePath(QStringLiteral("dbf/") + QFileInfo(name).completeBaseName() +
                                   QStringLiteral(".qvr"));
    // The data file is written only when the definition was written.
    return writeFile(definitionPath, definitionText()) && writeFile(dataPath, dataImage());
}

}  // namespace pabx::test
