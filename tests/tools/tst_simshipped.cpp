/*
 * Runs every model listed under PABXVersion in the shipped StartUp.ini against the simulated
 * exchange, using the model's definition from define/ and its 72000-byte data file from dbf/. Each
 * row starts a SimulatedExchange with quick timing and opens a DeviceLine to it. The answers to
 * identification, password and whole-memory downloads are compared with slices of the data file
 * chosen by the definition's block map. FAC models also have their force account table downloaded.
 * At the end the simulator's memory must still equal the file.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/helpers.h"
#include "core/inifile.h"
#include "simrig.h"
#include "support/filebytes.h"

using namespace pabx;
using namespace pabx::test;

namespace {

// Paths are relative to the runtime source folder given by the PABX_RUNTIME_SOURCE_DIR string
// macro.
QString runtimePath(const QString& name) {
    return QDir(QStringLiteral(PABX_RUNTIME_SOURCE_DIR)).filePath(name);
}

// Takes the n-th comma-separated field of the key's value and converts it strictly, giving -1 for
// a missing key or a field that is not a whole number; with Item000=128,1250, n=1 gives the length
// 128 and n=2 the address 1250.
int field(const IniFile& ini, const QString& section, const QString& key, int n) {
    return StrToIntStrict(GetDelimitedField(n, ini.readString(section, key, QString()), QStringLiteral(",")))
        .value_or(-1);
}

}  // namespace

// The shipped models and data files, as an installer trying the program would use them: the
// exchange identifies itself, gives its programming password and its whole memory block by block.
class TestSimShipped : public QObject {
    Q_OBJECT
private slots:
    void shippedModels_data() {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("dataFile");
        const IniFile startUp(runtimePath(QStringLiteral("Init/StartUp.ini")));
        for (const QString& key : startUp.keys(QStringLiteral("PABXVersion"))) {
            const QString file = GetDelimitedField(
                1, startUp.readString(QStringLiteral("PABXVersion"), key, QString()), QStringLiteral(","));
            // The data file is named after the definition's base name in upper case with .QVR, so
            // small.ini pairs with SMALL.QVR.
            const QString data = QFileInfo(file).completeBaseName().toUpper() + QStringLiteral(".QVR");
            QTest::newRow(qPrintable(file)) << runtimePath(QStringLiteral("define/") + file)
                                            << runtimePath(QStringLiteral("dbf/") + data);
        }
        // Checked after the loop, so an empty PABXVersion section fails the test instead of
        // silently running no rows.
        QVERIFY2(!startUp.keys(QStringLiteral("PABXVersion")).isEmpty(), "no shipped models");
    }
    void shippedModels() {
        QFETCH(QString, definition);
        QFETCH(QString, dataFile);
        const QByteArray image = ReadFile(dataFile);
        QCOMPARE(image.size(), 72000);
        const IniFile model(definition);

        SimulatedExchange sim;
        sim.setModel(definition, dataFile);
        sim.useQuickTiming();
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        DeviceLine line(sim.devicePath());
        QVERIFY(line.isOpen());

        // Identification: model number, family letters and counts from the system area.
        line.write(QByteArray::fromHex("01FE0400FBFF0000"));
        const QByteArray id = line.read(20);
        QCOMPARE(id.left(7), QByteArray::fromHex("02FD00FF00FF0C"));
        // Answer bytes 8 to 13 mirror image bytes 0 to 5, and answer bytes 15 to 18 are image
        // bytes 7 and 8 followed by 9 and 10; answer bytes 7 and 14 are not checked.
        QCOMPARE(id.mid(8, 6), image.mid(0, 6));
        QCOMPARE(id.mid(15, 4), image.mid(7, 2) + image.mid(9, 2));

        // The password read asks for the first Zone301 block on top of the unanswered records.
        const int pwdBlock = model.readInteger(QStringLiteral("TransZone301"), QStringLiteral("Item001"), -1);
        QVERIFY(pwdBlock >= 0);
        const QString pwdKey = QStringLiteral("Item") + ThreeDigitText(pwdBlock);
        const int pwdAddress = field(model, QStringLiteral("ZoneCMDMapping"), pwdKey, 2);
        // The block number is sent twice after the request bytes; the answer is 8 bytes plus the
        // block's mapped length, and its 8 bytes from offset 7 must equal the image at the block's
        // address.
        line.write(QByteArray::fromHex("01FE2100DEFF01") + QByteArray(2, char(pwdBlock)));
        const QByteArray pwd = line.read(8 + field(model, QStringLiteral("ZoneCMDMapping"), pwdKey, 1));
        QCOMPARE(pwd.mid(7, 8), image.mid(pwdAddress, 8));

        // All data: blocks 0 to TotalBlock - 2, each where the block map puts it.
        const int total = model.readInteger(QStringLiteral("System"), QStringLiteral("TotalBlock"), 0);
        QVERIFY(total > 1);
        line.write(QByteArray::fromHex("01FE0600F9FF0000"));
        // One block comes back per request: the first right after the start frame, each later one
        // after a kAck, so TotalBlock=3 reads blocks 0 and 1.
        for (int k = 0; k < total - 1; ++k) {
            if (k > 0) line.write(kAck);
            const QString key = QStringLiteral("Item") + ThreeDigitText(k);
            const int length = field(model, QStringLiteral("ZoneCMDMapping"), key, 1);
            const int address = field(model, QStringLiteral("ZoneCMDMapping"), key, 2);
            QCOMPARE(line.read(8 + length).toHex(),
                     dataBlock(uint8_t(k), image.mid(address, length)).toHex());
        }
        line.write(kAck);
        // The acknowledgement of the last block ends the transfer, and nothing more is sent.
        QVERIFY(line.silentFor(100));

        // A FAC model gives its force account codes from their own table.
        if (image[0] == 17 || (image[2] == 'F' && image[0] == 3)) {
            const int count =
                model.readInteger(QStringLiteral("TransZone403NF"), QStringLiteral("ItemCount"), 0);
            const int base = model.readInteger(QStringLiteral("ZoneAddress"), QStringLiteral("Zone403NF"), 0);
            QVERIFY(count > 0);
            line.write(QByteArray::fromHex("01FE0D00F2FF0000"));
            for (int i = 0; i < count; ++i) {
                if (i > 0) line.write(kAck);
                const int length = field(model, QStringLiteral("TransZone403NF"),
                                         QStringLiteral("Item") + ThreeDigitText(i + 1), 2);
                QCOMPARE(line.read(8 + length).toHex(),
                         dataBlock(uint8_t(i), image.mid(base + 128 * i, length)).toHex());
            }
        }
        // None of the reads above may have changed the simulator's memory.
        QCOMPARE(sim.memory(), image);
    }
};

QTEST_GUILESS_MAIN(TestSimShipped)
#include "tst_simshipped.moc"
