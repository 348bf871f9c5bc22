/*
 * Puts a language file's texts on the main window: captions, grid titles and sizes, the grids'
 * font size and the items of its lists; some texts are also kept in MainState and TextTable for
 * later use. A throwaway Loader holds the window's controls, the chosen language file and the
 * English UI file, and run() walks the pages in a fixed order. Several steps lean on earlier ones:
 * the font size read by title() is applied just after, CB_507_2 is sized from SG_403's row count
 * set by zone400Pages, and CB_603 starts with the CBZero text stored by stationPages. Any control
 * name the window lacks raises an Error from FormControls.
 */
#include "mainformlanguage.h"

#include <QComboBox>
#include <QWidget>

#include "core/dataimage.h"
#include "core/helpers.h"
#include "core/inifile.h"
#include "core/mainstate.h"
#include "core/model.h"
#include "core/programfolder.h"
#include "formcontrols.h"
#include "uitext/readpatterns.h"
#include "uitext/texttable.h"
#include "widgets/stringgrid.h"
#include "zones/zonecatalogue.h"

namespace pabx {

namespace {

// Control, section and key names here are plain ASCII, so Latin-1 conversion keeps them as
// written.
QString S(const char* text) {
    return QString::fromLatin1(text);
}

// The grids whose font follows the language file.
const char* const kFontGrids[] = {"SG_100",    "SG_200", "SG_301", "SG_305", "SG_306", "SG_308", "SG_405",
                                  "SG_406411", "SG_400", "SG_401", "SG_402", "SG_403", "SG_SPD", "SG_509",
                                  "SG_600601", "SG_602", "SG_603", "SG_607", "SG_608"};

// Lives for one call: its constructor maps the window's named widgets once and opens both ini
// files.
class Loader {
public:
    Loader(QWidget& form, MainState& state, TextTable& texts, const Model& model, const DataImage& image,
           const QString& languagePath, const QString& enUIPath)
        : m_controls(form),
          m_state(state),
          m_texts(texts),
          m_model(model),
          m_image(image),
          m_ini(languagePath),
          m_enUI(enUIPath) {}

    // The order of these steps matters: title() must run before the font loop, zone400Pages before
    // stationPages, and stationPages before coLinePages.
    void run() {
        zone100Names();
        title();
        m_state.SpdRowCaption = text("SPD", "RowCaption");
        // m_fontSize was set by title() just above; each grid named in kFontGrids must exist, or
        // grid() throws.
        for (const char* grid : kFontGrids) m_controls.grid(S(grid))->setFontSize(m_fontSize);
        // An empty prefix gives the plain numbers "0" to "255", 256 items.
        list("CB_Z100", IndexList(QString(), 0, 255));
        // Keys Z100..Z150 title rows 1..51 of SG_100, and Z200..Z260 rows 1..61 of SG_200; the row
        // counts themselves are not changed here.
        systemZone(ZoneId::Z100, "SG_100", 100, 150);
        systemZone(ZoneId::Z200, "SG_200", 200, 260);
        zone300Page();
        zone400Pages();
        stationPages();
        coLinePages();
        speedDialPage();
    }

private:
    // Reading the language file.
    QString text(const char* section, const char* key) const { return CaptionKey(m_ini, S(section), S(key)); }
    // For keys built at run time, such as "Z150" or "Caption3".
    QString text(const char* section, const QString& key) const { return CaptionKey(m_ini, S(section), key); }
    int count(const char* section, const char* key) const { return CountKey(m_ini, S(section), S(key)); }
    QStringList numbered(const char* section, int n) const { return NumberedList(m_ini, S(section), n); }

