// The language files shipped in Init: every key the program reads is there with a usable value,
// and the files hold nothing that the INI reader would silently lose or merge.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include "core/helpers.h"
#include "core/inifile.h"
#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/scripteddialogs.h"
#include "support/startupfixture.h"
#include "support/testprogramfolder.h"
#include "support/windowtexts.h"
#include "uitext/languagesections.h"
#include "uitext/texttable.h"
#include "widgets/stringgrid.h"

using namespace pabx;

namespace {

// One line of languagekeys.txt.
struct Rule {
    enum Kind { Text, Count, List, Names } kind = Text;
    QString section;
    QString pattern;  // a key, or a key with one printf-style number
    int first = 0;
    int last = -1;  // first > last: the pattern is the key itself
    QString countSection, countKey;
    QStringList required;  // Names: keys that must be there besides the listed ones
    int line = 0;
};

QList<Rule> readRules() {
    const QString path = QFINDTESTDATA("languagekeys.txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("languagekeys.txt not found");
    QList<Rule> rules;
    int lineNo = 0;
    while (!file.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        Rule r;
        r.line = lineNo;
        r.section = f.value(1);
        if (f[0] == QLatin1String("text") || f[0] == QLatin1String("count")) {
            r.kind = f[0] == QLatin1String("text") ? Rule::Text : Rule::Count;
            r.pattern = f.value(2);
            if (f.size() == 5) {
                r.first = f[3].toInt();
                r.last = f[4].toInt();
            }
        } else if (f[0] == QLatin1String("list")) {
            r.kind = Rule::List;
            r.pattern = f.value(2);
            const QStringList count = f.value(3).split(QLatin1Char('/'));
            r.countSection = count.value(0);
            r.countKey = count.value(1);
        } else if (f[0] == QLatin1String("names")) {
            r.kind = Rule::Names;
            r.required = f.mid(2);
        } else {
            qFatal("languagekeys.txt line %d: unknown kind", lineNo);
        }
        rules << r;
    }
    return rules;
}

QString keyOf(const QString& pattern, int n) {
    return pattern.contains(QLatin1Char('%')) ? QString::asprintf(pattern.toLatin1().constData(), n)
                                              : pattern;
}

// The keys a text or count rule names.
QStringList keysOf(const Rule& r) {
    if (r.first > r.last) return {r.pattern};
    QStringList keys;
    for (int n = r.first; n <= r.last; ++n) keys << keyOf(r.pattern, n);
    return keys;
}

// Problems of one language file against the rules, one line each.
QStringList checkLanguageFile(const IniFile& ini, const QList<Rule>& rules) {
    QStringList problems;
    auto needText = [&](const Rule& r, const QString& key) {
        const QString value = ini.readString(r.section, key, QStringLiteral("Error"));
        if (!ini.hasKey(r.section, key))
            problems << QStringLiteral("[%1] %2 is missing").arg(r.section, key);
        else if (value.trimmed().isEmpty())
            problems << QStringLiteral("[%1] %2 is empty").arg(r.section, key);
        else if (value == QLatin1String("Error"))
            problems << QStringLiteral("[%1] %2 reads \"Error\"").arg(r.section, key);
    };
    for (const Rule& r : rules) {
        switch (r.kind) {
            case Rule::Text:
                for (const QString& key : keysOf(r)) needText(r, key);
                break;
            case Rule::Count:
                for (const QString& key : keysOf(r)) {
                    if (ini.readInteger(r.section, key, -1) < 0)
                        problems << QStringLiteral("[%1] %2 is not a count").arg(r.section, key);
                }
                break;
            case Rule::List: {
                const int count = ini.readInteger(r.countSection, r.countKey, -1);
                if (count < 0) {
                    problems << QStringLiteral("[%1] %2 is not a count").arg(r.countSection, r.countKey);
                    break;
                }
                for (int n = 1; n <= count; ++n) needText(r, keyOf(r.pattern, n));
                break;
            }
            case Rule::Names: {
                QStringList keys = ini.keys(r.section);
                for (const QString& key : r.required) {
                    needText(r, key);
                    keys.removeIf([&](const QString& k) { return k.compare(key, Qt::CaseInsensitive) == 0; });
                }
                if (keys.isEmpty()) problems << QStringLiteral("[%1] lists no item").arg(r.section);
                break;
            }
        }
    }
    return problems;
}

// The language files that the start-up file offers, and English.ini in any case.
QStringList shippedLanguageFiles(const test::TestProgramFolder& folder) {
    QStringList files{QStringLiteral("English.ini")};
    const IniFile startUp(folder.path(QStringLiteral("Init\\StartUp.ini")));
    const int languages = startUp.readInteger(QStringLiteral("LoginParam"), QStringLiteral("SelectItem"), 0);
    for (int i = 1; i <= languages; ++i) {
        const QString entry =
            startUp.readString(QStringLiteral("LoginLanguageItemFile"),
                               QStringLiteral("Item") + ThreeDigitText(i), QStringLiteral("Error"));
        const QString name = GetDelimitedField(1, entry, QStringLiteral(","));
        if (!files.contains(name, Qt::CaseInsensitive)) files << name;
    }
    return files;
}

// Every text of the table as (name, text), entries that no load writes included.
QList<QPair<QString, QString>> entriesOf(const TextTable& t) {
    QList<QPair<QString, QString>> out;
    auto add = [&](const char* name, const auto& array) {
        for (size_t i = 0; i < array.size(); ++i)
            out << qMakePair(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i), array[i]);
    };
    add("LoginFormText", t.LoginFormText);
    add("HardWareSettingFormText", t.HardWareSettingFormText);
    add("ProcessFormText", t.ProcessFormText);
    add("UploadFormText", t.UploadFormText);
    add("WizardFormText", t.WizardFormText);
    add("ParamsFormText", t.ParamsFormText);
    add("AboutFormText", t.AboutFormText);
    add("SetSPDKeyFormText", t.SetSPDKeyFormText);
    add("MessageStringText", t.MessageStringText);
    add("UIStringText", t.UIStringText);
    add("LoaderText", t.LoaderText);
    add("AdjustTimeText", t.AdjustTimeText);
    add("Zone309ExtNoText", t.Zone309ExtNoText);
    return out;
}

const QSet<QString> kTextTableSections{QStringLiteral("LoginForm"),     QStringLiteral("HardWareSettingForm"),
                                       QStringLiteral("ProcessForm"),   QStringLiteral("UploadForm"),
                                       QStringLiteral("WizardForm"),    QStringLiteral("QVRSettingForm"),
                                       QStringLiteral("AboutForm"),     QStringLiteral("SetSPDKeyForm"),
                                       QStringLiteral("MessageString"), QStringLiteral("UIString"),
                                       QStringLiteral("LOADER"),        QStringLiteral("ADJUSTTIME"),
                                       QStringLiteral("ZONE309EXTNO")};

// Every text the main window holds after a language load, each with where it stands: captions, list
// items, grid cells (also those stored beyond the grid's present shape, which show once the page
// refresh gives it more rows or columns) and the texts kept for later code.
QList<QPair<QString, QString>> heldTexts(TfrmMain& main) {
    QList<QPair<QString, QString>> texts{{QStringLiteral("window title"), main.windowTitle()}};
    texts += test::WidgetTexts(main, test::GridCells::Held);
    const MainState& s = main.state();
    texts << qMakePair(QStringLiteral("KeyGroupCaption"), s.KeyGroupCaption)
          << qMakePair(QStringLiteral("Zone509MainCaption"), s.Zone509MainCaption)
          << qMakePair(QStringLiteral("SpdRowCaption"), s.SpdRowCaption)
          << qMakePair(QStringLiteral("Zone403RowCaption"), s.Zone403RowCaption)
          << qMakePair(QStringLiteral("CBZero"), s.CBZero)
          << qMakePair(QStringLiteral("FACAnyCaption"), main.texts().FACAnyCaption);
    for (int i = 1; i <= 100; ++i)
        texts << qMakePair(QStringLiteral("Zone100Names[%1]").arg(i), main.texts().Zone100Names[size_t(i)]);
    return texts;
}

}  // namespace

