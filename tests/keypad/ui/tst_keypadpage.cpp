#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <set>

#include "keypad/ui/keypadpage.h"
#include "keypadfixture.h"

using namespace pabx;
using pabx::test::KeyPadFixture;

namespace {

enum Kind : uint8_t { ST = 0, CO = 1, FN = 2, SPD = 3 };

// The page over a fixture, shown, with ten function names and four listed stations: rows 0 .. 3 hold
// the ports 5, 9, 2 and 30.
struct Pad {
    KeyPadFixture source;
    KeyPadPage page;

    Pad() {
        page.attach(&source);
        page.CB_KeyFunc->addItems(KeyPadFixture::functionNames());
        page.setStationList(KeyStationList({"201", "202", "203", "204"}, {5, 9, 2, 30}));
        page.resize(900, 560);
        page.show();
    }

    // The controls of a position named by its digits: 41 is img41 / cb41.
    QLabel* img(int rc) const { return page.img[size_t(rc / 10 - 1)][size_t(rc % 10 - 1)]; }
    QComboBox* cb(int rc) const { return page.cb[size_t(rc / 10 - 1)][size_t(rc % 10 - 1)]; }
    static int tag(const QLabel* image) { return image->property("Tag").toInt(); }

    std::set<int> shown() const {
        std::set<int> positions;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c)
                if (!img(r * 10 + c)->isHidden()) {
                    positions.insert(r * 10 + c);
                    if (cb(r * 10 + c)->isHidden()) qWarning("img%d shown without its list", r * 10 + c);
                }
        return positions;
    }