    // Writing the window.
    void caption(const char* control, const char* section, const char* key) {
        m_controls.setCaption(S(control), text(section, key));
    }
    void caption(const QString& control, const QString& value) { m_controls.setCaption(control, value); }
    // A zone's caption control takes the Caption key of the zone's section.
    void zoneCaption(ZoneId id) {
        // The catalogue entry gives both the name of the caption control and the language section
        // it reads from.
        const ZoneEntry& zone = Zone(id);
        caption(zone.caption, zone.languageSection, "Caption");
    }
    void cell(const char* grid, int col, int row, const QString& value) {
        m_controls.grid(S(grid))->setCells(col, row, value);
    }
    void clear(const char* combo) { m_controls.clearList(S(combo)); }
    void add(const char* combo, const QStringList& items) { m_controls.addItems(S(combo), items); }
    void add(const char* combo, const QString& item) { m_controls.addItem(S(combo), item); }
    // Empties a list and fills it.
    void list(const char* combo, const QStringList& items) {
        clear(combo);
        add(combo, items);
    }
    StringGrid* grid(const char* name) { return m_controls.grid(S(name)); }
    // Rows 1 to RowCount-1 get the prefix and r + offset; with 4 rows and prefix "P", rows 1..3
    // read "P1".."P3". The title cell in row 0 is left alone, so the row count must be set before
    // this call.
    void rowTitles(const char* gridName, const QString& prefix, int offset = 0) {
        StringGrid* g = grid(gridName);
        for (int r = 1; r < g->RowCount(); ++r) g->setCells(0, r, NumberedTitle(prefix, r + offset));
    }
    void colTitles(const char* gridName, const QString& prefix) {
        StringGrid* g = grid(gridName);
        for (int c = 1; c < g->ColCount(); ++c) g->setCells(c, 0, NumberedTitle(prefix, c));
    }
    // A grid titled down its first column by a numbered list whose count sizes it.
    void listedRows(const char* section, const char* gridName, const char* listSection) {
        // ItemCount 3 makes 4 rows and puts Item001..Item003 of listSection into rows 1..3.
        const int n = count(section, "ItemCount");
        StringGrid* g = grid(gridName);
        g->setRowCount(SizeKeyCount(n));
        const QStringList titles = numbered(listSection, n);
        for (int r = 0; r < titles.size(); ++r) g->setCells(0, r + 1, titles[r]);
    }

    // Entries 1..100 take keys Z100..Z199 from the English UI file, whatever language is chosen;
    // entry 0 and entries above 100 are left as they were.
    void zone100Names() {
        for (int n = 0; n < 100; ++n)
            m_texts.Zone100Names[size_t(n + 1)] =
                CaptionKey(m_enUI, QStringLiteral("Zone100"), QStringLiteral("Z%1").arg(100 + n));
    }

    void title() {
        m_controls.form().setWindowTitle(text("Title", "caption"));
        caption("lblType", "Title", "PABXTypeCaption");
        caption("lblVersion", "Title", "PABXVersionCaption");
        caption("lblPort", "Title", "PABXPortNoCaption");
        caption("lblStation", "Title", "PABXStationCaption");
        caption("lblMaxStation", "Title", "PABXMaxStationCaption");
        caption("lblMode", "Title", "PABXModeCaption");
        caption("lblCO", "Title", "PABXCOCaption");
        caption("lblMaxCO", "Title", "PABXMaxCOCaption");
        // The size is kept in one byte.
        m_fontSize = uint8_t(count("Title", "SGFontsize"));
    }

    // Zone100 and Zone200: caption, title cell and the row titles of keys Z<first> .. Z<last>.
    void systemZone(ZoneId id, const char* gridName, int first, int last) {
        const char* section = Zone(id).languageSection;
        zoneCaption(id);
        StringGrid* g = grid(gridName);
        g->setCells(0, 0, text(section, "SG_Caption"));
        for (int key = first; key <= last; ++key)
            g->setCells(0, key - first + 1, text(section, QStringLiteral("Z%1").arg(key)));
    }