class TestLanguageFile : public QObject {
    Q_OBJECT

private slots:
    // The text table as the program fills it: the entries its loader writes are found from the
    // loader itself (a load from a missing file marks each of them "Error"), and after a load from
    // the shipped file every one of them holds a text.
    void textTableIsCompleteAfterLoadingTheShippedFile() {
        const test::TestProgramFolder folder;
        TextTable missing;
        LoadMessageStrings(missing, folder.path(QStringLiteral("Init\\NoSuchLanguage.ini")));
        QList<int> written;
        const auto missingEntries = entriesOf(missing);
        for (int i = 0; i < missingEntries.size(); ++i)
            if (missingEntries[i].second == QLatin1String("Error")) written << i;
        QCOMPARE(written.size(), 301);

        // The documented list names the same number of text-table keys as the loader reads.
        int listed = 0;
        for (const Rule& r : readRules())
            if (kTextTableSections.contains(r.section)) listed += int(keysOf(r).size());
        QCOMPARE(listed, 301);

        for (const QString& file : shippedLanguageFiles(folder)) {
            TextTable table;
            const QString title = LoadMessageStrings(table, folder.path(QStringLiteral("Init\\") + file));
            const auto entries = entriesOf(table);
            QStringList bad;
            for (int i : written) {
                const QString& text = entries[i].second;
                if (text.trimmed().isEmpty() || text == QLatin1String("Error"))
                    bad << QStringLiteral("%1 \"%2\"").arg(entries[i].first, text);
            }
            QVERIFY2(bad.isEmpty(), qPrintable(file + QStringLiteral(": ") + bad.join(QStringLiteral(", "))));
            QCOMPARE(title, table.LoginFormText[2]);
        }
    }

