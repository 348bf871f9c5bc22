#include <QTest>

#include "link/frames.h"

using namespace pabx;

class TestFrames : public QObject {
    Q_OBJECT
private slots:
    void controlFrames_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("end of session") << 7 << QByteArray::fromHex("01FE0700F8FF0000");
        QTest::newRow("start system download") << 4 << QByteArray::fromHex("01FE0400FBFF0000");
        QTest::newRow("code 0") << 0 << QByteArray::fromHex("01FE0000FFFF0000");
        QTest::newRow("code 255") << 255 << QByteArray::fromHex("01FEFF0000FF0000");
    }
    void controlFrames() {
        QFETCH(int, code);
        QFETCH(QByteArray, bytes);
        QCOMPARE(BuildControlFrame(uint8_t(code)), bytes);
    }
    void namedCodes() {
        QCOMPARE(BuildControlFrame(ControlCode::EndSession), QByteArray::fromHex("01FE0700F8FF0000"));
    }
};

QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