    void zone300Page() {
        zoneCaption(ZoneId::Z301);
        // Column 0 holds the fixed titles and column 1 the chosen items, so both header cells are
        // set.
        cell("SG_301", 0, 0, text("Zone301", "ListFixCaption"));
        cell("SG_301", 1, 0, text("Zone301", "ListItemCaption"));
        listedRows("Zone301", "SG_301", "Zone301_SelectItem");

        zoneCaption(ZoneId::Z302);
        // These lists take the key names of their sections, in file order, not the keys' values.
        list("CB_302", KeyNameList(m_ini, S("Zone302_RelayItem")));
        list("CB_302Item", KeyNameList(m_ini, S("Zone302_SelectItem")));

        zoneCaption(ZoneId::Z303);
        list("CB_303", KeyNameList(m_ini, S("Zone303_SensorItem")));
        list("CB_303Item", KeyNameList(m_ini, S("Zone303_SelectItem")));

        zoneCaption(ZoneId::Z305);
        cell("SG_305", 0, 0, text("Zone305", "ListFixCaption"));
        listedRows("Zone305", "SG_305", "Zone305_AlarmItem");

        const char* const timeLists[] = {"CB_305_1",   "CB_305_2",    "CB_305_3",   "CB_306SHour",
                                         "CB_306SMin", "CB_306EHour", "CB_306EMin", "CB_308SHour",
                                         "CB_308SMin", "CB_308EHour", "CB_308EMin"};
        // All eleven lists are emptied first, so a reload does not append to the old items.
        for (const char* name : timeLists) clear(name);
        const QStringList hours = HourList();
        const QStringList minutes = MinuteList(0, 59);
        // Hour lists get the 24 entries of HourList, minute lists 0Min..59Min.
        for (const char* name : {"CB_305_1", "CB_306SHour", "CB_306EHour", "CB_308SHour", "CB_308EHour"})
            add(name, hours);
        for (const char* name : {"CB_305_2", "CB_306SMin", "CB_306EMin", "CB_308SMin", "CB_308EMin"})
            add(name, minutes);
        // The third 305 list counts minutes up to 99: 0Min..99Min, 100 items.
        add("CB_305_3", MinuteList(0, 99));

        zoneCaption(ZoneId::Z306);
        cell("SG_306", 0, 0, text("Zone306", "ListFixCaption"));
        listedRows("Zone306", "SG_306", "Zone306_DayItem");

        zoneCaption(ZoneId::Z307);
        caption("lbl307_1", "Zone307", "Zone307_1Caption");
        caption("chk307_2", "Zone307", "Zone307_2Caption");
        caption("chk307_3", "Zone307", "Zone307_3Caption");
        caption("chk307_4", "Zone307", "Zone307_4Caption");
        caption("chk307_5", "Zone307", "Zone307_5Caption");
        caption("lbl307_6", "Zone307", "Zone307_6Caption");
        caption("lbl307_7", "Zone307", "Zone307_7Caption");
        caption("lbl307_8", "Zone307", "Zone307_8Caption");
        clear("CB_307_1");
        clear("CB_307_6");
        clear("CB_307_8");
        // An item count of 4 gives "0".."3"; a count of 0 makes the range end below its start and
        // adds nothing.
        add("CB_307_1", IndexList(QString(), 0, count("Zone307", "Zone307_1ItemCount") - 1));
        add("CB_307_6", IndexList(QString(), 0, count("Zone307", "Zone307_6ItemCount") - 1));
        // The models that keep force account codes in a table of their own offer other uses of the
        // RS232 port.
        if (m_state.ModelCode == 3 || m_state.ModelCode == 17)
            add("CB_307_8", numbered("Zone307_8_1Item", count("Zone307", "Zone307_8_1ItemCount")));
        else
            add("CB_307_8", numbered("Zone307_8Item", count("Zone307", "Zone307_8ItemCount")));

        zoneCaption(ZoneId::Z308);
        cell("SG_308", 0, 0, text("Zone308", "ListFixCaption"));
        listedRows("Zone308", "SG_308", "Zone308_RestItem");

        zoneCaption(ZoneId::Z310);
    }

    // Zone400 to Zone402: a matrix sized by RowCount and ColCount and titled both ways.
    void matrix(ZoneId id, const char* gridName) {
        const char* section = Zone(id).languageSection;
        zoneCaption(id);
        StringGrid* g = grid(gridName);
        g->setCells(0, 0, text(section, "ListFixCaption"));
        // A RowCount of 8 gives 9 rows; the titles below are written after the resize, so they
        // cover exactly the new size.
        g->setRowCount(SizeKeyCount(count(section, "RowCount")));
        g->setColCount(SizeKeyCount(count(section, "ColCount")));
        rowTitles(gridName, text(section, "RowCaption"));
        colTitles(gridName, text(section, "ColCaption"));
    }

