// The digit-string grids of the Zone400 pages on a shipped data file: the force account codes with
// their duplicate warning and the Zone406-411 passwords, each zone with its own PWDLength, show what the
// codecs read; a typed code changes exactly its entry's bytes and marks the data modified.

#include <QCheckBox>
#include <QTest>

#include "core/datadocument.h"
#include "core/model.h"
#include "pagewindow.h"
#include "widgets/stringgrid.h"
#include "zones/codetables.h"
#include "zones/digitgrid.h"
#include "zones/ui/zone400page1.h"
#include "zones/ui/zone400page2.h"

using namespace pabx;
using namespace pabx::test;

class TestCodeGrids : public QObject {
    Q_OBJECT

private slots:
    void forceAccountCodes() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Zone400Page1& page = *w.main->zone400Page1;
        const FacCodes codes = FacCodesOf(w.main->session().model(), w.main->session().model().definition(),
                                          w.document().image(), 5);
        QCOMPARE(page.SG_403->RowCount(), codes.rows + 1);
        QCOMPARE(page.SG_403->Cells(0, 7), w.main->state().Zone403RowCaption + QStringLiteral("7"));
        const QByteArray before = w.image();
        TypeIntoCell(page.SG_403, 1, 2, QStringLiteral("35792468"));
        QCOMPARE(ChangedOffsets(before, w.image()), Offsets(codes.table.base + 8, 8));
        QVERIFY(w.document().isModified());

        // The duplicate warning: the same eight digits typed into row 5 write and warn, naming row 2.
        page.chkDup->setChecked(true);
        w.dialogs.clear();
        TypeIntoCell(page.SG_403, 1, 5, QStringLiteral("35792468"));
        QCOMPARE(w.document().bytes(codes.table.base + 32, 8), w.document().bytes(codes.table.base + 8, 8));
        QCOMPARE(w.dialogs.texts().size(), 1);
        QCOMPARE(w.dialogs.texts().first(),
                 w.main->texts().messageString(31) + QLatin1Char(' ') + page.SG_403->Cells(0, 2));
        // Empty codes never warn; with the box unchecked nothing is compared.
        w.dialogs.clear();
        TypeIntoCell(page.SG_403, 1, 6, QStringLiteral("dddddddd"));
        TypeIntoCell(page.SG_403, 1, 7, QStringLiteral("dddddddd"));
        page.chkDup->setChecked(false);
        TypeIntoCell(page.SG_403, 1, 8, QStringLiteral("35792468"));
        QCOMPARE(w.dialogs.texts(), QStringList());
    }

    void passwords() {
        PageWindow w(QStringLiteral("QX2496.QVR"));
        Zone400Page2& page = *w.main->zone400Page2;
        const Model& model = w.main->session().model();
        const QList<DigitTable> tables = PasswordTablesOf(model, model.definition());
        QCOMPARE(page.SG_406411->RowCount(), 17);
        QCOMPARE(page.SG_406411->Cells(1, 16),
                 ZoneDigitsText(w.document().bytes(tables[0].base + 11 * 15, 11)));
        // Column 3 (Zone408), row 2: the codes 1, 2, 3 at Zone408 + 3, + 4, + 5; a fourth is refused.
        const QByteArray before = w.image();
        TypeIntoCell(page.SG_406411, 3, 2, QStringLiteral("1234"));
        QCOMPARE(ChangedOffsets(before, w.image()), Offsets(tables[2].base + 3, 3));
        QCOMPARE(w.document().bytes(tables[2].base + 3, 3), QByteArray("\x01\x02\x03"));
        QCOMPARE(page.SG_406411->Cells(3, 2), QStringLiteral("123"));
    }
};

QTEST_MAIN(TestCodeGrids)
#include "tst_codegrids.moc"