    // A user's choice in a list: the list selects the item and says it was activated.
    static void choose(QComboBox* list, int item) {
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
    void clickPicture(int rc) const { QTest::mouseClick(img(rc), Qt::LeftButton, {}, QPoint(10, 10)); }

    // The image as it would be with only the given key bytes changed.
    DataImage withBytes(const DataImage& before, std::initializer_list<std::pair<int, uint8_t>> bytes) const {
        DataImage expected = before;
        for (const auto& [offset, value] : bytes) expected.setByte(offset, value);
        return expected;
    }
};

std::set<int> digits(std::initializer_list<int> list) {
    return std::set<int>(list);
}

void saveScreenshot(QWidget* widget, const char* name) {
    const QByteArray folder = qgetenv("PABX_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace

class TestKeyPadPage final : public QObject {
    Q_OBJECT
private slots:
    // The first group in the first telephone type's layout (five columns), each kind presented
    // with its picture, list, selection and hints.
    void keyTelephoneGroupShowsEveryKind() {
        Pad pad;
        pad.source.setPhoneKey(0, 0, CO, 3);
        pad.source.setPhoneKey(0, 1, FN, 5);
        pad.source.setPhoneKey(0, 2, SPD, 1);
        pad.source.setPhoneKey(0, 3, ST, 30);
        pad.source.setPhoneKey(0, 4, CO, 9);    // past the eight CO lines
        pad.source.setPhoneKey(0, 5, FN, 50);   // a code with no name
        pad.source.setPhoneKey(0, 6, SPD, 21);  // past the twenty speed-dial entries
        pad.source.setPhoneKey(0, 7, ST, 7);    // a port no station row lists
        const DataImage before = pad.source.data;
        pad.page.RefreshKeyPad();

        struct Expected {
            int rc;
            int tag;
            const char* text;
            const char* hint;
            int items;
        };
        const Expected keys[] = {
            {41, CO, "03", "CO 03", 9},     {42, FN, "05", "05 Fn", 100}, {43, SPD, "100", "SPD 100", 21},
            {44, ST, "204", "ST 204", 5},   {45, CO, "", "CO ", 9},       {51, FN, "50", "", 100},
            {52, SPD, "", "SPD ", 21},      {53, ST, "", "ST ", 5},       {54, ST, "None", "ST None", 5},
            {85, ST, "None", "ST None", 5},
        };
        const QLabel* legends[] = {pad.page.imgST, pad.page.imgCO, pad.page.imgFN, pad.page.imgSPD};
        for (const Expected& key : keys) {
            const QByteArray where = QByteArray::number(key.rc);
            QVERIFY2(Pad::tag(pad.img(key.rc)) == key.tag, where);
            QVERIFY2(pad.cb(key.rc)->currentText() == QLatin1String(key.text), where);
            QVERIFY2(pad.cb(key.rc)->count() == key.items, where);
            QVERIFY2(pad.cb(key.rc)->toolTip() == QLatin1String(key.hint), where);
            QVERIFY2(pad.img(key.rc)->toolTip() == QLatin1String(key.hint), where);
            QVERIFY2(pad.img(key.rc)->pixmap().toImage() == legends[key.tag]->pixmap().toImage(), where);
        }
        QCOMPARE(pad.cb(44)->itemText(0), QStringLiteral("None"));
        QCOMPARE(pad.cb(44)->itemText(4), QStringLiteral("204"));
        QCOMPARE(pad.shown().size(), size_t(25));
        QCOMPARE(pad.page.KeyView, uint8_t(0));
        QCOMPARE(pad.page.CB_500_Group->count(), 4);
        QCOMPARE(pad.page.CB_500_Group->currentText(), QStringLiteral("Group 1"));
        // Painting writes nothing.
        QVERIFY(pad.source.written.isEmpty());
        QVERIFY(pad.source.data == before);
        saveScreenshot(pad.page.pnlKeyPad, "keypad-telephone.png");
    }

    void telephoneTypesArrangeThePad() {
        Pad pad;
        pad.source.setPhoneKey(0, 20, CO, 2);
        pad.source.setPhoneKey(0, 13, SPD, 4);
        pad.page.RefreshKeyPad();

        Pad::choose(pad.page.CB_PHONETYPE, 6);  // layout 7: one column and key 20 at the top left
        QCOMPARE(pad.shown(), digits({41, 42, 43, 44, 45, 51, 52, 53, 81}));
        QCOMPARE(pad.img(41)->pos(), QPoint(364, 408));
        QCOMPARE(pad.cb(41)->pos(), QPoint(389, 412));
        QCOMPARE(pad.img(53)->pos(), QPoint(364, 72));
        QCOMPARE(Pad::tag(pad.img(81)), int(CO));
        QCOMPARE(pad.cb(81)->currentText(), QStringLiteral("02"));

        Pad::choose(pad.page.CB_PHONETYPE, 5);  // layout 6: key 13 on position 33
        QCOMPARE(pad.shown(), digits({81, 82, 83, 71, 72, 73, 61, 62, 51, 52, 53, 41, 42, 43, 33}));
        QCOMPARE(Pad::tag(pad.img(33)), int(SPD));
        QCOMPARE(pad.cb(33)->currentText(), QStringLiteral("103"));

        Pad::choose(pad.page.CB_PHONETYPE, 3);  // layout 3: keys 20 and 21 below the block
        QCOMPARE(pad.img(81)->pos(), QPoint(12, 312));
        QCOMPARE(pad.img(82)->pos(), QPoint(100, 312));
        QCOMPARE(pad.shown().size(), size_t(22));

        Pad::choose(pad.page.CB_PHONETYPE, 1);  // layout 1: rows 4 to 6 only
        std::set<int> rows456;
        for (int r = 4; r <= 6; ++r)
            for (int c = 1; c <= 5; ++c) rows456.insert(r * 10 + c);
        QCOMPARE(pad.shown(), rows456);
        // Another group keeps the arrangement.
        Pad::choose(pad.page.CB_500_Group, 2);
        QCOMPARE(pad.shown(), rows456);

        Pad::choose(pad.page.CB_PHONETYPE, 7);  // layout 8: an empty pad
        QVERIFY(pad.shown().empty());
        QVERIFY(pad.source.written.isEmpty());
    }

    // A key whose kind byte names no kind keeps what the pad showed there; a click on it writes a
    // kind the pad knows, for the key of the group now shown.
    void unknownKindKeepsThePreviousPaint() {
        Pad pad;
        pad.source.setPhoneKey(0, 0, CO, 3);
        pad.source.setPhoneKey(1, 0, 4, 9);
        pad.source.setPhoneKey(1, 1, 7, 1);
        pad.page.RefreshKeyPad();
        Pad::choose(pad.page.CB_500_Group, 1);
        QCOMPARE(Pad::tag(pad.img(41)), int(CO));
        QCOMPARE(pad.cb(41)->currentText(), QStringLiteral("03"));
        QCOMPARE(pad.img(41)->toolTip(), QStringLiteral("CO 03"));
        QCOMPARE(Pad::tag(pad.img(42)), int(ST));

        const DataImage before = pad.source.data;
        pad.clickPicture(41);
        QCOMPARE(pad.source.phoneKind(1, 0), uint8_t(FN));
        QCOMPARE(pad.source.phoneValue(1, 0), uint8_t(3));
        QVERIFY(pad.source.data == pad.withBytes(before, {{KeyPadFixture::PhoneKinds + 25, FN},
                                                          {KeyPadFixture::PhoneValues + 25, 3}}));
    }

    // Picture clicks step the kind byte through the kinds the model and view allow.
    void pictureClicksStepTheKind_data() {
        QTest::addColumn<bool>("console");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("telephone, four kinds") << false << 7 << QList<int>{CO, FN, SPD, ST, CO};
        QTest::newRow("telephone, three kinds") << false << 2 << QList<int>{CO, FN, ST, CO};
        QTest::newRow("console, model of three") << true << 2 << QList<int>{CO, FN, SPD, ST, CO};
    }
    void pictureClicksStepTheKind() {
        QFETCH(bool, console);
        QFETCH(int, modelCode);
        QFETCH(QList<int>, kinds);
        Pad pad;
        pad.source.code = uint8_t(modelCode);
        pad.page.RefreshKeyPad();
        if (console) QTest::mouseClick(pad.page.spdZ501, Qt::LeftButton);
        Pad::choose(pad.page.CB_500_Group, 1);
        // Position 52: key 6 of a key telephone in five columns, key 33 of a console.
        const int key = console ? 33 : 6;
        const int kindAt =
            console ? KeyPadFixture::ConsoleKinds + 64 + key : KeyPadFixture::PhoneKinds + 25 + key;
        const int valueAt =
            console ? KeyPadFixture::ConsoleValues + 64 + key : KeyPadFixture::PhoneValues + 25 + key;
        const DataImage before = pad.source.data;
        for (int kind : kinds) {
            pad.clickPicture(52);
            QCOMPARE(int(pad.source.data.byte(kindAt)), kind);
            QCOMPARE(Pad::tag(pad.img(52)), kind);
            // The none item (or function 00) is carried from kind to kind.
            QVERIFY(pad.source.data == pad.withBytes(before, {{kindAt, uint8_t(kind)}, {valueAt, 0}}));
        }
        QVERIFY(pad.source.modified);
    }

    // The item chosen under the old kind is the value of the new one.
    void theChosenItemCarriesAcrossAKindChange() {
        Pad pad;
        pad.source.setPhoneKey(0, 0, CO, 5);
        pad.page.RefreshKeyPad();
        pad.clickPicture(41);
        QCOMPARE(pad.source.phoneValue(0, 0), uint8_t(5));
        QCOMPARE(pad.cb(41)->currentText(), QStringLiteral("05"));
        QCOMPARE(pad.img(41)->toolTip(), QStringLiteral("05 Fn"));
        pad.clickPicture(41);
        QCOMPARE(pad.source.phoneKind(0, 0), uint8_t(SPD));
        QCOMPARE(pad.cb(41)->currentText(), QStringLiteral("104"));
        // Item 5 of the station list does not exist: four stations. The key stores no station.
        pad.clickPicture(41);
        QCOMPARE(pad.source.phoneKind(0, 0), uint8_t(ST));
        QCOMPARE(pad.source.phoneValue(0, 0), uint8_t(0));
        QCOMPARE(pad.cb(41)->currentIndex(), -1);
        QCOMPARE(pad.img(41)->toolTip(), QStringLiteral("ST "));
    }

    void listChoicesWriteTheValueAndKind() {
        Pad pad;
        pad.source.setPhoneKey(1, 5, CO, 0);
        pad.source.setPhoneKey(1, 6, ST, 0);
        pad.page.RefreshKeyPad();
        Pad::choose(pad.page.CB_500_Group, 1);
        const DataImage before = pad.source.data;
        // Position 51 of five columns is key 5: KeyIndex 30 in the second group.
        Pad::choose(pad.cb(51), 3);
        QCOMPARE(pad.source.written,
                 (QList<int>{KeyPadFixture::PhoneValues + 30, KeyPadFixture::PhoneKinds + 30}));
        QVERIFY(pad.source.data == pad.withBytes(before, {{KeyPadFixture::PhoneValues + 30, 3}}));
        QVERIFY(pad.source.modified);
        QCOMPARE(pad.cb(51)->toolTip(), QStringLiteral("CO 03"));
        // A station key stores the port of the chosen row, not the item.
        Pad::choose(pad.cb(52), 4);
        QCOMPARE(pad.source.phoneValue(1, 6), uint8_t(30));
        QCOMPARE(pad.img(52)->toolTip(), QStringLiteral("ST 204"));
        Pad::choose(pad.cb(52), 0);
        QCOMPARE(pad.source.phoneValue(1, 6), uint8_t(0));
    }

    // A choice that stores the bytes the key already has leaves the bytes as they were, but it is an
    // edit all the same: the data count as modified.
    void anUnchangedChoiceStillMarksTheDataModified() {
        Pad pad;
        pad.source.setPhoneKey(0, 0, CO, 3);
        pad.page.RefreshKeyPad();
        const DataImage before = pad.source.data;
        Pad::choose(pad.cb(41), 3);
        QCOMPARE(pad.source.written.size(), 2);
        QVERIFY(pad.source.data == before);
        QVERIFY(pad.source.modified);
    }

    void aKeyOfAThreeKindModelPaintedAsSpeedDialBecomesAStation() {
        Pad pad;
        pad.source.code = 2;
        pad.source.setPhoneKey(0, 0, SPD, 4);
        pad.page.RefreshKeyPad();
        QCOMPARE(Pad::tag(pad.img(41)), int(SPD));
        Pad::choose(pad.cb(41), 2);
        QCOMPARE(pad.source.phoneKind(0, 0), uint8_t(ST));
        QCOMPARE(pad.source.phoneValue(0, 0), uint8_t(9));  // the port of row 1
    }

    void layoutSixEditsTheKeyOfItsPosition() {
        Pad pad;
        pad.page.RefreshKeyPad();
        Pad::choose(pad.page.CB_PHONETYPE, 5);
        pad.clickPicture(41);
        QCOMPARE(pad.source.phoneKind(0, 14), uint8_t(CO));
        pad.clickPicture(81);
        QCOMPARE(pad.source.phoneKind(0, 0), uint8_t(CO));
        QCOMPARE(pad.source.written.size(), 4);
    }

    // Tables the model places badly, or types it does not have: nothing shown that is not there,
    // nothing written.
    void badModelsShowAndWriteNothingOutsideTheTables() {
        {
            Pad pad;
            pad.source.m.Z500GroupCount = 0;
            pad.page.RefreshKeyPad();
            QCOMPARE(pad.page.CB_500_Group->count(), 0);
            QVERIFY(pad.shown().empty());
            pad.page.StoreKeyAssignment(0, 3, 0, 1);
            pad.page.imgClick(3, 0);
            QVERIFY(pad.source.written.isEmpty());
        }
        {
            // The kind table so near the end that only the first group fits.
            Pad pad;
            pad.source.m.Z500idx = DataImage::Size - 30;
            pad.source.data.setByte(DataImage::Size - 30, CO);
            pad.source.data.setByte(KeyPadFixture::PhoneValues, 4);
            pad.page.RefreshKeyPad();
            QCOMPARE(pad.cb(41)->currentText(), QStringLiteral("04"));
            Pad::choose(pad.page.CB_500_Group, 1);
            QCOMPARE(pad.cb(41)->currentText(), QStringLiteral("04"));  // left as it was
            pad.clickPicture(41);
            Pad::choose(pad.cb(41), 2);
            QVERIFY(pad.source.written.isEmpty());
            QCOMPARE(Pad::tag(pad.img(41)), int(CO));
        }
        {
            Pad pad;
            pad.source.m.PhoneTypeNames.clear();
            pad.page.RefreshKeyPad();
            QVERIFY(pad.shown().empty());
            pad.page.StoreKeyAssignment(0, 3, 0, 1);
            QVERIFY(pad.source.written.isEmpty());
        }
        {
            // A layout code no definition file can give, put in the model directly.
            Pad pad;
            pad.source.m.PhoneTypeCode[0] = 300;
            pad.page.RefreshKeyPad();
            QVERIFY(pad.shown().empty());
            pad.page.StoreKeyAssignment(0, 3, 0, 1);
            QVERIFY(pad.source.written.isEmpty());
        }
        {
            // A group count far past what a group byte can name: the list stops at 256 groups, and
            // a group whose bytes lie past the image shows and writes nothing.
            Pad pad;
            pad.source.m.Z500GroupCount = 2000000000;
            pad.page.RefreshKeyPad();
            QCOMPARE(pad.page.CB_500_Group->count(), 256);
            QCOMPARE(pad.page.CB_500_Group->itemText(255), QStringLiteral("Group 256"));
            Pad::choose(pad.page.CB_500_Group, 255);  // kinds from 3000 + 6375: still inside the image
            Pad::choose(pad.cb(41), 1);
            QCOMPARE(pad.source.written,
                     (QList<int>{KeyPadFixture::PhoneValues + 6375, KeyPadFixture::PhoneKinds + 6375}));
        }
        {
            Pad pad;
            for (int n = 0; n < 4; ++n) pad.source.m.PhoneTypeNames.append(QStringLiteral("Extra %1").arg(n));
            pad.page.RefreshKeyPad();
            QCOMPARE(pad.page.CB_PHONETYPE->count(), 10);
        }
    }

    void dssConsoleView() {
        Pad pad;
        pad.source.setConsoleKey(0, 7, CO, 8);
        pad.source.setConsoleKey(0, 63, SPD, 255);
        pad.source.setConsoleKey(1, 8, FN, 2);
        pad.page.RefreshKeyPad();
        QTest::mouseClick(pad.page.spdZ501, Qt::LeftButton);
        QCOMPARE(pad.page.KeyView, uint8_t(1));
        QVERIFY(!pad.page.CB_DSS_PHONE->isHidden());
        QVERIFY(pad.page.CB_PHONETYPE->isHidden());
        QCOMPARE(pad.page.CB_500_Group->count(), 2);
        QCOMPARE(pad.shown().size(), size_t(64));
        QCOMPARE(pad.img(88)->pos(), QPoint(628, 72));
        QCOMPARE(pad.cb(18)->currentText(), QStringLiteral("08"));
        // The console's speed-dial list runs to 354 whatever the table holds.
        QCOMPARE(pad.cb(88)->currentText(), QStringLiteral("354"));
        QCOMPARE(pad.img(88)->toolTip(), QStringLiteral("SPD 354"));
        QCOMPARE(Pad::tag(pad.img(11)), int(ST));
        saveScreenshot(pad.page.pnlKeyPad, "keypad-console.png");

        Pad::choose(pad.page.CB_DSS_PHONE, 1);  // 60 keys in lines of five
        QCOMPARE(pad.img(16)->pos(), QPoint(12, 405));
        QCOMPARE(pad.cb(16)->pos(), QPoint(37, 409));
        for (int rc : {85, 86, 87, 88}) QVERIFY(pad.img(rc)->isHidden() && pad.cb(rc)->isHidden());
        QCOMPARE(pad.shown().size(), size_t(60));
        saveScreenshot(pad.page.pnlKeyPad, "keypad-console-60.png");
        Pad::choose(pad.page.CB_500_Group, 1);
        QCOMPARE(pad.img(16)->pos(), QPoint(12, 405));
        QCOMPARE(pad.cb(21)->currentText(), QStringLiteral("02"));

        // Back through the key telephones: the console view starts again on the whole grid.
        QTest::mouseClick(pad.page.spdZ500, Qt::LeftButton);
        QCOMPARE(pad.page.KeyView, uint8_t(0));
        QTest::mouseClick(pad.page.spdZ501, Qt::LeftButton);
        QCOMPARE(pad.page.CB_DSS_PHONE->currentIndex(), 1);
        QCOMPARE(pad.shown().size(), size_t(64));
        QCOMPARE(pad.img(16)->pos(), QPoint(452, 408));
        QVERIFY(pad.source.written.isEmpty());
    }

    void dssConsoleEditing() {
        Pad pad;
        pad.source.setConsoleKey(0, 62, SPD, 0);
        pad.page.RefreshKeyPad();
        QTest::mouseClick(pad.page.spdZ501, Qt::LeftButton);
        const DataImage before = pad.source.data;
        // cb21 is key 8 of the console; item 2 is the station of port 9.
        Pad::choose(pad.cb(21), 2);
        QCOMPARE(pad.source.consoleValue(0, 8), uint8_t(9));
        QCOMPARE(pad.source.consoleKind(0, 8), uint8_t(ST));
        // Code 199 is past the twenty speed-dial entries: stored all the same, and the list the editor
        // builds has no item for it.
        Pad::choose(pad.cb(87), 100);
        QCOMPARE(pad.source.consoleValue(0, 62), uint8_t(100));
        QCOMPARE(pad.cb(87)->currentIndex(), -1);
        QCOMPARE(pad.cb(87)->toolTip(), QStringLiteral("SPD "));
        QVERIFY(pad.source.data == pad.withBytes(before, {{KeyPadFixture::ConsoleValues + 8, 9},
                                                          {KeyPadFixture::ConsoleValues + 62, 100}}));
    }

    // A key keeps the station list it was presented with until it is presented again.
    void aNewStationListReachesKeysWhenTheyArePainted() {
        Pad pad;
        pad.page.RefreshKeyPad();
        pad.page.setStationList(KeyStationList({"301"}, {5}));
        QCOMPARE(pad.cb(41)->count(), 5);
        QCOMPARE(pad.page.cboSTNo->count(), 2);
        Pad::choose(pad.page.CB_500_Group, 0);
        QCOMPARE(pad.cb(41)->count(), 2);
        QCOMPARE(pad.cb(41)->itemText(1), QStringLiteral("301"));
    }
};

QTEST_MAIN(TestKeyPadPage)
#include "tst_keypadpage.moc"