    void zone400Pages() {
        matrix(ZoneId::Z400, "SG_400");
        matrix(ZoneId::Z401, "SG_401");
        matrix(ZoneId::Z402, "SG_402");
        // The 402 list uses the same ItemCount key of Zone402 to know how many ItemNNN entries to
        // read from Zone402Item.
        list("CB_402", numbered("Zone402Item", count("Zone402", "ItemCount")));

        zoneCaption(ZoneId::Z403);
        cell("SG_403", 0, 0, text("Zone403", "ListFixCaption"));
        cell("SG_403", 1, 0, text("Zone403", "ListItemCaption"));
        // The row caption is kept in MainState so other code can title SG_403 rows the same way.
        const int codes = count("Zone403", "ItemCount");
        grid("SG_403")->setRowCount(SizeKeyCount(codes));
        m_state.Zone403RowCaption = text("Zone403", "RowCaption");
        for (int n = 1; n <= codes; ++n) cell("SG_403", 0, n, NumberedTitle(m_state.Zone403RowCaption, n));

        zoneCaption(ZoneId::Z405);
        cell("SG_405", 0, 0, text("Zone405", "ListFixCaption"));
        cell("SG_405", 1, 0, text("Zone405", "ListItemCaption"));
        // One count sizes both the grid and its value list.
        const int values = count("Zone405", "ItemCount");
        grid("SG_405")->setRowCount(SizeKeyCount(values));
        rowTitles("SG_405", text("Zone405", "RowCaption"));
        colTitles("SG_405", text("Zone405", "ColCaption"));
        list("CB_405", numbered("Zone405Item", values));

        zoneCaption(ZoneId::Z406411);
        cell("SG_406411", 0, 0, text("Zone406411", "ListFixCaption"));
        // The six column titles are fixed keys ColCaption1..ColCaption6; the grid's column count
        // is not changed here.
        for (int c = 1; c <= 6; ++c)
            cell("SG_406411", c, 0, text("Zone406411", QStringLiteral("ColCaption%1").arg(c)));
        const QString rowPrefix = text("Zone406411", "RowCaption");
        grid("SG_406411")->setRowCount(SizeKeyCount(count("Zone406411", "ItemCount")));
        rowTitles("SG_406411", rowPrefix);
    }

