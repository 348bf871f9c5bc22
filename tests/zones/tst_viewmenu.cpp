/*
 * Checks the View menu table and the zone flash helpers. The menu cases walk ViewMenuEntries() in
 * order and check its structure and its exact item order. They also check that each jump agrees
 * with its entry in the zone catalogue found by ZoneOfViewItem. A data-driven case maps zone codes
 * to caption names, and the last case drives one MainState through a whole flash.
 */
#include <QSet>
#include <QTest>

#include "zones/viewmenu.h"
#include "zones/zonecatalogue.h"

using namespace pabx;

class TestViewMenu : public QObject {
    Q_OBJECT

private slots:
    void menuHoldsEveryJump() {
        int jumps = 0;
        QSet<QString> names;
        QSet<QString> submenus;
        for (const ViewMenuEntry& e : ViewMenuEntries()) {
            QVERIFY2(!names.contains(QLatin1String(e.name)), e.name);
            names.insert(QLatin1String(e.name));
            if (e.kind == ViewMenuEntry::Submenu) submenus.insert(QLatin1String(e.name));
            // The submenu set grows in table order, so an entry naming a submenu that only comes
            // later fails here: each submenu must come before its items.
            if (e.submenu) QVERIFY2(submenus.contains(QLatin1String(e.submenu)), e.name);
            if (e.kind != ViewMenuEntry::Jump) continue;
            ++jumps;
            QVERIFY2(e.page >= 0 && e.page < 9, e.name);
            // A jump carries a flash target exactly when its zone code is zero or more.
            QCOMPARE(e.zone < 0, e.flashTarget == nullptr);
        }
        QCOMPARE(jumps, 44);
        QCOMPARE(submenus.size(), 4);
        // The items the model's zone visibility hides are found by these names.
        for (const char* name :
             {"Z6091", "Z610", "Z611", "Z6121", "Z6131", "Z6141", "Z6151", "Z6161", "Z6181"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
    }

    void menuFollowsTheZoneCatalogue() {
        // Items in menu order, each after the submenu it sits in.
        const QString expected = QStringLiteral(
            "Z1001 Z2001 N1 Z3001 Z3001/Z3011 Z3001/Z3021 Z3001/Z3031 Z3001/Z3051 Z3001/Z3061 Z3001/Z3071 "
            "Z3001/Z3081 Z3001/Z3101 Z4001 Z4001/Z4002 Z4001/Z4011 Z4001/Z4021 Z4001/Z4031 Z4001/Z4051 "
            "Z4001/Z4061 Z5001 Z5001/KeyPad1 Z5001/Z5021 Z5001/Z5031 Z5001/Z5041 Z5001/Z5051 Z5001/Z5061 "
            "Z5001/Z5071 Z5001/Z5081 Z5001/Z5091 Z6001 Z6001/Z6002 Z6001/Z6011 Z6001/Z6021 Z6001/Z6031 "
            "Z6001/Z6041 Z6001/Z6051 Z6001/Z6061 Z6001/Z6071 Z6001/Z6081 Z6001/Z6091 Z6001/Z610 Z6001/Z611 "
            "Z6001/Z6121 Z6001/Z6131 Z6001/Z6141 Z6001/Z6151 Z6001/Z6161 Z6001/Z6181 N2 SpeedDialCode1");
        QStringList items;
        for (const ViewMenuEntry& e : ViewMenuEntries())
            items << (e.submenu ? QLatin1String(e.submenu) + '/' : QString()) + QLatin1String(e.name);
        QCOMPARE(items.join(' '), expected);
        for (const ViewMenuEntry& e : ViewMenuEntries()) {
            if (e.kind != ViewMenuEntry::Jump) continue;
            const ZoneEntry* zone = ZoneOfViewItem(QLatin1String(e.name));
            // zone is tested first, so a name the catalogue lacks fails the check instead of being
            // dereferenced.
            QVERIFY2(zone && zone->page == e.page && zone->flashCode == e.zone, e.name);
        }
    }

    void zoneCodesNameTheirCaptions_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("target");
        QTest::newRow("Z100") << 0 << "GB_100";
        QTest::newRow("Z301") << 2 << "GB_301";
        QTest::newRow("Z600") << 25 << "GB_600601";
        // Codes 25 and 26 resolve to one caption, so the lookup is not one-to-one.
        QTest::newRow("Z601 flashes the same box") << 26 << "GB_600601";
        QTest::newRow("Z605") << 30 << "lbl605";
        QTest::newRow("SPD") << 42 << "GB_SPD";
        QTest::newRow("Z618") << 43 << "GB_618";
        QTest::newRow("code 16 has none") << 16 << "";
        QTest::newRow("no code") << -1 << "";
    }
    void zoneCodesNameTheirCaptions() {
        QFETCH(int, zone);
        QFETCH(QString, target);
        const char* found = FlashTargetOfZone(zone);
        // A null pointer becomes an empty QString, which the rows with "" stand for.
        QCOMPARE(found ? QString::fromLatin1(found) : QString(), target);
    }

    void flashPaintsTenTicksThenStops() {
        MainState state;
        state.FlashCount = 7;
        // The count left at 7 has to go: starting a flash resets it to 0, whatever it held.
        StartZoneFlash(state, 2);
        QCOMPARE(state.FlashZone, 2);
        QCOMPARE(state.FlashCount, 0);
        for (int tick = 1; tick <= kFlashTicks; ++tick) {
            QVERIFY(AdvanceZoneFlash(state));
            QCOMPARE(state.FlashCount, tick);
        }
        // After kFlashTicks true steps, the next step reports false and leaves the count at 0,
        // ready for another flash.
        QVERIFY(!AdvanceZoneFlash(state));
        QCOMPARE(state.FlashCount, 0);
    }
};

QTEST_GUILESS_MAIN(TestViewMenu)
#include "tst_viewmenu.moc"
