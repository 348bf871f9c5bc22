/*
 * Checks the main window's built structure with no data opened. It confirms that every control the
 * table names exists once in the whole window, is of its kind, and stands on its page. It also
 * checks the tool bar's buttons and their order, the key pad's 8 x 8 geometry, and that each page
 * renders. kPageControls holds one space-separated string of kind:name entries per page,
 * pageControls adds the numbered series not written out, and hasKind maps each kind letter to a
 * widget class. Each test slot gets a fresh program folder, dropped again after it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "mainwindow/frmmain.h"
#include "support/testprogramfolder.h"
#include "widgets/stringgrid.h"

using namespace pabx;

namespace {

// Every control that the program's parts name on each page, as "kind:name".
const char* const kPageControls[9] = {
    // TabSheet1
    "F:PG1_SysInfo L:lblType L:lblVersion L:lblPort L:lblStation L:lblMaxStation L:lblMode L:lblCO "
    "L:lblMaxCO L:imgProduct L:imgStatus G:GB_100 S:SG_100 C:CB_Z100 G:GB_200 S:SG_200 C:CB_Z200",
    // TabSheet2
    "G:GB_301 S:SG_301 G:GB_302 C:CB_302 C:CB_302Item G:GB_303 C:CB_303 C:CB_303Item C:CB_303HiLow "
    "G:GB_305 S:SG_305 C:CB_305_1 C:CB_305_2 C:CB_305_3 G:GB_306 S:SG_306 C:CB_306SHour C:CB_306SMin "
    "C:CB_306EHour C:CB_306EMin G:GB_307 L:lbl307_1 C:CB_307_1 K:chk307_2 K:chk307_3 K:chk307_4 "
    "K:chk307_5 L:lbl307_6 C:CB_307_6 L:lbl307_7 C:CB_307_7 L:lbl307_8 C:CB_307_8 G:GB_308 S:SG_308 "
    "C:CB_308SHour C:CB_308SMin C:CB_308EHour C:CB_308EMin G:GB_310 E:mskZ310",
    // TabSheet3
    "G:GB_400 S:SG_400 C:CB_400 G:GB_401 S:SG_401 C:CB_401 G:GB_402 S:SG_402 C:CB_402 G:GB_403 "
    "S:SG_403 K:chkDup",
    // TabSheet4
    "G:GB_405 S:SG_405 C:CB_405 G:GB_406411 S:SG_406411",
    // TabSheet5
    "F:pnlKeyPad T:spdZ500 T:spdZ501 C:CB_500_Group C:CB_PHONETYPE C:CB_DSS_PHONE C:CB_KeyFunc "
    "L:imgST L:imgCO L:imgSPD L:imgFN C:cboSTNo",
    // TabSheet6
    "L:lbl502PortNo C:CB_Port L:lbl502STNo C:CB_STNo L:lblSTName E:mskSTName B:btnExtDetail "
    "B:btnInherit G:GB_502 C:CB_502_STNo1 C:CB_502_STNo2 C:CB_502_STNo3 C:CB_502_STNo4 C:cboDSS "
    "L:lbl502_2 C:CB_502_STType K:chk502_3 L:lbl502_3 C:CB_DssGP L:lbl502_4 C:CB_502_4 L:lbl502_5 "
    "C:CB_SLTType L:lbl502_6 C:CB_CIDMSG K:chk502_7 L:lbl502_7 C:CB_CallRes G:GB_503 G:GB_504 "
    "G:GB_505 G:GB_506 G:GB_507 L:lbl507_1 C:CB_507_1 L:lbl507_2 C:CB_507_2 G:GB_508 R:opt508_1 "
    "C:CB_508_1 R:opt508_2 C:CB_508_2 G:GB_509 S:SG_509 C:CB_509",
    // TabSheet7
    "L:lbl600CO C:CB_600CO L:lblCOName E:mskCOName B:btnCODetail G:GB_600601 S:SG_600601 "
    "C:CB_600601 G:GB_602 S:SG_602 C:CB_602 G:GB_603 S:SG_603 C:CB_603 G:GB_604 G:GB_605505509 "
    "L:lbl605 C:CB_605 L:lbl606 C:CB_606 L:lbl609 C:CB_609 L:lbl612 C:CB_612 L:lbl613 C:CB_613 "
    "L:lbl614 C:CB_614 L:lbl615 C:CB_615 L:lbl616 C:CB_616",
    // TabSheet8
    "G:GB_607 S:SG_607 C:CB_607 G:GB_608 S:SG_608 C:CB_608 G:GB_ISDN G:GB_610611 L:lbl610611No "
    "C:CB_610611No L:lbl610 C:CB_610_1 C:CB_610_2 C:CB_610_3 L:lbl611 C:CB_611 G:GB_618 L:lbl618_No "
    "C:CB_618_No L:lbl618 C:CB_618",
    // TabSheet9
    "G:GB_SPD S:SG_SPD C:CB_SPD",
};

// An unknown letter gives false, so a mistyped kind fails the test. 'F' accepts any QFrame, and
// that includes QLabel and other frame-based widgets.
bool hasKind(QObject* o, QChar kind) {
    switch (kind.toLatin1()) {
        case 'F':
            return qobject_cast<QFrame*>(o) != nullptr;
        case 'L':
            return qobject_cast<QLabel*>(o) != nullptr;
        case 'G':
            return qobject_cast<QGroupBox*>(o) != nullptr;
        case 'S':
            return qobject_cast<StringGrid*>(o) != nullptr;
        case 'C':
            return qobject_cast<QComboBox*>(o) != nullptr;
        case 'K':
            return qobject_cast<QCheckBox*>(o) != nullptr;
        case 'E':
            return qobject_cast<QLineEdit*>(o) != nullptr;
        case 'B':
            return qobject_cast<QPushButton*>(o) != nullptr;
        case 'R':
            return qobject_cast<QRadioButton*>(o) != nullptr;
        case 'T':
            return qobject_cast<QToolButton*>(o) != nullptr;
        default:
            return false;
    }
}

// page is zero-based: 4 is TabSheet5, 5 is TabSheet6 and 6 is TabSheet7. Splitting skips empty
// parts, so doubled spaces add no empty names.
QStringList pageControls(int page) {
    QStringList names = QString::fromLatin1(kPageControls[page]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto series = [&](const QString& kind, const QString& pattern, int count) {
        for (int i = 1; i <= count; ++i) names << kind + QLatin1Char(':') + pattern.arg(i);
    };
    // TabSheet6 adds eight each of the 503 and 504 labels and combos and the 505 and 506 check
    // boxes, for example lbl503_1 to lbl503_8: 48 names.
    if (page == 5) {
        series(QStringLiteral("L"), QStringLiteral("lbl503_%1"), 8);
        series(QStringLiteral("C"), QStringLiteral("CB_503_%1"), 8);
        series(QStringLiteral("L"), QStringLiteral("lbl504_%1"), 8);
        series(QStringLiteral("C"), QStringLiteral("CB_504_%1"), 8);
        series(QStringLiteral("K"), QStringLiteral("chk505_%1"), 8);
        series(QStringLiteral("K"), QStringLiteral("chk506_%1"), 8);
    }
    if (page == 6) {
        series(QStringLiteral("L"), QStringLiteral("lbl604_%1"), 8);
        series(QStringLiteral("C"), QStringLiteral("CB_604_%1"), 8);
    }
    // The key pad: an image label and a combo for each row r and column c, img11 to img88 and cb11
    // to cb88, 128 names in all.
    if (page == 4) {
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c)
                names << QStringLiteral("L:img%1%2").arg(r).arg(c)
                      << QStringLiteral("C:cb%1%2").arg(r).arg(c);
    }
    return names;
}

}  // namespace

class TestPages : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

private slots:
    // QtTest runs init before and cleanup after every test slot, so no test sees another's folder.
    void init() { m_folder = std::make_unique<test::TestProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    // Later work finds every control by the name the program's parts give it, on the page they put
    // it on, and each name is used once in the whole window.
    void everyNamedControlIsOnItsPage() {
        // A window on an empty session: only what construction builds is checked.
        Session session;
        TfrmMain main(session);
        const QStringList captions{"System",  "Zone300",   "Zone400-1", "Zone400-2", "KeyPad",
                                   "Zone500", "Zone600-1", "Zone600-2", "SPD"};
        QCOMPARE(main.PageControl1->count(), 9);
        for (int page = 0; page < 9; ++page) {
            QWidget* sheet = main.TabSheets[size_t(page)];
            QCOMPARE(sheet->objectName(), QStringLiteral("TabSheet%1").arg(page + 1));
            QCOMPARE(main.PageControl1->tabText(main.PageControl1->indexOf(sheet)), captions[page]);
            for (const QString& entry : pageControls(page)) {
                // Drops the kind letter and its colon, leaving the object name.
                const QString name = entry.mid(2);
                // findChildren searches the whole window recursively, so a name repeated on any
                // page makes the count differ from one.
                const QList<QObject*> found = main.findChildren<QObject*>(name);
                QVERIFY2(found.size() == 1,
                         qPrintable(name + QStringLiteral(" found %1 times").arg(found.size())));
                QVERIFY2(hasKind(found.front(), entry.front()), qPrintable(name + " is of another kind"));
                QVERIFY2(sheet->isAncestorOf(qobject_cast<QWidget*>(found.front())),
                         qPrintable(name + " is not on " + sheet->objectName()));
            }
        }
    }

    void toolBarHoldsTheNineteenButtonsInOrder() {
        Session session;
        TfrmMain main(session);
        const QStringList expected{"spbExit",   "spbNew",     "spbOpen",     "spbSave", "spbLoader",
                                   "spbTimer",  "spbSetting", "spbDownload", "spbLock", "spbView",
                                   "spbParams", "spbPrint",   "spbFirst",    "spbPre",  "spbNext",
                                   "spbLast",   "spbManual",  "spbMail",     "spbAbout"};
        QStringList order;
        // Only tool buttons whose names start with spb are counted; actions with no such widget,
        // such as separators, are skipped.
        for (QAction* action : main.ToolBar1->actions())
            if (auto* button = qobject_cast<QToolButton*>(main.ToolBar1->widgetForAction(action));
                button && button->objectName().startsWith(QLatin1String("spb")))
                order << button->objectName();
        QCOMPARE(order, expected);
        for (const QString& name : expected) {
            auto* button = main.findChild<QToolButton*>(name);
            QVERIFY2(!button->icon().isNull(), qPrintable(name + " has no picture"));
            // Every button except spbLoader is enabled.
            QCOMPARE(button->isEnabled(), name != QLatin1String("spbLoader"));
        }
        // The status panel stays hidden on a freshly built window.
        QVERIFY(main.pnlStatus->isHidden());
    }

    // The pad's controls are bound bottom-left first and stand on the designed 8 x 8 places.
    void keyPadIsBoundAndKeepsItsGeometry() {
        Session session;
        TfrmMain main(session);
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                QLabel* image = main.KeyImg[size_t(r)][size_t(c)];
                QComboBox* list = main.KeyCb[size_t(r)][size_t(c)];
                QVERIFY(image && list);
                QCOMPARE(image->objectName(), QStringLiteral("img%1%2").arg(r + 1).arg(c + 1));
                QCOMPARE(list->objectName(), QStringLiteral("cb%1%2").arg(r + 1).arg(c + 1));
                // Row 0 is the bottom row. Row 0, column 0 sits at (12, 408); row 7 sits at y 408
                // - 336 = 72; each column is 88 pixels right of the previous one.
                QCOMPARE(image->geometry(), QRect(12 + 88 * c, 408 - 48 * r, 80, 30));
                QCOMPARE(list->pos(), QPoint(37 + 88 * c, 412 - 48 * r));
            }
        }
        // KeyImg[7][0] is row 8, column 1, hence img81; KeyCb[0][7] is row 1, column 8, hence
        // cb18.
        QCOMPARE(main.KeyImg[7][0]->objectName(), QStringLiteral("img81"));
        QCOMPARE(main.KeyCb[0][7]->objectName(), QStringLiteral("cb18"));
    }

    // Every page renders headless; the pictures go to a temporary folder, or to the folder named by
    // PABX_SCREENSHOT_DIR for a look at them.
    void everyPageRenders() {
        Session session;
        TfrmMain main(session);
        // Sized and shown before the pages are grabbed.
        main.resize(1100, 760);
        main.show();
        // QTemporaryDir removes its folder when dir is destroyed; a folder named by the
        // environment keeps the pictures.
        QTemporaryDir dir;
        const QString target = qEnvironmentVariableIsSet("PABX_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("PABX_SCREENSHOT_DIR")
                                   : dir.path();
        for (int page = 0; page < 9; ++page) {
            main.PageControl1->setCurrentIndex(page);
            const QPixmap picture = main.grab();
            QVERIFY(!picture.isNull());
            const QString file = QStringLiteral("%1/page%2.png").arg(target).arg(page + 1);
            QVERIFY(picture.save(file));
            // Switching pages must never bring up the status panel.
            QVERIFY(main.pnlStatus->isHidden());
            QVERIFY(QFileInfo(file).size() > 0);
        }
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