    void stationPages() {
        // The key pad's lists.
        clear("CB_KeyFunc");
        clear("CB_500_Group");
        // The key pad's group names use Zone405's RowCaption, the same prefix as SG_405's rows;
        // 500GroupCount 3 gives the caption followed by 1, 2 and 3.
        m_state.KeyGroupCaption = text("Zone405", "RowCaption");
        add("CB_500_Group", IndexList(m_state.KeyGroupCaption, 1, count("Zone500501", "500GroupCount")));
        add("CB_KeyFunc", numbered("Zone500501Item", count("Zone500501", "ItemCount")));

        clear("CB_STNo");
        clear("CB_Port");
        clear("CB_CIDMSG");
        caption("lbl502PortNo", "Zone502", "PortCaption");
        caption("lbl502STNo", "Zone502", "STCaption");
        caption("lblSTName", "Zone502", "STNameCaption");
        caption("btnExtDetail", "Zone502", "DetailCaption");
        zoneCaption(ZoneId::Z502);
        caption("lbl502_2", "Zone502", "Caption2");
        caption("chk502_3", "Zone502", "Caption3");
        caption("lbl502_4", "Zone502", "Caption4");
        caption("lbl502_5", "Zone502", "Caption5");
        caption("chk502_7", "Zone502", "Caption7");
        // The label copies the caption just set on chk502_3, so it must follow that line; lbl502_7
        // below does the same with chk502_7.
        caption(S("lbl502_3"), m_controls.caption(S("chk502_3")));
        caption("lbl502_6", "Zone502", "Caption6");
        add("CB_CIDMSG", numbered("Zone502_CidMsg", count("Zone502", "STCIDMSGCount")));
        caption(S("lbl502_7"), m_controls.caption(S("chk502_7")));
        list("CB_502_STType", numbered("Zone502_STType", count("Zone502", "STTypeCount")));
        list("CB_CallRes", numbered("Zone502_CallRes", count("Zone502", "STCallResCount")));

        zoneCaption(ZoneId::Z503);
        // Labels lbl503_1..lbl503_8 take Caption1..Caption8.
        for (int k = 1; k <= 8; ++k)
            caption(QStringLiteral("lbl503_%1").arg(k), text("Zone503", QStringLiteral("Caption%1").arg(k)));
        zoneCaption(ZoneId::Z504);
        for (int k = 1; k <= 7; ++k)
            caption(QStringLiteral("lbl504_%1").arg(k), text("Zone504", QStringLiteral("Caption%1").arg(k)));
        // Model 9 has a seventh setting only; its eighth label repeats the seventh under number 8.
        if (m_state.ModelCode == 9) {
            // The first two characters of Caption7 are replaced by "8.": a Caption7 of "7.Delay"
            // becomes "8.Delay". The eighth list is hidden for this model and shown again for any
            // other.
            caption(S("lbl504_8"), QStringLiteral("8.") + text("Zone504", "Caption7").mid(2));
            m_controls.widget(S("CB_504_8"))->setVisible(false);
        } else {
            caption("lbl504_8", "Zone504", "Caption8");
            m_controls.widget(S("CB_504_8"))->setVisible(true);
        }
        for (const char* section : {"Zone505", "Zone506"}) {
            // mid(4) of "Zone505" is "505", so the controls are GB_505 and chk505_1..chk505_8;
            // likewise for 506.
            const QString zone = S(section).mid(4);
            caption(QStringLiteral("GB_") + zone, text(section, "Caption"));
            for (int k = 1; k <= 8; ++k)
                caption(QStringLiteral("chk%1_%2").arg(zone).arg(k),
                        text(section, QStringLiteral("Caption%1").arg(k)));
        }

        clear("CB_507_1");
        clear("CB_507_2");
        zoneCaption(ZoneId::Z507);
        caption("lbl507_1", "Zone507", "Caption1");
        caption("lbl507_2", "Zone507", "Caption2");
        // The duration list starts with the unlimited text, then 1Min up to TimeMax minutes.
        add("CB_507_1", text("Zone507", "TimeUnlimit"));
        m_texts.FACAnyCaption = text("Zone507", "FACAnyCaption");
        add("CB_507_2", m_texts.FACAnyCaption);
        add("CB_507_1", MinuteList(1, count("Zone507", "TimeMax")));
        // SG_403 was sized by zone400Pages to the code count plus its title row, so this adds
        // "FAC. 1" up to one entry per code; with no codes it adds none.
        add("CB_507_2", IndexList(QStringLiteral("FAC. "), 1, grid("SG_403")->RowCount() - 1));

        clear("CB_508_1");
        clear("CB_508_2");
        zoneCaption(ZoneId::Z508);
        caption("opt508_1", "Zone508", "Caption1");
        caption("opt508_2", "Zone508", "Caption2");
        add("CB_508_1", text("Zone508", "CBZero"));
        add("CB_508_2", text("Zone508", "CBZero"));
        m_state.CBZero = text("Zone508", "CBZero");
        // The byte at the model's MaxStAddr in the current data image sets the range: a value of 9
        // gives "ST. 1".."ST. 8", and 1 or less gives none, so this list follows the data loaded
        // when the language is applied.
        const int highestPort = m_image.byte(m_model.MaxStAddr);
        add("CB_508_1", IndexList(QStringLiteral("ST. "), 1, highestPort - 1));
        // A fixed 255 entries, "SPD. 100" to "SPD. 354".
        add("CB_508_2", IndexList(QStringLiteral("SPD. "), 100, 354));

        clear("CB_509");
        zoneCaption(ZoneId::Z509);
        cell("SG_509", 0, 0, text("Zone509", "RowFixCaption1"));
        cell("SG_509", 1, 0, text("Zone509", "RowFixCaption2"));
        m_state.Zone509MainCaption = text("Zone509", "MainCaption");
        // The list holds one item, the main caption with "0" appended.
        add("CB_509", m_state.Zone509MainCaption + QStringLiteral("0"));
    }