    // The messages of MessageString 050 on are read from the language file as every other text is: a
    // file that words them otherwise gives its own words.
    void laterMessagesComeFromTheFile() {
        const test::TestProgramFolder folder;
        QFile shipped(folder.path(QStringLiteral("Init/English.ini")));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray text = shipped.readAll();
        const qsizetype section = text.indexOf("[MessageString]");
        QVERIFY(section >= 0);
        for (int k = 50; k <= 60; ++k) {
            const QByteArray key = "\n0" + QByteArray::number(k) + "=";
            const qsizetype at = text.indexOf(key, section);
            QVERIFY2(at >= 0, key.constData());
            text.replace(at, text.indexOf('\n', at + 1) - at, key + "Reworded " + QByteArray::number(k));
        }
        TextTable table;
        LoadMessageStrings(table, folder.write(QStringLiteral("Init/Reworded.ini"), text));
        for (int k = 50; k <= 60; ++k) QCOMPARE(table.messageString(k), QStringLiteral("Reworded %1").arg(k));
    }

    // The sections whose absence the program reports are the sections the program reads.
    void theSectionsCheckedAreTheSectionsRead() {
        QStringList listed;
        for (const Rule& r : readRules()) {
            for (const QString& section : {r.section, r.countSection})
                if (!section.isEmpty() && !listed.contains(section)) listed << section;
        }
        QStringList checked = LanguageFileSections();
        listed.sort();
        checked.sort();
        QCOMPARE(checked, listed);
    }

    // Every section and key of languagekeys.txt, in every language file the program offers.
    void everyKeyTheProgramReadsIsThere() {
        const test::TestProgramFolder folder;
        const QList<Rule> rules = readRules();
        QVERIFY(rules.size() > 100);
        for (const QString& file : shippedLanguageFiles(folder)) {
            const IniFile ini(folder.path(QStringLiteral("Init\\") + file));
            QVERIFY2(ini.exists(), qPrintable(file + QStringLiteral(" is named but not shipped")));
            const QStringList problems = checkLanguageFile(ini, rules);
            QVERIFY2(problems.isEmpty(),
                     qPrintable(file + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
        }
    }

    // The main window after the main-form loader has put each shipped language file on it, for the
    // model codes whose texts differ (the Zone307 port list of models 3 and 17, the eighth Zone504
    // label of model 9): no text reads "Error", and the kept prefixes and none-items hold a text.
    void mainWindowHoldsNoMissingText() {
        const test::TestProgramFolder folder;
        for (const QString& file : shippedLanguageFiles(folder)) {
            for (const uint8_t modelCode : {2, 3, 9, 17}) {
                Session session;
                TfrmMain main(session);
                main.state().ModelCode = modelCode;
                main.model().Max_CO = 12;
                main.LoadMainFormLanguage(folder.path(QStringLiteral("Init\\") + file));
                QStringList bad;
                for (const auto& [where, text] : heldTexts(main))
                    if (text.contains(QLatin1String("Error"))) bad << where;
                QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("%1, model %2: %3")
                                                       .arg(file)
                                                       .arg(modelCode)
                                                       .arg(bad.join(QStringLiteral(", ")))));
                for (const QString& kept : {main.state().KeyGroupCaption, main.state().SpdRowCaption,
                                            main.state().Zone403RowCaption, main.state().CBZero,
                                            main.state().Zone509MainCaption, main.texts().FACAnyCaption})
                    QVERIFY(!kept.trimmed().isEmpty());
            }
        }
    }

