/*
 * Qt Test suite for the main window's tool bar. Each test builds a TfrmMain over a fake serial
 * port through window() and fills its text table with strings that name their own key. It then
 * clicks tool buttons and checks tooltips, status-bar panels, dialogs, opened addresses and
 * accessible names. init gives every test a fresh program folder holding a help manual, and
 * cleanup drops it. ScriptedDialogs answers modal dialogs and records opened URLs, so clicks
 * return at once and results can be read back. The window's dialogFactories are swapped for
 * lambdas to count or inspect what a command opens.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "link/linktiming.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/toolbuttons.h"
#include "pabx_version.h"
#include "session/ui/aboutbox.h"
#include "session/ui/frmparams.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
// Texts that name their own section and key, so every panel shows where its words came from.
void fillTexts(TextTable& texts) {
    // Keys 1 to 49 get "UIString k" and index 0 is left unset, so an expectation such as "UIString
    // 33" for spbAbout means the window read key 33.
    for (int k = 1; k < 50; ++k) texts.UIStringText[size_t(k)] = QStringLiteral("UIString %1").arg(k);
    // Only index 0 is set in the loader and clock sections, so those buttons show "LOADER 1" and
    // "ADJUSTTIME 1" whatever key their entry names.
    texts.LoaderText[0] = QStringLiteral("LOADER 1");
    texts.AdjustTimeText[0] = QStringLiteral("ADJUSTTIME 1");
    for (int k = 1; k < 10; ++k) texts.AboutFormText[size_t(k)] = QStringLiteral("AboutForm %1").arg(k);
    // Index 7 is the caption the about box puts on spbTransfer, checked as "OK" in
    // aboutBoxShowsTheProjectVersion.
    texts.HardWareSettingFormText[7] = QStringLiteral("OK");
    for (int k = 1; k <= 20; ++k) texts.ParamsFormText[size_t(k)] = QStringLiteral("Params %1").arg(k);
}

// Counts every dialog a replaced factory builds through the counter passed by reference; the
// caller takes ownership by wrapping the result in a unique_ptr.
QDialog* countingDialog(int& shown) {
    auto* dialog = new QDialog;
    ++shown;
    return dialog;
}
}  // namespace

class TestToolBar : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

    // Every call makes a separate window, so no test sees another test's state.
    std::unique_ptr<TfrmMain> window() {
        auto main = test::NewMainWindow(std::make_unique<test::FakeSerialPort>());
        // The new-file command asks a (silent) exchange first: its waits are kept short.
        LinkTiming timing;
        timing.tickMs = 10;
        main->link().setTiming(timing);
        // The texts are filled after construction, before any hint refresh or click reads them.
        fillTexts(main->texts());
        return main;
    }

private slots:
    void init() {
        // A new folder per test keeps files written by one test, such as Init/Test.ini, out of the
        // next; help/English.html is the manual that manualOpensOnlyADocumentOfTheHelpFolder
        // expects to be opened.
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->write(QStringLiteral("help/English.html"), "<html><body>Manual</body></html>");
    }
    void cleanup() { m_folder.reset(); }

    void nineteenButtonsInOrder() {
        auto main = window();
        QStringList names;
        // Only tool buttons whose object name has an entry in ToolButtonEntries are kept, so
        // separators and other widgets on the bar are skipped.
        for (QAction* action : main->ToolBar1->actions()) {
            if (auto* b = qobject_cast<QToolButton*>(main->ToolBar1->widgetForAction(action));
                b && ToolButtonEntryOf(b->objectName()))
                names << b->objectName();
        }
        QStringList expected;
        // The expected order is the entry table's own order, so reordering the table or the bar
        // alone fails this test.
        for (const ToolButtonEntry& entry : ToolButtonEntries()) expected << QLatin1String(entry.name);
        QCOMPARE(names, expected);
    }

    void hintsComeFromTheTextTable() {
        auto main = window();
        // Tooltips are set only by ShowToolButtonHints; without this call the comparisons below
        // would see no hint text.
        main->ShowToolButtonHints();
        QCOMPARE(main->toolButton("spbExit")->toolTip(), QStringLiteral("UIString 1"));
        QCOMPARE(main->toolButton("spbLoader")->toolTip(), QStringLiteral("LOADER 1"));
        QCOMPARE(main->toolButton("spbTimer")->toolTip(), QStringLiteral("ADJUSTTIME 1"));
        QCOMPARE(main->toolButton("spbAbout")->toolTip(), QStringLiteral("UIString 33"));
    }

    // Every command of the tool bar begins (the manual ends) by naming itself in the status bar.
    void eachButtonWritesItsStatusAndHint_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("hint");
        for (const ToolButtonEntry& entry : ToolButtonEntries()) {
            // Loader and clock entries take their texts from their own sections, where only the
            // key-1 text is filled, so their status and hint rows both expect that text.
            const bool loader = entry.status.section == TextRef::Loader;
            const bool clock = entry.status.section == TextRef::AdjustTime;
            const QString status = loader  ? QStringLiteral("LOADER 1")
                                   : clock ? QStringLiteral("ADJUSTTIME 1")
                                           : QStringLiteral("UIString %1").arg(entry.status.key);
            const QString hint = loader  ? QStringLiteral("LOADER 1")
                                 : clock ? QStringLiteral("ADJUSTTIME 1")
                                         : QStringLiteral("UIString %1").arg(entry.hint.key);
            // One row per table entry, named after its button, so a failure names the button.
            QTest::newRow(entry.name) << QString::fromLatin1(entry.name) << status << hint;
        }
    }
    void eachButtonWritesItsStatusAndHint() {
        QFETCH(QString, button);
        QFETCH(QString, status);
        QFETCH(QString, hint);
        // The scripted answers let a click that opens a question or a dialog return, so the panels
        // can be read afterwards.
        test::ScriptedDialogs dialogs;  // every question answered No, every dialog cancelled
        auto main = window();
        main->ShowToolButtonHints();
        QToolButton* b = main->toolButton(button.toLatin1().constData());
        QVERIFY(b);
        // Some buttons start disabled (spbLoader is enabled the same way in
        // dialogsOfLaterPartsOpenWhenRegistered), and a disabled button ignores click().
        b->setEnabled(true);
        b->click();
        QCOMPARE(main->StatusPanels[0]->text(), status);
        QCOMPARE(main->StatusPanels[1]->text(), hint);
    }

    // Without ShowToolButtonHints the About command still writes its status text ("UIString 34"),
    // but the hint panel stays empty.
    void beforeTheFirstRefreshOnlyExitHasAHint() {
        test::ScriptedDialogs dialogs;
        auto main = window();
        main->toolButton("spbAbout")->click();
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("UIString 34"));
        QCOMPARE(main->StatusPanels[1]->text(), QString());
    }

    void aboutBoxShowsTheProjectVersion() {
        test::ScriptedDialogs dialogs;
        QString version, productName, button, url;
        // The handler reads the about box's labels and accepts it; any other dialog is rejected.
        dialogs.onDialog([&](QDialog& d) {
            auto* about = qobject_cast<TAboutBox*>(&d);
            if (!about) return int(QDialog::Rejected);
            version = about->Version->text();
            productName = about->ProductName->text();
            button = about->spbTransfer->text();
            url = about->lblURL->text();
            return int(QDialog::Accepted);
        });
        auto main = window();
        // The address is set before the click, because lblURL is expected to show it.
        main->state().URLAddress = QStringLiteral("https://www.example.com/pabx");
        main->toolButton("spbAbout")->click();
        QCOMPARE(dialogs.dialogsShown(), 1);
        QString expected = QStringLiteral(PABX_VERSION_TEXT);
        while (expected.count(QLatin1Char('.')) < 3) expected += QStringLiteral(".0");
        // The Version label is AboutForm text 3, a space, then the padded version.
        QCOMPARE(version, QStringLiteral("AboutForm 3 ") + expected);
        QCOMPARE(productName, QStringLiteral("AboutForm 2"));
        QCOMPARE(button, QStringLiteral("OK"));
        QCOMPARE(url, QStringLiteral("https://www.example.com/pabx"));
    }

    void aboutBoxOpensOnlyAWebAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        // Only the https address is opened; the file URL opens nothing and produces one explaining
        // dialog instead.
        QTest::newRow("https") << "https://www.example.com/pabx" << true;
        QTest::newRow("local program") << "file:///bin/sh" << false;
    }
    void aboutBoxOpensOnlyAWebAddress() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        test::ScriptedDialogs dialogs;
        TextTable texts;
        // The about box is built on its own, with an empty text table and a fixed version, so only
        // its label's behaviour is tested.
        TAboutBox about(texts, QStringLiteral("1.0.0.0"), address);
        about.show();
        // The mouse click reaches lblURL only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(about.lblURL, Qt::LeftButton);
        QCOMPARE(dialogs.opened().size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(dialogs.opened().first(), QUrl(address));
        else
            QCOMPARE(dialogs.shown().size(), 1);  // the refusal is explained
    }

    void mailOpensACheckedAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        // An empty expected string means the address is refused: an empty address and one carrying
        // a query part both open nothing.
        QTest::newRow("plain address") << "a@b.c"
                                       << "mailto:a@b.c";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("address with an attachment") << "a@b.c?attach=/etc/passwd"
                                                    << "";
    }
    void mailOpensACheckedAddress() {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        test::ScriptedDialogs dialogs;
        auto main = window();
        main->state().MailAddress = address;
        main->toolButton("spbMail")->click();
        // A refusal opens nothing and shows exactly one message.
        if (opened.isEmpty()) {
            QVERIFY(dialogs.opened().isEmpty());
            QCOMPARE(dialogs.shown().size(), 1);
        } else {
            QCOMPARE(dialogs.opened(), QList<QUrl>{QUrl(opened)});
        }
    }

    void manualOpensOnlyADocumentOfTheHelpFolder_data() {
        QTest::addColumn<QString>("manual");
        QTest::addColumn<bool>("opened");
        // A bare file name is looked up in the help folder of the program folder; a relative path,
        // a URL and an empty name open nothing.
        QTest::newRow("manual") << "English.html" << true;
        QTest::newRow("name with a path") << "../Init/StartUp.ini" << false;
        QTest::newRow("a program") << "file:///bin/sh" << false;
        QTest::newRow("no manual") << "" << false;
    }
    void manualOpensOnlyADocumentOfTheHelpFolder() {
        QFETCH(QString, manual);
        QFETCH(bool, opened);
        test::ScriptedDialogs dialogs;
        auto main = window();
        main->state().ManualFile = manual;
        main->toolButton("spbManual")->click();
        if (opened) {
            QCOMPARE(dialogs.opened(),
                     QList<QUrl>{QUrl::fromLocalFile(m_folder->path(QStringLiteral("help/English.html")))});
        } else {
            QVERIFY(dialogs.opened().isEmpty());
        }
        // The status text "UIString 30" is written whether or not the manual opened, which makes
        // the manual the command that names itself at the end.
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("UIString 30"));
    }

    void dialogsOfLaterPartsOpenWhenRegistered() {
        test::ScriptedDialogs dialogs;
        auto main = window();
        int clock = 0, loader = 0, link = 0;
        bool loaderModeInside = false;
        Session* givenSession = nullptr;
        QWidget* givenParent = nullptr;
        // Each factory is given the window's session and parent, and its dialog is counted.
        main->dialogFactories.clock = [&](Session&, QWidget*) {
            return std::unique_ptr<QDialog>(countingDialog(clock));
        };
        main->dialogFactories.linkSettings = [&](Session&, QWidget*) {
            return std::unique_ptr<QDialog>(countingDialog(link));
        };
        main->dialogFactories.loader = [&](Session& session, QWidget* parent) {
            // LoaderMode is captured while the loader factory runs; the check below shows it is
            // cleared again once the dialog is done.
            loaderModeInside = session.loader().LoaderMode;
            givenSession = &session;
            givenParent = parent;
            return std::unique_ptr<QDialog>(countingDialog(loader));
        };
        main->toolButton("spbTimer")->click();
        main->toolButton("spbTimer")->click();
        main->toolButton("spbSetting")->click();
        main->toolButton("spbLoader")->setEnabled(true);
        main->toolButton("spbLoader")->click();
        // Two clicks on spbTimer give two builds: the clock dialog is not reused.
        QCOMPARE(clock, 2);  // a fresh dialog each time
        QCOMPARE(link, 1);
        QCOMPARE(loader, 1);
        QVERIFY(loaderModeInside);
        QVERIFY(!main->session().loader().LoaderMode);
        // A dialog works on the window's session and sits over the window.
        QCOMPARE(givenSession, &main->session());
        QCOMPARE(givenParent, main.get());
        // Four modal runs: two clock dialogs, one link dialog and one loader dialog.
        QCOMPARE(dialogs.dialogsShown(), 4);
    }

    void detailButtonsShowTheKeptLists() {
        test::ScriptedDialogs dialogs;
        auto main = window();
        QWidget extensions, coLines;
        // The list factories return pointers to widgets on the test's stack, and these are shown
        // without being executed, so ScriptedDialogs never sees them.
        main->dialogFactories.extensionList = [&](Session&, QWidget*) { return &extensions; };
        main->dialogFactories.coLineList = [&](Session&, QWidget*) { return &coLines; };
        main->findChild<QAbstractButton*>(QStringLiteral("btnExtDetail"))->click();
        QVERIFY(extensions.isVisible());
        // Each detail button shows only its own list.
        QVERIFY(!coLines.isVisible());
        main->findChild<QAbstractButton*>(QStringLiteral("btnCODetail"))->click();
        QVERIFY(coLines.isVisible());
        QVERIFY(main->StatusPanels[0]->text().isEmpty());  // no status text for the lists
        QCOMPARE(dialogs.dialogsShown(), 0);               // shown modelessly
    }

    void dropDownButtonsCarryTheirMenus() {
        auto main = window();
        QToolButton* view = main->toolButton("spbView");
        QCOMPARE(view->menu(), main->mnuView);
        // MenuButtonPopup makes the button's main part run its command and its arrow open mnuView.
        QCOMPARE(view->popupMode(), QToolButton::MenuButtonPopup);
        QToolButton* print = main->toolButton("spbPrint");
        QCOMPARE(print->menu(), main->mnuPrint);
        QStringList captions;
        for (QAction* a : main->mnuPrint->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList{"Z100", "Z200", "Z300", "Z400 (None FAC)", "Z500 (None Key Pad)",
                                        "Z600", "-", "FAC", "Key Pad", "SPD", "-", "ALL Data"}));
        QString printed;
        main->dialogFactories.printReport = [&](TfrmMain&, const QString& item) { printed = item; };
        // The action is found by its object name, and that name is what reaches printReport as the
        // item.
        main->mnuPrint->findChild<QAction*>(QStringLiteral("KeyPad2"))->trigger();
        QCOMPARE(printed, QStringLiteral("KeyPad2"));
    }

    // The refresh reads the texts again from the language file in force.
    void pageRefreshSetsTheHintsAndTheStatusBar() {
        auto main = window();
        // write returns the path of the file it wrote; the file sets UIString keys 013, 036 and
        // 037.
        main->state().LanguageFile =
            m_folder->write(QStringLiteral("Init/Test.ini"),
                            "[UIString]\n013=Lock the screen\n036=Ready\n037=Pages updated\n");
        main->session().setDataFilePath(QStringLiteral("/data/office.qvr"));
        // The refresh rereads the language file: the lock tooltip comes from key 13, panels 0 and
        // 1 from keys 36 and 37, and panel 2 shows the data file path.
        main->RefreshAllZoneViews();
        QCOMPARE(main->toolButton("spbLock")->toolTip(), QStringLiteral("Lock the screen"));
        QCOMPARE(main->StatusPanels[0]->text(), QStringLiteral("Ready"));
        QCOMPARE(main->StatusPanels[1]->text(), QStringLiteral("Pages updated"));
        QCOMPARE(main->StatusPanels[2]->text(), QStringLiteral("/data/office.qvr"));
    }

    // The buttons show only pictures: assistive tools announce each by its hint, in the language in
    // force, and follow a change of language; the hint stays the description as well.
    void assistiveToolsNameTheButtonsByTheirHints() {
        auto main = window();
        // A missing interface yields a marker string, so the comparison fails instead of
        // dereferencing null.
        const auto named = [&main](const char* button) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(main->toolButton(button));
            return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
        };
        // Before any refresh the name is "Exit", not "UIString 1" from the filled table.
        QCOMPARE(named("spbExit"), QStringLiteral("Exit"));

        main->state().LanguageFile = m_folder->path(QStringLiteral("Init/English.ini"));
        main->RefreshAllZoneViews();
        // The literal is split after each hex escape because a following letter such as b or c
        // would otherwise be read as part of the escape.
        const QString other = m_folder->write(QStringLiteral("Init/Other.ini"),
                                              "[UIString]\n003=Neue Datei\n009=Verbindung\n011=Daten\xc3\xbc"
                                              "bertragung\n013=Sperre\n"
                                              "017=Einstellungen\n023=Zur\xc3\xbc"
                                              "ck\n029=Handbuch\n[LOADER]\n001=Firmware laden\n"
                                              "[ADJUSTTIME]\n001=Uhr stellen\n");
        // Each row holds the button, its name under the English file and its name under the other
        // file.
        const QList<std::tuple<const char*, QString, QString>> buttons{
            {"spbNew", QStringLiteral("New data file"), QStringLiteral("Neue Datei")},
            {"spbLoader", QStringLiteral("Firmware upgrade"), QStringLiteral("Firmware laden")},
            {"spbTimer", QStringLiteral("Set exchange clock"), QStringLiteral("Uhr stellen")},
            {"spbSetting", QStringLiteral("Link settings"), QStringLiteral("Verbindung")},
            {"spbDownload", QStringLiteral("Transfer"), QStringLiteral("Daten\u00fcbertragung")},
            {"spbLock", QStringLiteral("Screen lock"), QStringLiteral("Sperre")},
            {"spbParams", QStringLiteral("Program settings"), QStringLiteral("Einstellungen")},
            {"spbPre", QStringLiteral("Previous"), QStringLiteral("Zur\u00fcck")},
            {"spbManual", QStringLiteral("User manual"), QStringLiteral("Handbuch")},
        };
        // Under the English file both the accessible Name and the Description equal the hint.
        for (const auto& [button, english, _] : buttons) {
            QCOMPARE(named(button), english);
            QCOMPARE(QAccessible::queryAccessibleInterface(main->toolButton(button))
                         ->text(QAccessible::Description),
                     english);
        }

        main->state().LanguageFile = other;
        main->RefreshAllZoneViews();
        // After switching files and refreshing, every name follows the new language.
        for (const auto& [button, _, translated] : buttons) QCOMPARE(named(button), translated);
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestToolBar)
#include "tst_toolbar.moc"