    // A CO line grid whose ItemColCount and ItemRowCount give the shape, titles included.
    void coGridShape(const char* section, const char* gridName) {
        StringGrid* g = grid(gridName);
        // Both keys count the title line, so ShapeKeyCount is used rather than SizeKeyCount.
        g->setColCount(ShapeKeyCount(count(section, "ItemColCount")));
        g->setRowCount(ShapeKeyCount(count(section, "ItemRowCount")));
    }

    // A single setting of the chosen CO line: its label and its value list.
    void singleSetting(const char* section, const char* label, const char* itemSection, const char* combo) {
        // The setting's label takes the section's Caption key, and its list the first ItemCount
        // entries of itemSection.
        clear(combo);
        caption(label, section, "Caption");
        add(combo, numbered(itemSection, count(section, "ItemCount")));
    }

    void coLinePages() {
        // The CO line lists below have one entry per line the model has.
        const int lines = m_model.Max_CO;

        clear("CB_600601");
        coGridShape("Zone600601", "SG_600601");
        zoneCaption(ZoneId::Z600);
        cell("SG_600601", 0, 0, text("Zone600601", "ListFixCaption"));
        // This grid's only row titles are fixed: rows 1 and 2.
        cell("SG_600601", 0, 1, text("Zone600601", "RowCaption1"));
        cell("SG_600601", 0, 2, text("Zone600601", "RowCaption2"));
        colTitles("SG_600601", text("Zone600601", "ColCaption"));

        clear("CB_602");
        coGridShape("Zone602", "SG_602");
        zoneCaption(ZoneId::Z602);
        cell("SG_602", 0, 0, text("Zone602", "ListFixCaption"));
        for (int r = 1; r <= 4; ++r)
            cell("SG_602", 0, r, text("Zone602", QStringLiteral("RowCaption%1").arg(r)));
        colTitles("SG_602", text("Zone602", "ColCaption"));

        clear("CB_603");
        clear("CB_600CO");
        coGridShape("Zone603", "SG_603");
        zoneCaption(ZoneId::Z603);
        cell("SG_603", 0, 0, text("Zone603", "ListFixCaption"));
        const QString rowPrefix = text("Zone603", "RowCaption");
        const QString colPrefix = text("Zone603", "ColCaption");
        // CBZero was stored by stationPages. The CO names here are two-digit, "CO.01", while
        // CB_608 and CB_SPD use "CO.1".
        add("CB_603", m_state.CBZero);
        QStringList coLines;
        for (int n = 1; n <= lines; ++n) coLines << QStringLiteral("CO.") + TwoDigitText(n);
        add("CB_603", coLines);
        add("CB_600CO", coLines);
        colTitles("SG_603", colPrefix);
        rowTitles("SG_603", rowPrefix);

        // qPrintable's pointer lives until the end of the full expression, and clear converts it
        // to a QString at once.
        for (int k = 1; k <= 8; ++k) clear(qPrintable(QStringLiteral("CB_604_%1").arg(k)));
        zoneCaption(ZoneId::Z604);
        caption("lbl600CO", "Zone604", "COCaption");
        caption("lblCOName", "Zone604", "COName");
        caption("btnCODetail", "Zone604", "DetailCaption");
        for (int k = 1; k <= 8; ++k)
            caption(QStringLiteral("lbl604_%1").arg(k), text("Zone604", QStringLiteral("Caption%1").arg(k)));
        // Index k holds Item<k>Count, so entry 0 stays unused and 0.
        int itemCounts[9] = {};
        for (int k = 1; k <= 8; ++k)
            itemCounts[k] = CountKey(m_ini, S("Zone604"), QStringLiteral("Item%1Count").arg(k));
        for (int k = 1; k <= 8; ++k)
            m_controls.addItems(QStringLiteral("CB_604_%1").arg(k),
                                NumberedList(m_ini, QStringLiteral("Zone604Item%1").arg(k), itemCounts[k]));

        singleSetting("Zone605", "lbl605", "Zone605Item", "CB_605");
        singleSetting("Zone606", "lbl606", "Zone606Item", "CB_606");

        clear("CB_607");
        coGridShape("Zone607", "SG_607");
        caption("GB_607", "Zone607", "Caption");
        cell("SG_607", 0, 0, text("Zone607", "ListFixCaption"));
        colTitles("SG_607", text("Zone607", "ColCaption"));
        rowTitles("SG_607", text("Zone607", "RowCaption"));

        clear("CB_608");
        coGridShape("Zone608", "SG_608");
        caption("GB_608", "Zone608", "Caption");
        cell("SG_608", 0, 0, text("Zone608", "ListFixCaption"));
        colTitles("SG_608", text("Zone608", "ColCaption"));
        rowTitles("SG_608", text("Zone608", "RowCaption"));
        add("CB_608", text("Zone608", "COZero"));
        add("CB_608", IndexList(QStringLiteral("CO."), 1, lines));

        singleSetting("Zone609", "lbl609", "Zone609Item", "CB_609");

        clear("CB_612");
        clear("CB_613");
        caption("GB_ISDN", "Zone610614", "Caption");
        caption("GB_610611", "Zone610614", "GB610611Caption");
        caption("lbl610611No", "Zone610614", "610611Caption");
        caption("lbl610", "Zone610614", "610Caption");
        caption("lbl611", "Zone610614", "611Caption");
        caption("lbl612", "Zone610614", "612Caption");
        caption("lbl613", "Zone610614", "613Caption");
        caption("GB_618", "Zone610614", "618Caption");
        caption("lbl618_No", "Zone610614", "618ItemNo");
        caption("lbl618", "Zone610614", "618ItemSet");
        add("CB_612", numbered("Zone612Item", count("Zone610614", "612ItemCount")));
        add("CB_613", numbered("Zone613Item", count("Zone610614", "613ItemCount")));

        // These three read their items from their own section, next to Caption and ItemCount.
        singleSetting("Zone614", "lbl614", "Zone614", "CB_614");
        singleSetting("Zone615", "lbl615", "Zone615", "CB_615");
        singleSetting("Zone616", "lbl616", "Zone616", "CB_616");
    }