    // After the start-up with the shipped files, every caption and grid heading the language file
    // gives is there and not blank: a control that stays blank would pass the "Error" search above.
    // Left out, each with its reason, are the controls no language key captions (pictures, lamps,
    // the tool buttons, the status panels), the captions the page refresh writes (which the zone
    // pages bring), and the grid headings no language key gives.
    void everyCaptionTheLanguageFileGivesIsThereAfterTheStartUp() {
        const test::TestProgramFolder folder;
        test::ScriptedDialogs dialogs;
        dialogs.onDialog(test::AnswerLogin(QString(), QString()));
        Session session(std::make_unique<test::FakeSerialPort>());
        TfrmMain main(session);
        main.FormShow();
        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        QCOMPARE(int(main.state().ModelCode), 2);

        // Not captioned by any language key.
        const auto notCaptioned = [](const QString& name) {
            static const QStringList names{"imgProduct", "imgStatus",    "imgConnStatus", "imgST",
                                           "imgCO",      "imgSPD",       "imgFN",         "shpSend",
                                           "shpRec",     "GB_605505509", "spdZ500",       "spdZ501"};
            return name.isEmpty() || names.contains(name) || name.startsWith(QLatin1String("spb")) ||
                   name.startsWith(QLatin1String("StatusPanel")) ||
                   (name.startsWith(QLatin1String("img")) && name.size() == 5);
        };
        // Captioned by the page refresh from the text table (UIString 041 and 042): checked with the
        // zone pages that bring that part of the refresh.
        const QStringList fromThePageRefresh{QStringLiteral("chkDup"), QStringLiteral("btnInherit")};
        QStringList blank;
        for (QWidget* page : main.TabSheets) {
            for (QWidget* w : page->findChildren<QWidget*>()) {
                const QString name = w->objectName();
                if (notCaptioned(name) || fromThePageRefresh.contains(name)) continue;
                QString caption;
                if (auto* label = qobject_cast<QLabel*>(w))
                    caption = label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    caption = button->text();
                else if (auto* box = qobject_cast<QGroupBox*>(w))
                    caption = box->title();
                else
                    continue;
                if (caption.trimmed().isEmpty()) blank << name;
            }
        }
        // Grid headings: the title row and column as the grid now shows them. Headings no language
        // key gives: the value column of the system grids, the value columns of the time grids and
        // the speed-dial route column.
        const QMap<QString, QList<int>> untitledColumns{
            {QStringLiteral("SG_100"), {1}},          {QStringLiteral("SG_200"), {1}},
            {QStringLiteral("SG_305"), {1, 2, 3}},    {QStringLiteral("SG_306"), {1, 2, 3, 4}},
            {QStringLiteral("SG_308"), {1, 2, 3, 4}}, {QStringLiteral("SG_SPD"), {1}}};
        for (StringGrid* grid : main.findChildren<StringGrid*>()) {
            const QString name = grid->objectName();
            if (grid->effectiveFixedRows() > 0)
                for (int c = 0; c < grid->ColCount(); ++c)
                    if (!untitledColumns.value(name).contains(c) && grid->Cells(c, 0).trimmed().isEmpty())
                        blank << QStringLiteral("%1(%2,0)").arg(name).arg(c);
            if (grid->effectiveFixedCols() > 0)
                for (int r = 1; r < grid->RowCount(); ++r)
                    if (grid->Cells(0, r).trimmed().isEmpty())
                        blank << QStringLiteral("%1(0,%2)").arg(name).arg(r);
        }
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(QStringLiteral(", "))));
    }

    // Some grids keep the row and column titles the language load gives them (the page refresh only
    // resizes them to the model), and the key function list names codes by position: every row,
    // column and function code that a shipped model has must be titled by every language file.
    void everyRowOfTheShippedModelsHasATitle() {
        const test::TestProgramFolder folder;
        const QDir define(folder.path(QStringLiteral("define")));
        const QStringList models = define.entryList({QStringLiteral("*.ini")}, QDir::Files);
        QVERIFY(!models.isEmpty());
        for (const QString& file : shippedLanguageFiles(folder)) {
            const IniFile lang(folder.path(QStringLiteral("Init\\") + file));
            auto langCount = [&](const char* section, const char* key) {
                return lang.readInteger(QLatin1String(section), QLatin1String(key), 0);
            };
            int alarmTitles = 0;
            while (lang.hasKey(QStringLiteral("Zone305_AlarmItem"),
                               QStringLiteral("Item") + ThreeDigitText(alarmTitles + 1)))
                ++alarmTitles;
            for (const QString& modelFile : models) {
                const IniFile model(define.filePath(modelFile));
                auto modelCount = [&](const char* section, const char* key, int fallback = 0) {
                    return model.readInteger(QLatin1String(section), QLatin1String(key), fallback);
                };
                const QString where = file + QStringLiteral(" / ") + modelFile + QStringLiteral(": ");
                const struct {
                    const char* what;
                    int needed;
                    int titled;
                } checks[] = {
                    {"Zone100 rows", modelCount("System", "max_100", 45), 51},
                    {"Zone200 rows", modelCount("Zone200", "ItemCount"), 61},
                    {"Zone301 rows", modelCount("Zone301", "ItemCount"), langCount("Zone301", "ItemCount")},
                    {"Zone305 rows", modelCount("Zone305", "ItemCount"), alarmTitles},
                    {"Zone306 rows", modelCount("Zone306", "ItemCount"), langCount("Zone306", "ItemCount")},
                    {"Zone308 rows", modelCount("Zone308", "ItemCount"), langCount("Zone308", "ItemCount")},
                    {"Zone400 rows", modelCount("Zone400", "ItemRowCount"), langCount("Zone400", "RowCount")},
                    {"Zone400 columns", modelCount("Zone400", "ItemColCount"),
                     langCount("Zone400", "ColCount")},
                    {"Zone401 rows", modelCount("Zone401", "ItemRowCount"), langCount("Zone401", "RowCount")},
                    {"Zone401 columns", modelCount("Zone401", "ItemColCount"),
                     langCount("Zone401", "ColCount")},
                    {"Zone405 rows", modelCount("Zone405", "ItemRowCount"),
                     langCount("Zone405", "ItemCount")},
                    {"Zone602 rows", modelCount("Zone602", "ItemRowCount"), 4},
                    {"key functions", modelCount("SystemParam", "FuncMax", 100),
                     langCount("Zone500501", "ItemCount")},
                };
                for (const auto& c : checks)
                    QVERIFY2(c.needed <= c.titled,
                             qPrintable(where + QLatin1String(c.what) +
                                        QStringLiteral(" %1, titled %2").arg(c.needed).arg(c.titled)));
            }
        }
    }

    // The check itself finds what is missing: a file without a key, with an empty text, with a list
    // shorter than its count, or with an empty key-name list is reported.
    void theCheckReportsGaps() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[A]\nOne=x\nTwo=\nCount=3\n[L]\nItem001=a\nItem002=b\n[N]\nItemCaption=Relay\n");
        file.close();
        const IniFile ini(path);
        QList<Rule> rules;
        Rule text;
        text.section = QStringLiteral("A");
        text.pattern = QStringLiteral("One");
        rules << text;
        text.pattern = QStringLiteral("Two");
        rules << text;
        text.pattern = QStringLiteral("Three");
        rules << text;
        Rule list;
        list.kind = Rule::List;
        list.section = QStringLiteral("L");
        list.pattern = QStringLiteral("Item%03d");
        list.countSection = QStringLiteral("A");
        list.countKey = QStringLiteral("Count");
        rules << list;
        Rule names;
        names.kind = Rule::Names;
        names.section = QStringLiteral("N");
        names.required = {QStringLiteral("ItemCaption")};
        rules << names;
        const QStringList problems = checkLanguageFile(ini, rules);
        QCOMPARE(
            problems,
            QStringList({QStringLiteral("[A] Two is empty"), QStringLiteral("[A] Three is missing"),
                         QStringLiteral("[L] Item003 is missing"), QStringLiteral("[N] lists no item")}));
    }

    // What the INI reader would lose or merge without a word: a key or section written twice
    // (names match without case, so the later one is dropped), a blank at either end of a value
    // (trimmed), a line outside any section, bytes that are not UTF-8.
    void shippedFilesHoldNothingTheReaderWouldLose() {
        const test::TestProgramFolder folder;
        const QDir init(folder.path(QStringLiteral("Init")));
        const QStringList files = init.entryList({QStringLiteral("*.ini")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("English.ini")));
        QVERIFY(files.contains(QStringLiteral("enUI.ini")));
        for (const QString& name : files) {
            QFile file(init.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString text = utf8(bytes);
            QVERIFY2(!utf8.hasError(), qPrintable(name + QStringLiteral(" is not UTF-8")));
            QStringList problems;
            QSet<QString> sections, keys;
            QString section;
            int lineNo = 0;
            for (const QString& raw : text.split(QLatin1Char('\n'))) {
                ++lineNo;
                const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
                const QString where = QStringLiteral("%1:%2").arg(name).arg(lineNo);
                if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
                if (line.startsWith(QLatin1Char('['))) {
                    section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
                    if (sections.contains(section.toLower()))
                        problems << where + QStringLiteral(" repeats a section");
                    sections << section.toLower();
                    keys.clear();
                    continue;
                }
                const int eq = line.indexOf(QLatin1Char('='));
                if (section.isEmpty() || eq <= 0) {
                    problems << where + QStringLiteral(" is neither a section nor a key");
                    continue;
                }
                const QString key = line.left(eq).trimmed().toLower();
                if (keys.contains(key))
                    problems << where + QStringLiteral(" repeats a key of [") + section + u']';
                keys << key;
                const QString value = line.mid(eq + 1);
                if (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t' ||
                                         value.back() == u' ' || value.back() == u'\t'))
                    problems << where + QStringLiteral(" has a blank at an end of its value, which is lost");
                if (value == QLatin1String("Error")) problems << where + QStringLiteral(" reads \"Error\"");
            }
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        }
    }

    // The Zone100 report prints each item's caption up to its last "(" and, beside the value, the
    // bracketed end of the item's English name; both need their bracket, after the first character.
    void zone100NamesCarryTheirUnit() {
        const test::TestProgramFolder folder;
        const IniFile names(folder.path(QStringLiteral("Init\\enUI.ini")));
        const QString section = QStringLiteral("Zone100");
        for (int n = 100; n <= 199; ++n) {
            const QString key = QStringLiteral("Z%1").arg(n);
            const QString name = names.readString(section, key, QStringLiteral("Error"));
            QVERIFY2(name.lastIndexOf(u'(') > 0 && name.endsWith(u')'),
                     qPrintable(QStringLiteral("enUI ") + key));
        }
        for (const QString& file : shippedLanguageFiles(folder)) {
            const IniFile ini(folder.path(QStringLiteral("Init\\") + file));
            for (int n = 100; n <= 150; ++n) {
                const QString key = QStringLiteral("Z%1").arg(n);
                const QString caption = ini.readString(section, key, QStringLiteral("Error"));
                QVERIFY2(caption.lastIndexOf(u'(') > 0, qPrintable(file + u' ' + key));
            }
        }
        // In English the captions are the English names.
        const IniFile english(folder.path(QStringLiteral("Init\\English.ini")));
        for (int n = 100; n <= 150; ++n) {
            const QString key = QStringLiteral("Z%1").arg(n);
            QCOMPARE(english.readString(section, key, QString()), names.readString(section, key, QString()));
        }
    }

    // Texts whose form other code relies on.
    void textsHaveTheFormTheirReadersNeed() {
        const test::TestProgramFolder folder;
        for (const QString& file : shippedLanguageFiles(folder)) {
            const IniFile ini(folder.path(QStringLiteral("Init\\") + file));
            // On one model the eighth Zone504 label is "8." followed by the seventh label without
            // its first two characters: the seventh must start with its number and a full stop.
            QVERIFY2(ini.readString(QStringLiteral("Zone504"), QStringLiteral("Caption7"), QString())
                         .startsWith(QLatin1String("7.")),
                     qPrintable(file));
            // The report headings keep the first 36 characters of a group caption (35 for the relay
            // and sensor groups, 34 for the CO line settings): a longer caption would be cut.
            QStringList tooLong;
            for (const QString& section : ini.sections()) {
                if (!section.startsWith(QLatin1String("Zone"), Qt::CaseInsensitive) &&
                    section.compare(QLatin1String("SPD"), Qt::CaseInsensitive) != 0)
                    continue;
                int limit = 36;
                if (section == QLatin1String("Zone302") || section == QLatin1String("Zone303")) limit = 35;
                if (section == QLatin1String("Zone604")) limit = 34;
                for (const QString& key : ini.keys(section)) {
                    if (!key.endsWith(QLatin1String("Caption"), Qt::CaseInsensitive)) continue;
                    const QString caption = ini.readString(section, key, QString());
                    if (caption.size() > limit) tooLong << QStringLiteral("[%1] %2").arg(section, key);
                }
            }
            QVERIFY2(tooLong.isEmpty(), qPrintable(file + QStringLiteral(": ") + tooLong.join(u' ')));
        }
    }
};

QTEST_MAIN(TestLanguageFile)
#include "tst_languagefile.moc"
