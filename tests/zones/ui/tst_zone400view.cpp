// The Zone400 pages' matrices on a shipped data file: they show what the codec reads, and each
// editor, driven through its widget, changes exactly the byte of its cell and marks the data modified.

#include <QComboBox>
#include <QTest>

#include "core/datadocument.h"
#include "core/model.h"
#include "pagewindow.h"
#include "widgets/stringgrid.h"
#include "zones/extensiondirectory.h"
#include "zones/ui/zone400page1.h"
#include "zones/ui/zone400page2.h"
#include "zones/ui/zone400view.h"

using namespace pabx;
using namespace pabx::test;

class TestZone400View : public QObject {
    Q_OBJECT

private slots:
    void matricesShowTheirBytes() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        const Zone400Matrices& m = w.main->zone400View->matrices();
        const DataImage& image = w.document().image();
        const ExtensionDirectory& directory = w.main->directory();
        Zone400Page1& page = *w.main->zone400Page1;
        QCOMPARE(page.SG_400->RowCount(), m.z400.rows + 1);
        QCOMPARE(page.SG_400->ColCount(), m.z400.columns + 1);
        for (int r = 1; r <= m.z400.rows; ++r)
            for (int c = 1; c <= m.z400.columns; ++c) {
                // Grids take column then row, while the matrices take row then column. Row 0 and
                // column 0 of a grid are headers, so data starts at 1. Stations are shown through
                // the directory's text for the byte, whereas SG_402 shows the byte as a plain
                // number.
                QCOMPARE(page.SG_400->Cells(c, r), directory.stationText(image.byte(*m.z400.cell(r, c))));
                QCOMPARE(page.SG_401->Cells(c, r), directory.stationText(image.byte(*m.z401.cell(r, c))));
            }
        for (int r = 1; r <= m.z402.rows; ++r)
            for (int c = 1; c <= m.z402.columns; ++c)
                QCOMPARE(page.SG_402->Cells(c, r), QString::number(image.byte(*m.z402.cell(r, c))));
        Zone400Page2& page2 = *w.main->zone400Page2;
        // 24 data columns plus the header column.
        QCOMPARE(page2.SG_405->ColCount(), 25);
        QCOMPARE(page2.SG_405->Cells(24, 8), QString::number(image.byte(*m.z405.cell(8, 24))));
        // Row 0 holds the column captions.
        QCOMPARE(page2.SG_405->Cells(3, 0), QStringLiteral("CO3"));
        // The combo boxes show the first cell.
        QCOMPARE(page.CB_400->currentIndex(), directory.itemOfPort(image.byte(*m.z400.cell(1, 1))));
        // For Zone402 the combo index is the byte itself; for the station matrices it is the
        // directory's item for the port.
        QCOMPARE(page.CB_402->currentIndex(), int(image.byte(*m.z402.cell(1, 1))));
    }

    void stationCellTyped() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        const Zone400Matrices& m = w.main->zone400View->matrices();
        Zone400Page1& page = *w.main->zone400Page1;
        const uint8_t port = w.main->directory().FindPortByExtension(205);
        // Port 0 serves as "no port", as the 999 case below shows, so a nonzero port means this
        // file has extension 205.
        QVERIFY(port != 0);
        const QByteArray before = w.image();
        TypeIntoCell(page.SG_401, 3, 2, QStringLiteral("205"));
        // Exactly one byte changes: the cell at row 2, column 3.
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{*m.z401.cell(2, 3)});
        QCOMPARE(w.document().byte(*m.z401.cell(2, 3)), port);
        QCOMPARE(page.CB_401->currentIndex(), w.main->directory().itemOfPort(port));
        QVERIFY(w.document().isModified());
        // A number no port has: the cell shows zeros and stores 0.
        TypeIntoCell(page.SG_401, 3, 2, QStringLiteral("999"));
        QCOMPARE(w.document().byte(*m.z401.cell(2, 3)), uint8_t(0));
        // The cell is redrawn as "000", not left as "999".
        QCOMPARE(page.SG_401->Cells(3, 2), QStringLiteral("000"));
        // A letter resets the text and keeps the byte.
        TypeIntoCell(page.SG_400, 1, 1, QStringLiteral("2x"));
        // Still only the earlier Zone401 byte differs, so the letter left SG_400's byte untouched.
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{*m.z401.cell(2, 3)});
    }

    void comboChoices() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        const Zone400Matrices& m = w.main->zone400View->matrices();
        Zone400Page1& page = *w.main->zone400Page1;
        QByteArray before = w.image();
        // Grid column 2, row 3 is matrix cell (3, 2); the combo writes to the grid's current cell.
        page.SG_402->setCurrentCell(2, 3);
        ChooseItem(page.CB_402, 4);
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{*m.z402.cell(3, 2)});
        QCOMPARE(w.document().byte(*m.z402.cell(3, 2)), uint8_t(4));
        QCOMPARE(page.SG_402->Cells(2, 3), QStringLiteral("4"));

        // Cleared so the modified check below can come only from the CB_400 choice.
        w.document().setModified(false);
        before = w.image();
        page.SG_400->setCurrentCell(5, 2);
        ChooseItem(page.CB_400, 3);
        // Combo item 3 stands for station-list position 2, one lower than the item index.
        const uint8_t port = w.main->directory().PortOfListPos[2];
        // value() with the cell itself as default also passes when no byte changed, since the file
        // may already hold that port there.
        QCOMPARE(ChangedOffsets(before, w.image()).value(0, *m.z400.cell(2, 5)), *m.z400.cell(2, 5));
        QCOMPARE(w.document().byte(*m.z400.cell(2, 5)), port);
        QVERIFY(w.document().isModified());

        // Zone405: the last cell of the last row is the zone's own byte.
        Zone400Page2& page2 = *w.main->zone400Page2;
        before = w.image();
        TypeIntoCell(page2.SG_405, 24, 8, QStringLiteral("5"));
        // Column 24 of row 8 is the last cell of the last row.
        QCOMPARE(ChangedOffsets(before, w.image()), QList<int>{*m.z405.cell(8, 24)});
        QCOMPARE(w.document().byte(*m.z405.cell(8, 24)), uint8_t(5));
    }

    void screenshot() {
        // Runs only when the variable is set; it then saves one image of each Zone400 page into
        // that folder.
        if (!qEnvironmentVariableIsSet("PABX_SCREENSHOTS")) QSKIP("PABX_SCREENSHOTS names no folder");
        const QString folder = qEnvironmentVariable("PABX_SCREENSHOTS");
        PageWindow w(QStringLiteral("QX2496.QVR"));
        w.main->PageControl1->setCurrentWidget(w.main->zone400Page1);
        QVERIFY(w.main->grab().save(folder + QStringLiteral("/zone400-1.png")));
        w.main->PageControl1->setCurrentWidget(w.main->zone400Page2);
        QVERIFY(w.main->grab().save(folder + QStringLiteral("/zone400-2.png")));
    }
};

QTEST_MAIN(TestZone400View)
#include "tst_zone400view.moc"