    void speedDialPage() {
        const int entries = count("SPD", "ItemCount");
        StringGrid* g = grid("SG_SPD");
        g->setRowCount(SizeKeyCount(entries));
        caption("GB_SPD", "SPD", "Caption");
        g->setCells(0, 0, text("SPD", "ListFixCaption"));
        // Column 1 keeps the title it already has; only columns 0, 2 and 3 are set here.
        g->setCells(2, 0, text("SPD", "ColCaption2"));
        g->setCells(3, 0, text("SPD", "ColCaption3"));
        const QString prefix = text("SPD", "RowCaption");
        // Row r is titled with 99 + r, so row 1 reads the prefix followed by 100.
        for (int r = 1; r <= entries; ++r) g->setCells(0, r, NumberedTitle(prefix, 99 + r));

        clear("CB_SPD");
        add("CB_SPD", text("SPD", "COZero"));
        add("CB_SPD", IndexList(QStringLiteral("CO."), 1, m_model.Max_CO));
        QComboBox* route = m_controls.combo(S("CB_SPD"));
        // The route list is set to the item whose text equals the first entry's route cell; when
        // none matches, findText gives -1 and the list shows no selection.
        route->setCurrentIndex(route->findText(g->Cells(1, 1), Qt::MatchExactly));
    }

    FormControls m_controls;
    MainState& m_state;
    TextTable& m_texts;
    const Model& m_model;
    const DataImage& m_image;
    const IniFile m_ini;
    const IniFile m_enUI;
    int m_fontSize = 0;
};

}  // namespace

void LoadMainFormLanguage(QWidget& form, MainState& state, TextTable& texts, const Model& model,
                          const DataImage& image, const QString& languagePath, const QString& enUIPath) {
    Loader(form, state, texts, model, image, languagePath, enUIPath).run();
}

void LoadMainFormLanguage(QWidget& form, MainState& state, TextTable& texts, const Model& model,
                          const DataImage& image, const QString& languagePath) {
    // The English UI file is taken from the program folder's Init folder, for the Zone100 names
    // that do not follow the chosen language.
    LoadMainFormLanguage(form, state, texts, model, image, languagePath,
                         ProgramFolder::current().path(QStringLiteral("Init\\enUI.ini")));
}

}  // namespace pabx
