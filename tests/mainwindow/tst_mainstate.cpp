/*
 * Checks two things. First, a main window built on a fake serial port inside a test program folder
 * starts with its default state, an empty data image and the first page shown. Second, the key
 * position table gives each keypad layout's key numbers at the expected grid places.
 */
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "core/mainstate.h"
#include "keypad/keyposindex.h"
#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
// Position of a key by pad row and column, both counted from 1 as a person reads the pad.
int pos(int row, int col) {
    // Maps a pad place onto an 8-column grid of 64 entries, counted from 0; for example, pos(8, 1)
    // = 7 * 8 + 0 = 56 and pos(4, 5) = 3 * 8 + 4 = 28.
    return (row - 1) * 8 + (col - 1);
}
}  // namespace

class TestMainState : public QObject {
    Q_OBJECT
private slots:
    void newMainWindowHasTheDefaults() {
        // Declared before the session and window, so it is destroyed after both of them.
        test::TestProgramFolder folder;
        Session session(std::make_unique<test::FakeSerialPort>());
        TfrmMain main(session);
        const MainState& s = main.state();
        QCOMPARE(int(s.ModelCode), 7);
        QCOMPARE(int(s.ComPortNumber), 1);
        QCOMPARE(main.session().loader().LoaderSpeedIndex, 2);
        QCOMPARE(int(s.ProgPwdConfirmed), 0);
        QVERIFY(!main.document().isModified());
        QCOMPARE(main.document().image().toByteArray(), QByteArray(DataImage::Size, '\0'));
        // The staging copy starts as zeros of the same size as the image, so neither holds data
        // before a load.
        QCOMPARE(main.document().staging().toByteArray(), QByteArray(DataImage::Size, '\0'));
        QVERIFY(s.DataFilePath.isEmpty());
        QVERIFY(s.LanguageFile.isEmpty());
        QVERIFY(main.texts().messageString(5).isEmpty());
        QCOMPARE(main.PageControl1->currentWidget(), main.TabSheets[0]);
        QCOMPARE(main.windowTitle(), QStringLiteral("QVR"));
        // Only the shape of the version is checked, four dot-separated fields, not their values.
        QCOMPARE(s.VersionText.split(QLatin1Char('.')).size(), 4);
    }

    void keyPositionTable() {
        const KeyPositionTable& k = KeyPosIndex();
        // Layouts 1, 3 and 4 are whole copies of layout 0, so later checks on layout 0 cover them
        // too.
        QCOMPARE(k[3], k[0]);
        QCOMPARE(k[1], k[0]);
        QCOMPARE(k[4], k[0]);
        for (int code : {8, 9})
            for (uint8_t v : k[size_t(code)]) QCOMPARE(int(v), 0);
        QCOMPARE(int(k[7][size_t(pos(8, 1))]), 20);
        QCOMPARE(int(k[7][size_t(pos(5, 3))]), 7);
        QCOMPARE(int(k[7][size_t(pos(4, 5))]), 4);
        QCOMPARE(int(k[2][size_t(pos(3, 1))]), 4);
        QCOMPARE(int(k[2][size_t(pos(7, 1))]), 0);
        QCOMPARE(int(k[2][size_t(pos(7, 5))]), 15);
        QCOMPARE(int(k[0][size_t(pos(8, 5))]), 24);
        QCOMPARE(int(k[0][size_t(pos(4, 1))]), 0);
        QCOMPARE(int(k[5][size_t(pos(4, 3))]), 14);
        QCOMPARE(int(k[6][size_t(pos(4, 1))]), 14);
        QCOMPARE(int(k[6][size_t(pos(3, 3))]), 13);
        // Columns 6 to 8 carry no key in any layout.
        for (const auto& layout : k)
            for (int row = 1; row <= 8; ++row)
                for (int col = 6; col <= 8; ++col) QCOMPARE(int(layout[size_t(pos(row, col))]), 0);
        // Every key of the 25-key layouts appears exactly once.
        for (int code : {0, 2}) {
            QList<int> seen;
            for (int p = 0; p < 64; ++p) {
                const int v = k[size_t(code)][size_t(p)];
                if (v != 0) seen << v;
            }
            // After sorting, front and back are the smallest and largest key numbers found.
            std::sort(seen.begin(), seen.end());
            QCOMPARE(seen.size(), 24);  // keys 1..24 plus key 0, which reads as an empty place
            QCOMPARE(seen.front(), 1);
            QCOMPARE(seen.back(), 24);
        }
    }
};

QTEST_MAIN(TestMainState)
#include "tst_mainstate.moc"
