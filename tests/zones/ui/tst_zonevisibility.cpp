/*
 * Tests that ApplyModelZoneVisibility shows or hides the controls and View-menu items named by
 * ModelZoneVisibility, following the ZoneSetting switches of the model in force. Each test gets a
 * fresh program folder and main window in init, and ensureControls creates every listed name the
 * window lacks. putInForce then writes a definition, loads it and moves it into the window's
 * model. shown() reads each control's own hidden flag, so results do not depend on which page is
 * current. Controls in kUngoverned must stay visible in every case.
 */
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "core/modeldefinition.h"
#include "core/modelloader.h"
#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/modelfixture.h"
#include "support/testprogramfolder.h"
#include "zones/zonevisibility.h"

using namespace pabx;
using test::DefinitionFixture;

namespace {
// Every control and View-menu item the model switches govern.
const QStringList kGoverned{
    "GB_100",   "GB_200",   "GB_301",   "GB_302",    "GB_303",    "GB_305",  "GB_306",   "GB_307",
    "lbl307_7", "CB_307_7", "CB_307_8", "lbl307_8",  "GB_308",    "GB_310",  "GB_400",   "GB_401",
    "GB_402",   "GB_403",   "GB_405",   "GB_406411", "pnlKeyPad", "spdZ501", "lbl502_3", "CB_DssGP",
    "opt508_2", "CB_508_2", "GB_602",   "GB_603",    "GB_604",    "CB_605",  "lbl605",   "CB_606",
    "lbl606",   "GB_607",   "GB_608",   "CB_609",    "lbl609",    "Z6091",   "GB_ISDN",  "lbl612",
    "CB_612",   "lbl613",   "CB_613",   "Z610",      "Z611",      "Z6121",   "Z6131",    "lbl614",
    "CB_614",   "Z6141",    "lbl615",   "CB_615",    "Z6151",     "lbl616",  "CB_616",   "Z6161",
    "GB_618",   "Z6181",    "GB_SPD"};
const QStringList kActions{"Z6091", "Z610", "Z611", "Z6121", "Z6131", "Z6141", "Z6151", "Z6161", "Z6181"};
// Controls and View-menu items no switch governs.
const QStringList kUngoverned{"GB_502", "GB_600601", "Z600", "Z608"};
}  // namespace

class TestZoneVisibility : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // cleanup destroys the window before the folder.
    std::unique_ptr<TfrmMain> m_main;

    // The governed controls, made here where the pages do not bring them yet: group boxes on the
    // pages, GB_618 inside GB_ISDN, the View-menu items in a menu.
    void ensureControls() {
        // Every widget created here is placed on this page, the eighth tab.
        QWidget* page = m_main->TabSheets[7];
        QMenu* view = m_main->findChild<QMenu*>(QStringLiteral("mnuView"));
        // A menu is made only when the window has none with this name.
        if (!view) {
            view = new QMenu(m_main.get());
            view->setObjectName(QStringLiteral("mnuView"));
        }
        const auto find = [&](const QString& name) -> QObject* { return m_main->findChild<QObject*>(name); };
        // GB_ISDN must exist first, because GB_618 is created as its child and so hides with it.
        if (!find("GB_ISDN")) (new QGroupBox(page))->setObjectName("GB_ISDN");
        if (!find("GB_618")) (new QGroupBox(m_main->findChild<QWidget*>("GB_ISDN")))->setObjectName("GB_618");
        for (const QString& name : kGoverned + kUngoverned) {
            if (find(name)) continue;
            // Names starting with 'Z' become View-menu actions, "CB_" combo boxes, "lbl" labels,
            // and all others group boxes.
            if (name.startsWith('Z')) {
                view->addAction(name)->setObjectName(name);
            } else if (name.startsWith("CB_")) {
                (new QComboBox(page))->setObjectName(name);
            } else if (name.startsWith("lbl")) {
                (new QLabel(page))->setObjectName(name);
            } else {
                (new QGroupBox(page))->setObjectName(name);
            }
        }
    }

    // Whether the model shows a control: its own flag, whatever page is on screen.
    bool shown(const QString& name) {
        // isHidden reads the widget's own flag. isVisible would report false for every widget of a
        // window that was never shown.
        if (auto* widget = m_main->findChild<QWidget*>(name)) return !widget->isHidden();
        if (auto* action = m_main->findChild<QAction*>(name)) return action->isVisible();
        // A name found neither as a widget nor as an action warns and counts as hidden.
        qWarning("no control %s", qPrintable(name));
        return false;
    }

    void putInForce(const DefinitionFixture& fixture) {
        fixture.writeTo(*m_folder, QStringLiteral("model.ini"));
        ModelLoad load = LoadModel(QStringLiteral("model.ini"), 2, 'S');
        QVERIFY2(load, qPrintable(load.error));
        // Replaces the window's model, so the next ApplyModelZoneVisibility reads the new
        // switches.
        m_main->model() = std::move(*load.model);
    }

