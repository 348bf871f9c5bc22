/*
 * Checks which firmware files ReadFirmwareImage accepts and which it refuses, and how many XMODEM
 * packets XmodemPacketCount reports for each size. Every file is written to a temporary folder and
 * read back, so no exchange is involved.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "link/firmwareimage.h"
#include "support/readonlyfolder.h"

using namespace pabx;

Q_DECLARE_METATYPE(pabx::FirmwareProblem)

namespace {
// Byte i holds i * 13 truncated to a char, so the pattern repeats only every 256 bytes and a read
// that dropped, doubled or reordered bytes would not compare equal.
QByteArray image(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char(i * 13);
    return bytes;
}
}  // namespace

// Which firmware files are sent and which are refused before anything reaches the exchange.
class TestFirmwareImage : public QObject {
    Q_OBJECT
private slots:
    void filesBySize_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<FirmwareProblem>("problem");
        QTest::addColumn<int>("packets");
        // The packet counts fit ceil((size - 17408) / 128), counted in 128-byte packets. An empty
        // file gives -17408 / 128 = -136, which the count reports unclamped.
        QTest::newRow("empty") << 0 << FirmwareProblem::NothingToSend << -136;
        QTest::newRow("17,408 bytes: the top only") << 17408 << FirmwareProblem::NothingToSend << 0;
        QTest::newRow("17,409 bytes") << 17409 << FirmwareProblem::None << 1;
        QTest::newRow("17,536 bytes") << 17536 << FirmwareProblem::None << 1;
        // 32845 - 17408 = 15437 bytes, and 15437 / 128 is 120.6, so the partial last packet makes
        // 121.
        QTest::newRow("not a multiple of 128") << 32768 + 77 << FirmwareProblem::None << 121;
        QTest::newRow("32 KiB") << 32768 << FirmwareProblem::None << 120;
    }
    void filesBySize() {
        QFETCH(int, size);
        QFETCH(FirmwareProblem, problem);
        QFETCH(int, packets);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("image.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image(size));
        file.close();
        const FirmwareImage read = ReadFirmwareImage(path);
        QCOMPARE(read.problem, problem);
        QCOMPARE(read.size, qint64(size));
        QCOMPARE(XmodemPacketCount(read.size), qint64(packets));
        if (problem == FirmwareProblem::None) QCOMPARE(read.bytes, image(size));
    }

    void filesThatCannotBeRead() {
        QTemporaryDir dir;
        QCOMPARE(ReadFirmwareImage(dir.filePath(QStringLiteral("none.bin"))).problem,
                 FirmwareProblem::Missing);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.bin")));
        QCOMPARE(ReadFirmwareImage(dir.filePath(QStringLiteral("folder.bin"))).problem,
                 FirmwareProblem::NotAFile);

        // The locked file is large enough to be sent, so a refusal here can come only from the
        // file being unreadable.
        const QString locked = dir.filePath(QStringLiteral("locked.bin"));
        QFile file(locked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image(40000));
        file.close();
        test::UnreadableFile unreadable(locked);
        // Where the account can still read the file despite UnreadableFile, the Unreadable case
        // cannot be produced and the test is skipped rather than failed.
        if (!unreadable.enforced()) QSKIP("this system lets the test read any file");
        const FirmwareImage read = ReadFirmwareImage(locked);
        QCOMPARE(read.problem, FirmwareProblem::Unreadable);
        QVERIFY(read.bytes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
