/*
 * Checks that loading a language file into the main window fills its captions, grid titles, list
 * items and text table, mostly against a small INI fixture written into a per-test program folder.
 * Each test builds a fresh window through window(), then calls LoadMainFormLanguage, then reads
 * results back by object name through the helpers here. Cases cover the normal fixture,
 * model-dependent choices read at call time, repeated loads, plain-text display, huge counts, a
 * missing file that yields "Error", and the shipped English file. grabPages draws all nine pages
 * to PNG files for inspection.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "core/login.h"
#include "core/mainstate.h"
#include "core/programfolder.h"
#include "mainwindow/frmmain.h"
#include "session/ui/frmlanguage.h"
#include "support/mainwindowfixture.h"
#include "support/testprogramfolder.h"
#include "support/windowtexts.h"
#include "uitext/readpatterns.h"
#include "uitext/ui/mainformlanguage.h"
#include "widgets/stringgrid.h"

using namespace pabx;

namespace {

// A small language file: a few keys of every kind of read.
const char* const kFixture = R"([Title]
caption=Exchange Manager
PABXTypeCaption=Type:
SGFontsize=266
[SPD]
RowCaption=P
ItemCount=3
Caption=Speed dial
ListFixCaption=Code
ColCaption2=Number
ColCaption3=Name
COZero=No route
[Zone100]
Caption=System parameters
SG_Caption=Item
Z100=Ring time
Z145=Row 46
Z150=Last row
[Zone301]
Caption=Passwords
ItemCount=3
[Zone301_SelectItem]
Item001=Operator
Item002=Manager
Item003=Service
[Zone302_RelayItem]
ItemCaption=Relay
[Zone302_SelectItem]
Zulu=z
Alpha=a
Mike=m
[Zone307]
Zone307_2Caption=Record answered CO calls
Zone307_1ItemCount=16
Zone307_8ItemCount=2
Zone307_8_1ItemCount=1
[Zone307_8Item]
Item001=Printer
Item002=Modem
[Zone307_8_1Item]
Item001=Only choice
[Zone403]
ItemCount=5
RowCaption=Code
[Zone405]
RowCaption=Group
ItemCount=2
[Zone405Item]
Item001=Off
Item002=On
[Zone500501]
500GroupCount=4
ItemCount=2
[Zone500501Item]
Item001=Hold
Item002=Transfer
[Zone502]
Caption3=DSS group
Caption7=Call restriction
[Zone504]
Caption7=7.Flash
Caption8=8.Pickup
[Zone507]
TimeUnlimit=No limit
FACAnyCaption=Any
TimeMax=99
[Zone508]
CBZero=None
[Zone509]
MainCaption=Entry
[Zone600601]
ItemColCount=4
ItemRowCount=2
RowCaption2=Night
ColCaption=Col
[Zone603]
ItemColCount=13
ItemRowCount=3
ColCaption=CO
RowCaption=Row
[Zone604]
Item1Count=2
Item3Count=0
Item2Count=1
[Zone604Item1]
Item001=Loop
Item002=Ground
[Zone604Item2]
Item001=Tone
[Zone608]
COZero=Any CO
[Zone614]
Caption=Caller ID
ItemCount=2
Item001=Off
Item002=On
)";

// The texts a window shows: every caption and every list item of the pages, and every cell the
// grids hold in their present shape, each with the control's name.
QList<QPair<QString, QString>> shownTexts(QWidget& form) {
    // Each text comes paired with its control's name, so a failed check in
    // shippedEnglishFileCoversEveryText can print "name: text".
    return test::WidgetTexts(form, test::GridCells::Shown);
}

// Keyed by object name, so two loads can be compared list by list; QMap::insert replaces, so combo
// boxes sharing one name keep only the last one found.
QMap<QString, QStringList> listsOf(QWidget& form) {
    QMap<QString, QStringList> lists;
    for (QComboBox* list : form.findChildren<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        lists.insert(list->objectName(), items);
    }
    return lists;
}

// The name must belong to an existing combo box: the result of findChild is used without a null
// check.
QStringList items(TfrmMain& main, const char* name) {
    QStringList result;
    auto* list = main.findChild<QComboBox*>(QString::fromLatin1(name));
    for (int i = 0; i < list->count(); ++i) result << list->itemText(i);
    return result;
}

// Returns null when no grid has that name; every caller dereferences it, so the names used must
// exist.
StringGrid* grid(TfrmMain& main, const char* name) {
    return main.findChild<StringGrid*>(QString::fromLatin1(name));
}

// Labels, buttons and group boxes keep their caption in different properties, so each cast is
// tried in turn. A missing name gives a null widget, every cast fails, and the "<no caption>"
// marker never equals an expected text.
QString captionOf(TfrmMain& main, const char* name) {
    QWidget* w = main.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    return QStringLiteral("<no caption>");
}

// Controls whose caption no language file gives: pictures, the fixed view buttons, and the two
// captions the page refresh takes from the text table.
bool captionFromElsewhere(const QString& name) {
    // Built once on first use and shared across calls.
    static const QStringList names{"imgProduct", "imgStatus", "imgConnStatus", "imgST",       "imgCO",
                                   "imgSPD",     "imgFN",     "spdZ500",       "spdZ501",     "chkDup",
                                   "btnInherit", "shpSend",   "shpRec",        "GB_605505509"};
    // Besides the listed names, any "img" name of exactly five characters, any name starting with
    // "spb" or "StatusPanel", and unnamed widgets are skipped.
    return names.contains(name) || (name.startsWith(QLatin1String("img")) && name.size() == 5) ||
           name.startsWith(QLatin1String("spb")) || name.startsWith(QLatin1String("StatusPanel")) ||
           name.isEmpty();
}

// Draws every page of the shown window into a picture file: in a temporary folder, or in the folder
// named by PABX_SCREENSHOT_DIR for a look at them.
void grabPages(TfrmMain& main, const QString& prefix) {
    // The window gets a fixed size and is shown before grabbing, so every picture has the same
    // dimensions and holds laid-out widgets.
    main.resize(1180, 800);
    main.show();
    // The temporary folder is deleted when the function returns, so without the variable the files
    // exist only long enough for the size check.
    QTemporaryDir dir;
    const QString target = qEnvironmentVariableIsSet("PABX_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("PABX_SCREENSHOT_DIR")
                               : dir.path();
    // Page indexes 0 to 8 become file numbers 1 to 9, e.g. prefix "fixture" and page 0 give
    // "fixture1.png".
    for (int page = 0; page < 9; ++page) {
        main.PageControl1->setCurrentIndex(page);
        // The two-argument arg fills %1 and %2 together; the next arg fills %3 with the page
        // number.
        const QString file = QStringLiteral("%1/%2%3.png").arg(target, prefix).arg(page + 1);
        // QVERIFY returns from this helper only, so a failed save ends the grabbing while the
        // failure is still recorded against the running test.
        QVERIFY(main.grab().save(file));
        QVERIFY(QFileInfo(file).size() > 0);
    }
}

}  // namespace

// Each slot below runs with its own TestProgramFolder, created in init and dropped in cleanup.
class TestMainFormLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Twelve CO lines and model code 2 are set before any load, and later counts depend on them:
    // for example, CB_600CO holds 12 items because Max_CO is 12.
    std::unique_ptr<TfrmMain> window() {
        auto main = test::NewMainWindow();
        main->model().Max_CO = 12;
        main->state().ModelCode = 2;
        return main;
    }
    // The extra bytes are appended after the whole fixture, so a section repeated there gives a
    // second value for a key, as followsTheModelOfTheMoment does with SGFontsize. Returns the
    // written file's path for LoadMainFormLanguage.
    QString fixture(const QByteArray& extra = {}) {
        return m_folder->write(QStringLiteral("Init/Fixture.ini"), QByteArray(kFixture) + extra);
    }

private slots:
    // A fresh folder per test keeps files written by one test, such as enUI.ini, from being seen
    // by the next.
    void init() { m_folder = std::make_unique<test::TestProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    // Checks the fixture's effect on almost every kind of control, then draws the pages.
    void appliesCaptionsTitlesAndLists() {
        auto main = window();
        // Address 100 is made valid and holds 33 before the load; the hot-station list checked
        // below then has 33 entries.
        main->model().MaxStAddr = 100;
        main->document().setByte(100, 33);
        // Key Z100 lands at index 1 and Z199 at index 100, so the table is read at an offset of
        // 99. A key found in neither file reads "Error", and index 101, outside the range, stays
        // empty.
        m_folder->write(QStringLiteral("Init/enUI.ini"), "[Zone100]\nZ100=Ring time\nZ199=Last item\n");
        main->LoadMainFormLanguage(fixture());

        QCOMPARE(main->windowTitle(), QStringLiteral("Exchange Manager"));
        QCOMPARE(main->texts().Zone100Names[1], QStringLiteral("Ring time"));
        QCOMPARE(main->texts().Zone100Names[100], QStringLiteral("Last item"));
        QCOMPARE(main->texts().Zone100Names[50], QStringLiteral("Error"));
        QCOMPARE(main->texts().Zone100Names[101], QString());
        QCOMPARE(captionOf(*main, "lblType"), QStringLiteral("Type:"));
        QCOMPARE(captionOf(*main, "GB_100"), QStringLiteral("System parameters"));
        QCOMPARE(captionOf(*main, "chk307_2"), QStringLiteral("Record answered CO calls"));
        QCOMPARE(captionOf(*main, "lbl502_3"), QStringLiteral("DSS group"));
        QCOMPARE(captionOf(*main, "lbl502_7"), QStringLiteral("Call restriction"));
        QCOMPARE(captionOf(*main, "lbl504_8"), QStringLiteral("8.Pickup"));
        QVERIFY(!main->findChild<QComboBox*>(QStringLiteral("CB_504_8"))->isHidden());
        QCOMPARE(captionOf(*main, "lbl614"), QStringLiteral("Caller ID"));

        // SGFontsize is kept in one byte: 266 gives 10.
        for (StringGrid* g : main->findChildren<StringGrid*>()) QCOMPARE(g->fontSize(), 10);

        // SG_100 keeps its built-in 46 rows; the titles written past them show once it grows.
        StringGrid* sg100 = grid(*main, "SG_100");
        // Keys past the built-in 46 rows are still stored: Z145 goes to row 46 and Z150 to row 51,
        // following the same offset of 99.
        QCOMPARE(sg100->RowCount(), 46);
        QCOMPARE(sg100->Cells(0, 0), QStringLiteral("Item"));
        QCOMPARE(sg100->Cells(0, 1), QStringLiteral("Ring time"));
        QCOMPARE(sg100->Cells(0, 46), QStringLiteral("Row 46"));
        QCOMPARE(sg100->Cells(0, 51), QStringLiteral("Last row"));
        sg100->setRowCount(60);
        // Cell row 51 appears as vertical header row 50, one lower, because Cells row 0 is the
        // title row.
        QCOMPARE(sg100->model()->headerData(50, Qt::Vertical).toString(), QStringLiteral("Last row"));
        QCOMPARE(sg100->Cells(0, 52), QString());

        StringGrid* sg301 = grid(*main, "SG_301");
        // ItemCount=3 gives four rows, one title row plus three items, and Item003 fills row 3.
        QCOMPARE(sg301->RowCount(), 4);
        QCOMPARE(sg301->Cells(0, 3), QStringLiteral("Service"));
        // Both lists take the key names, not the values, and keep file order: Zulu, Alpha, Mike
        // are not sorted.
        QCOMPARE(items(*main, "CB_302"), QStringList{"ItemCaption"});
        QCOMPARE(items(*main, "CB_302Item"), QStringList({"Zulu", "Alpha", "Mike"}));
        // With no item section, ItemCount=16 gives sixteen generated entries, and the last being
        // "15" shows that numbering starts at 0.
        QCOMPARE(items(*main, "CB_307_1").size(), 16);
        QCOMPARE(items(*main, "CB_307_1").back(), QStringLiteral("15"));
        // Under model 2 the Zone307_8 items are used; followsTheModelOfTheMoment shows model 17
        // switching to Zone307_8_1.
        QCOMPARE(items(*main, "CB_307_8"), QStringList({"Printer", "Modem"}));
        // These lists are generated without any key from the file.
        QCOMPARE(items(*main, "CB_305_3").size(), 100);
        QCOMPARE(items(*main, "CB_306EHour")[12], QStringLiteral("AM 12H"));

        // ItemCount=5 gives six rows, and each row title is RowCaption followed by the row number,
        // e.g. row 5 gives "Code5".
        QCOMPARE(grid(*main, "SG_403")->RowCount(), 6);
        QCOMPARE(grid(*main, "SG_403")->Cells(0, 5), QStringLiteral("Code5"));
        QCOMPARE(main->state().Zone403RowCaption, QStringLiteral("Code"));
        QCOMPARE(items(*main, "CB_405"), QStringList({"Off", "On"}));
        QCOMPARE(grid(*main, "SG_405")->Cells(0, 2), QStringLiteral("Group2"));
        QCOMPARE(main->state().KeyGroupCaption, QStringLiteral("Group"));
        // 500GroupCount=4 gives four entries, each the same "Group" stored as KeyGroupCaption
        // followed by 1 to 4.
        QCOMPARE(items(*main, "CB_500_Group"), QStringList({"Group1", "Group2", "Group3", "Group4"}));
        QCOMPARE(items(*main, "CB_KeyFunc"), QStringList({"Hold", "Transfer"}));

        const QStringList callTimes = items(*main, "CB_507_1");
        // One TimeUnlimit entry plus the minutes 1 to TimeMax=99 make 100 items.
        QCOMPARE(callTimes.size(), 100);
        QCOMPARE(callTimes.front(), QStringLiteral("No limit"));
        QCOMPARE(callTimes.back(), QStringLiteral("99Min"));
        // FACAnyCaption leads, followed by five numbered FAC entries.
        QCOMPARE(items(*main, "CB_507_2"),
                 QStringList({"Any", "FAC. 1", "FAC. 2", "FAC. 3", "FAC. 4", "FAC. 5"}));
        QCOMPARE(main->texts().FACAnyCaption, QStringLiteral("Any"));
        const QStringList hotStations = items(*main, "CB_508_1");
        // CBZero's "None" leads, followed by stations 1 to 32, which makes 33.
        QCOMPARE(hotStations.size(), 33);
        QCOMPARE(hotStations.front(), QStringLiteral("None"));
        QCOMPARE(hotStations.back(), QStringLiteral("ST. 32"));
        const QStringList hotSpeedDials = items(*main, "CB_508_2");
        QCOMPARE(hotSpeedDials.size(), 256);
        QCOMPARE(hotSpeedDials.back(), QStringLiteral("SPD. 354"));
        QCOMPARE(main->state().CBZero, QStringLiteral("None"));
        // A single entry: MainCaption followed by 0.
        QCOMPARE(items(*main, "CB_509"), QStringList{"Entry0"});
        QCOMPARE(main->state().Zone509MainCaption, QStringLiteral("Entry"));

        // CO line grids take their shape from the keys themselves, titles included.
        StringGrid* sg600601 = grid(*main, "SG_600601");
        // Unlike the counted grids, ItemColCount and ItemRowCount set the column and row counts
        // exactly, with no extra title row. Column titles are ColCaption followed by the column
        // index.
        QCOMPARE(sg600601->ColCount(), 4);
        QCOMPARE(sg600601->RowCount(), 2);
        QCOMPARE(sg600601->Cells(3, 0), QStringLiteral("Col3"));
        QCOMPARE(sg600601->Cells(0, 2), QStringLiteral("Night"));  // kept beyond the shape
        // With ItemColCount=13, the last column, 12, is titled "CO12".
        QCOMPARE(grid(*main, "SG_603")->Cells(12, 0), QStringLiteral("CO12"));
        QCOMPARE(grid(*main, "SG_603")->Cells(0, 2), QStringLiteral("Row2"));
        const QStringList coLines = items(*main, "CB_600CO");
        // One entry per CO line (Max_CO=12), numbered with two digits.
        QCOMPARE(coLines.size(), 12);
        QCOMPARE(coLines.front(), QStringLiteral("CO.01"));
        // Thirteen items: a leading "None" plus one per CO line.
        QCOMPARE(items(*main, "CB_603").size(), 13);
        QCOMPARE(items(*main, "CB_603").front(), QStringLiteral("None"));
        // COZero leads; the CO entries here end at "CO.12" and are written without the two-digit
        // padding CB_600CO uses.
        QCOMPARE(items(*main, "CB_608").front(), QStringLiteral("Any CO"));
        QCOMPARE(items(*main, "CB_608").back(), QStringLiteral("CO.12"));
        // ItemNCount keys are read by number, whatever their order in the file; Item3Count=0
        // leaves that list empty.
        QCOMPARE(items(*main, "CB_604_1"), QStringList({"Loop", "Ground"}));
        QCOMPARE(items(*main, "CB_604_2"), QStringList{"Tone"});
        QVERIFY(items(*main, "CB_604_3").isEmpty());
        QCOMPARE(items(*main, "CB_614"), QStringList({"Off", "On"}));

        // Three items plus the title row; row titles are RowCaption followed by a number counting
        // up from 100.
        StringGrid* spd = grid(*main, "SG_SPD");
        QCOMPARE(spd->RowCount(), 4);
        QCOMPARE(spd->Cells(0, 1), QStringLiteral("P100"));
        QCOMPARE(spd->Cells(0, 3), QStringLiteral("P102"));
        QCOMPARE(spd->Cells(2, 0), QStringLiteral("Number"));
        QCOMPARE(main->state().SpdRowCaption, QStringLiteral("P"));
        // Entry 0 is COZero, then one entry per CO line from "CO.1"; with no CO lines only COZero
        // remains, as the next test shows.
        QCOMPARE(items(*main, "CB_SPD").size(), 13);
        QCOMPARE(items(*main, "CB_SPD")[1], QStringLiteral("CO.1"));
        QCOMPARE(items(*main, "CB_Z100").size(), 256);

        grabPages(*main, QStringLiteral("fixture"));
    }

    // The model code and the CO line count are taken as they stand at the call.
    void followsTheModelOfTheMoment() {
        auto main = window();
        // Model 17 selects the Zone307_8_1 items, and zero CO lines leave each CO list with only
        // its leading entry.
        main->state().ModelCode = 17;
        main->model().Max_CO = 0;
        main->LoadMainFormLanguage(fixture("[Title]\nSGFontsize=-1\n"));
        QCOMPARE(items(*main, "CB_307_8"), QStringList{"Only choice"});
        QVERIFY(items(*main, "CB_600CO").isEmpty());
        QCOMPARE(items(*main, "CB_603"), QStringList{"None"});
        QCOMPARE(items(*main, "CB_608"), QStringList{"Any CO"});
        QCOMPARE(items(*main, "CB_SPD"), QStringList{"No route"});
        // The appended SGFontsize=-1 is kept in one byte and reads 255.
        QCOMPARE(grid(*main, "SG_100")->fontSize(), 255);

        main->state().ModelCode = 9;
        main->LoadMainFormLanguage(fixture());
        // Under model 9 the label reads "8.Flash" and the combo box is hidden; reloading under
        // model 2 shows it again, so each load sets the visibility either way.
        QCOMPARE(captionOf(*main, "lbl504_8"), QStringLiteral("8.Flash"));
        QVERIFY(main->findChild<QComboBox*>(QStringLiteral("CB_504_8"))->isHidden());
        main->state().ModelCode = 2;
        main->LoadMainFormLanguage(fixture());
        QVERIFY(!main->findChild<QComboBox*>(QStringLiteral("CB_504_8"))->isHidden());
    }

    // A second call rebuilds every list from empty, so nothing doubles; another file replaces them.
    void secondCallDoublesNoList() {
        auto main = window();
        main->LoadMainFormLanguage(fixture());
        // Every list is snapshotted after the first load and compared with the second, item for
        // item.
        const QMap<QString, QStringList> first = listsOf(*main);
        main->LoadMainFormLanguage(fixture());
        const QMap<QString, QStringList> second = listsOf(*main);
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QVERIFY2(second.value(it.key()) == it.value(), qPrintable(it.key()));
        // Still two entries after two loads, not four.
        QCOMPARE(items(*main, "CB_KeyFunc").size(), 2);
    }

    // Texts are shown as written: markup in a language file is not rendered (no bold, no picture
    // loaded from a name it gives), on the main window and in the login dialog alike.
    void languageTextsArePlainText() {
        // Only a path inside the test folder; the markup names it as an image source.
        const QString picture = m_folder->path(QStringLiteral("Init/wide.png"));
        const QByteArray markup = "<img src=\"" + picture.toUtf8() + "\"><b>Type</b>";
        QByteArray file = kFixture;
        file.replace("PABXTypeCaption=Type:", "PABXTypeCaption=" + markup);
        auto main = window();
        main->LoadMainFormLanguage(m_folder->write(QStringLiteral("Init/Markup.ini"), file));
        // The caption holds the raw markup string unchanged.
        QCOMPARE(captionOf(*main, "lblType"), QString::fromUtf8(markup));
        const QList<QLabel*> labels = main->findChildren<QLabel*>();
        // Guards against an empty search, which would make the loop below pass vacuously.
        QVERIFY(labels.size() > 50);
        for (QLabel* label : labels)
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));

        // The login dialog is built on fresh, empty state with no language loaded, and its labels
        // must be plain text too.
        MainState state;
        LoginState loginState;
        TextTable texts;
        TfrmLanguage login(state, loginState, texts);
        for (QLabel* label : login.findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }

    // Counts of the largest integer: the load ends at once, the grids get no more rows or columns
    // than a zone can number, and the lists stop at the count cap.
    void hugeCountsAreCapped() {
        auto main = window();
        // The largest 32-bit int, written as text into every count key below.
        const QByteArray huge = "2147483647";
        QByteArray extra;
        for (const char* section : {"Zone600601", "Zone602", "Zone603", "Zone607", "Zone608"})
            extra += "[" + QByteArray(section) + "]\nItemColCount=" + huge + "\nItemRowCount=" + huge +
                     "\nColCaption=CO\nRowCaption=R\n";
        for (const char* section : {"Zone400", "Zone401", "Zone402"})
            extra += "[" + QByteArray(section) + "]\nRowCount=" + huge + "\nColCount=" + huge + "\n";
        extra += "[Zone406411]\nItemCount=" + huge + "\n[Zone604]\nItem1Count=" + huge + "\n";
        QByteArray file = kFixture;
        // The speed-dial count in the fixture is replaced in place, so it keeps its section rather
        // than being appended as a duplicate.
        file.replace("[SPD]\nRowCaption=P\nItemCount=3", "[SPD]\nRowCaption=P\nItemCount=" + huge);
        main->LoadMainFormLanguage(m_folder->write(QStringLiteral("Init/Huge.ini"), file + extra));
        for (const char* name : {"SG_600601", "SG_602", "SG_603", "SG_607", "SG_608", "SG_400", "SG_401",
                                 "SG_402", "SG_406411", "SG_SPD"}) {
            // Every grid stops at MaxGridLines rows and at most that many columns.
            QVERIFY2(grid(*main, name)->RowCount() == MaxGridLines, name);
            QVERIFY2(grid(*main, name)->ColCount() <= MaxGridLines, name);
        }
        QCOMPARE(grid(*main, "SG_602")->ColCount(), MaxGridLines);
        // Column 255 still gets its title, so MaxGridLines exceeds 255.
        QCOMPARE(grid(*main, "SG_602")->Cells(255, 0), QStringLiteral("CO255"));
        // The Item1Count list stops at MaxCount entries.
        QCOMPARE(items(*main, "CB_604_1").size(), MaxCount);
    }

    // Without the file every text reads "Error", every count 0: numbered lists are empty, sized
    // grids have one row, and the generated lists are complete.
    void missingFileReadsError() {
        auto main = window();
        // enUI.ini is removed as well, so no text-table entry can come from it.
        QFile::remove(m_folder->path(QStringLiteral("Init/enUI.ini")));
        main->LoadMainFormLanguage(m_folder->path(QStringLiteral("Init/NoSuch.ini")));

        QCOMPARE(main->windowTitle(), QStringLiteral("Error"));
        // On every page, each label, button or group box not named in captionFromElsewhere must
        // read "Error".
        for (QWidget* page : main->TabSheets) {
            for (QWidget* w : page->findChildren<QWidget*>()) {
                if (captionFromElsewhere(w->objectName())) continue;
                const bool captioned = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                       qobject_cast<QGroupBox*>(w);
                if (captioned)
                    QVERIFY2(captionOf(*main, qPrintable(w->objectName())) == QLatin1String("Error"),
                             qPrintable(w->objectName()));
            }
        }
        // With no file, indexes 1 to 100 read "Error" while index 0, below the range, stays empty.
        for (int i = 1; i <= 100; ++i)
            QCOMPARE(main->texts().Zone100Names[size_t(i)], QStringLiteral("Error"));
        QCOMPARE(main->texts().Zone100Names[0], QString());
        QCOMPARE(main->state().SpdRowCaption, QStringLiteral("Error"));
        QCOMPARE(grid(*main, "SG_100")->Cells(0, 51), QStringLiteral("Error"));
        // The missing SGFontsize reads as 0.
        QCOMPARE(grid(*main, "SG_100")->fontSize(), 0);
        for (const char* name : {"SG_301", "SG_305", "SG_306", "SG_308", "SG_403", "SG_405", "SG_SPD"}) {
            // A count of 0 leaves one row, and that row is not fixed.
            QCOMPARE(grid(*main, name)->RowCount(), 1);
            QCOMPARE(grid(*main, name)->effectiveFixedRows(), 0);
        }
        // Shape keys reading 0 still leave one row and one column.
        for (const char* name : {"SG_600601", "SG_602", "SG_603", "SG_607", "SG_608"}) {
            QCOMPARE(grid(*main, name)->RowCount(), 1);
            QCOMPARE(grid(*main, name)->ColCount(), 1);
        }
        for (const char* name :
             {"CB_302", "CB_303Item", "CB_402", "CB_405", "CB_KeyFunc", "CB_500_Group", "CB_CIDMSG",
              "CB_604_1", "CB_605", "CB_614", "CB_612", "CB_307_1", "CB_307_8"})
            QVERIFY2(items(*main, name).isEmpty(), name);
        // Lists generated in code stay full whether the file exists or not.
        QCOMPARE(items(*main, "CB_Z100").size(), 256);
        QCOMPARE(items(*main, "CB_305_1").size(), 24);
        QCOMPARE(items(*main, "CB_308EMin").size(), 60);
        QCOMPARE(items(*main, "CB_305_3").size(), 100);
        QCOMPARE(items(*main, "CB_508_2").size(), 256);
        // Only the leading "Error" entry remains; no station entries follow.
        QCOMPARE(items(*main, "CB_508_1"), QStringList{"Error"});
        QCOMPARE(items(*main, "CB_507_2"), QStringList{"Error"});
        QCOMPARE(items(*main, "CB_507_1"), QStringList{"Error"});
        // "Error" followed by 0, the same shape as "Entry0" from the fixture.
        QCOMPARE(items(*main, "CB_509"), QStringList{"Error0"});
        QCOMPARE(items(*main, "CB_603").size(), 13);
        QCOMPARE(items(*main, "CB_608").front(), QStringLiteral("Error"));
        QCOMPARE(items(*main, "CB_608").size(), 13);
        // Taken from Max_CO, not from the file.
        QCOMPARE(items(*main, "CB_600CO").size(), 12);
        QCOMPARE(captionOf(*main, "lbl504_8"), QStringLiteral("Error"));
    }

    // The shipped English file puts a text on every control the loader serves, and none reads
    // "Error"; each page is drawn with it.
    void shippedEnglishFileCoversEveryText() {
        const QString english = ProgramFolder::current().path(QStringLiteral("Init\\English.ini"));
        QVERIFY2(QFileInfo::exists(english), "the shipped English language file is missing");
        auto main = window();
        main->LoadMainFormLanguage(english);
        QVERIFY(!main->windowTitle().isEmpty());
        QVERIFY(main->windowTitle() != QLatin1String("Error"));
        // A text containing "Error" anywhere fails, reported as the control's name and text.
        for (const auto& [name, text] : shownTexts(*main))
            QVERIFY2(!text.contains(QLatin1String("Error")), qPrintable(name + QStringLiteral(": ") + text));
        // The whole range 1 to 100 of the text table must be filled from the file.
        for (int i = 1; i <= 100; ++i)
            QVERIFY(main->texts().Zone100Names[size_t(i)] != QLatin1String("Error"));
        for (const char* name :
             {"GB_100", "GB_301", "GB_403", "GB_502", "GB_604", "GB_ISDN", "GB_SPD", "lbl502_3", "lbl502_7",
              "chk505_1", "opt508_1", "btnExtDetail", "btnCODetail"})
            QVERIFY2(!captionOf(*main, name).isEmpty(), name);
        QVERIFY(!items(*main, "CB_KeyFunc").isEmpty());
        QVERIFY(!items(*main, "CB_502_STType").isEmpty());
        grabPages(*main, QStringLiteral("english"));
    }
};

// QTEST_MAIN supplies main() and runs each private slot between init and cleanup; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainFormLanguage)
#include "tst_mainformlanguage.moc"