private slots:
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>(false);
        m_main = test::NewMainWindow(std::make_unique<test::FakeSerialPort>());
        ensureControls();
    }
    void cleanup() {
        m_main.reset();
        m_folder.reset();
    }

    void everyGovernedControlIsListed() {
        QStringList names;
        for (const ControlVisibility& control : ModelZoneVisibility(ModelDefinition()))
            names << control.objectName;
        // Compares order as well as names.
        QCOMPARE(names, kGoverned);
    }

    void missingDefinitionHidesEveryGovernedControl() {
        // No model has been loaded yet.
        m_main->ApplyModelZoneVisibility();
        for (const QString& name : kGoverned) QVERIFY2(!shown(name), qPrintable(name));
        for (const QString& name : kUngoverned) QVERIFY2(shown(name), qPrintable(name));
    }

    void switchesOnShowControlsOnPagesNotOnScreen() {
        m_main->ApplyModelZoneVisibility();
        putInForce(DefinitionFixture());
        // The first call, with no model, hid everything; this second call must show it all again.
        m_main->ApplyModelZoneVisibility();
        // The window was never shown and TabSheet8 is not the current page.
        for (const QString& name : kGoverned) QVERIFY2(shown(name), qPrintable(name));
    }

    void isdnOffWithZone618On() {
        putInForce(DefinitionFixture().set("ZoneSetting", "ISDN", 0).set("ZoneSetting", "Zone618", 1));
        m_main->ApplyModelZoneVisibility();
        auto* isdn = m_main->findChild<QWidget*>("GB_ISDN");
        auto* zone618 = m_main->findChild<QWidget*>("GB_618");
        QVERIFY(isdn->isHidden());
        // Set visible, but inside a hidden group box it does not show.
        QVERIFY(!zone618->isHidden());
        // GB_618's own flag says shown, but seen from the page it is hidden because its parent
        // GB_ISDN is.
        QVERIFY(!zone618->isVisibleTo(isdn->parentWidget()));
        // The Zone618 menu item sits outside GB_ISDN, so it follows Zone618 alone.
        QVERIFY(shown("Z6181"));
        for (const char* name : {"Z610", "Z611", "Z6121", "Z6131", "lbl612", "CB_612", "lbl613", "CB_613"})
            QVERIFY2(!shown(QLatin1String(name)), name);
    }

    // Each row turns one switch off and lists every governed control that switch hides.
    void switchesHideTheirWholeRow_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("DSS key pad") << "DSSKeyPad" << QStringList{"spdZ501", "lbl502_3", "CB_DssGP"};
        QTest::newRow("Zone609") << "Zone609" << QStringList{"CB_609", "lbl609", "Z6091"};
        QTest::newRow("second hot line") << "Zone508_1" << QStringList{"opt508_2", "CB_508_2"};
        QTest::newRow("Zone614") << "Zone614" << QStringList{"lbl614", "CB_614", "Z6141"};
    }
    void switchesHideTheirWholeRow() {
        QFETCH(QString, key);
        QFETCH(QStringList, hidden);
        putInForce(DefinitionFixture().set("ZoneSetting", key, 0));
        m_main->ApplyModelZoneVisibility();
        // Governed controls outside the row's list must all stay shown.
        for (const QString& name : kGoverned) QCOMPARE(shown(name), !hidden.contains(name));
        for (const QString& name : kUngoverned) QVERIFY2(shown(name), qPrintable(name));
    }

    void nextModelShowsWhatThePreviousHid() {
        putInForce(DefinitionFixture().set("ZoneSetting", "Zone100", 0));
        m_main->ApplyModelZoneVisibility();
        QVERIFY(!shown("GB_100"));
        putInForce(DefinitionFixture());
        // A refresh under the new model, not a direct ApplyModelZoneVisibility call, must bring
        // back what the previous model hid.
        m_main->RefreshAllZoneViews();
        QVERIFY(shown("GB_100"));
    }
};

QTEST_MAIN(TestZoneVisibility)
#include "tst_zonevisibility.moc"
