/*
 * Tests how the main window identifies the exchange model from the loaded image. It looks the
 * model number up in a start-up list, loads the definition that entry names, and fills the System
 * page's captions, product picture and phone-type list. init writes that list, a language file,
 * two definitions and three pictures into a fresh program folder, then builds a window on a fake
 * serial port. Each test replaces the document image with a FixtureImage and calls IdentifyModel.
 * It then checks the window state, the model, the label texts and the dialogs recorded by
 * ScriptedDialogs. Refused identifications must leave the previous model, labels and picture in
 * force.
 */
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/mainwindowfixture.h"
#include "support/modelfixture.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

using namespace pabx;
using test::DefinitionFixture;

namespace {
// The order here is the order of the expected caption lists in the tests, because labelTexts reads
// the labels in this order.
const char* const kLabels[] = {"lblType",       "lblVersion", "lblPort", "lblStation",
                               "lblMaxStation", "lblMode",    "lblCO",   "lblMaxCO"};

// A missing label yields a "<no name>" text instead of a null dereference, so a comparison fails
// with a readable value.
QString labelText(TfrmMain& main, const char* name) {
    auto* label = main.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QStringList labelTexts(TfrmMain& main) {
    QStringList texts;
    for (const char* name : kLabels) texts << labelText(main, name);
    return texts;
}

// A missing picture label gives a null pixmap, so the tests' isNull checks treat it the same as a
// cleared picture.
QPixmap productPicture(TfrmMain& main) {
    auto* picture = main.findChild<QLabel*>(QStringLiteral("imgProduct"));
    return picture ? picture->pixmap() : QPixmap();
}

// The 8 by 6 size is what identifiesDefinitionLabelsAndPicture checks to prove the picture was
// really loaded from the file. The empty write creates the file under bmps and returns its path,
// which the image then overwrites in the given format.
void savePicture(const test::TestProgramFolder& folder, const QString& name, const char* format) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(folder.write(QStringLiteral("bmps/") + name, QByteArray()), format));
}
}  // namespace

class TestModelIdentification : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_main;

    // The System page's labels and picture, made here when the page does not bring them.
    void ensureSystemPage() {
        QWidget* page = m_main->TabSheets[0];
        // The typed null pointer only carries the widget type into the generic lambda. A widget is
        // created under the parent only when no child of that name exists anywhere in the window,
        // so widgets the page already has are never duplicated.
        const auto ensure = [&](auto* made, QWidget* parent, const char* name) {
            using Widget = std::remove_pointer_t<decltype(made)>;
            if (m_main->findChild<Widget*>(QLatin1String(name))) return;
            (new Widget(parent))->setObjectName(QLatin1String(name));
        };
        for (const char* name : kLabels) ensure(static_cast<QLabel*>(nullptr), page, name);
        ensure(static_cast<QLabel*>(nullptr), page, "imgProduct");
        // The phone-type list sits on the fifth tab sheet, not the System page; both
        // identification tests count its items after a model is loaded.
        ensure(static_cast<QComboBox*>(nullptr), m_main->TabSheets[4], "CB_PHONETYPE");
    }

    // The whole image is replaced, so each IdentifyModel call reads only the bytes of the fixture
    // just set.
    void setImage(const QByteArray& image) { m_main->document().replaceAll(image); }

private slots:
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>(false);
        m_dialogs = std::make_unique<test::ScriptedDialogs>();
        // Entries 6 and 8 name a missing file and a file that is not a picture. Entry 7 names
        // broken.ini, which refusedModelLeavesTheModelInForce writes per row. Entry 11 names a
        // path with a parent step instead of a plain file name. Numbers 9, 30 and 40 have no
        // entry.
        m_folder->write(QStringLiteral("Init/StartUp.ini"),
                        "[PABXVersion]\n"
                        "2=small.ini,Small Office,small.bmp\n"
                        "5=m5.ini,TYPE5,m5.jpg\n"
                        "6=m5.ini,No picture,gone.bmp\n"
                        "8=m5.ini,Bad picture,bad.bmp\n"
                        "7=broken.ini,Broken,small.bmp\n"
                        "11=..\\Init\\StartUp.ini,Sneaky,small.bmp\n");
        // The captions here become the prefixes of the label texts, for example "Port" in "Port
        // COM1".
        const QString language = m_folder->write(QStringLiteral("Init/English.ini"),
                                                 "[Title]\n"
                                                 "PABXTypeCaption=Type\nPABXVersionCaption=Version\n"
                                                 "PABXPortNoCaption=Port\nPABXStationCaption=Stations\n"
                                                 "PABXMaxStationCaption=Max stations\nPABXModeCaption=Mode\n"
                                                 "PABXCOCaption=CO lines\nPABXMaxCOCaption=Max CO lines\n");
        DefinitionFixture().writeTo(*m_folder, QStringLiteral("m5.ini"));
        DefinitionFixture small;
        // The small model has 40 blocks, two speed-dial blocks and two phone types, so
        // smallerModelLeavesNoEntriesOfTheLargerOne can check that entries of the default
        // definition past those counts are cleared.
        small.withBlocks(40).set("SPDBlocks", "SPD", "2").set("KPhoneType", "ItemCount", 2);
        // The zones past block 39 move into the smaller block map.
        for (const char* zone : {"Zone608", "Zone609", "Zone610", "Zone611", "Zone612", "Zone613", "Zone615"})
            small.set("ZoneBlocks", zone, "0,1");
        small.writeTo(*m_folder, QStringLiteral("small.ini"));
        savePicture(*m_folder, QStringLiteral("m5.jpg"), "JPG");
        savePicture(*m_folder, QStringLiteral("small.bmp"), "BMP");
        // Text bytes under a picture name make the picture load fail while the file itself exists.
        m_folder->write(QStringLiteral("bmps/bad.bmp"), "this is no picture");

        m_main = test::NewMainWindow(std::make_unique<test::FakeSerialPort>());
        // The language file must be set before any IdentifyModel call, since the captions are read
        // from it.
        m_main->state().LanguageFile = language;
        ensureSystemPage();
    }
    // The window is destroyed first, while the scripted dialogs and the program folder it was
    // built over still exist.
    void cleanup() {
        m_main.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    void identifiesDefinitionLabelsAndPicture() {
        setImage(test::FixtureImage(5, "SI12", 24, 0, 6, 8));
        // With model 5, image version SI12, 24 stations, max byte 0, 6 CO lines and max 8, the
        // entry "5=m5.ini,TYPE5,m5.jpg" is chosen without any dialog.
        QVERIFY(m_main->IdentifyModel());
        QVERIFY(m_dialogs->shown().isEmpty());
        QCOMPARE(m_main->state().ModelCode, 5);
        QCOMPARE(m_main->state().ModelFileName, QStringLiteral("m5.ini"));
        QCOMPARE(m_main->state().ProductPicture, QStringLiteral("m5.jpg"));
        QCOMPARE(m_main->model().fileName, QStringLiteral("m5.ini"));
        QCOMPARE(m_main->model().TotalBlock, DefinitionFixture::TotalBlock);
        QCOMPARE(m_main->state().ComPortCaption, QStringLiteral("Port"));
        QCOMPARE(m_main->state().ModeCaption, QStringLiteral("Mode"));
        // A max_st byte of 0 shows the maximum station count as -1.
        const QStringList expected{"Type TYPE5",      "Version SI12", "Port COM1",  "Stations 24",
                                   "Max stations -1", "Mode RS232",   "CO lines 6", "Max CO lines 8"};
        QCOMPARE(labelTexts(*m_main), expected);
        QCOMPARE(productPicture(*m_main).size(), QSize(8, 6));
        QCOMPARE(m_main->findChild<QComboBox*>(QStringLiteral("CB_PHONETYPE"))->count(), 3);

        // Again, in modem mode on another port: the captions are rebuilt, not appended to.
        m_main->state().LinkMode = 1;
        m_main->state().ComPortNumber = 3;
        // Identifying again with LinkMode 1 and port 3 must give exactly "Mode Modem" and "Port
        // COM3", which shows each label is rewritten from its caption rather than extended.
        QVERIFY(m_main->IdentifyModel());
        QCOMPARE(labelText(*m_main, "lblMode"), QStringLiteral("Mode Modem"));
        QCOMPARE(labelText(*m_main, "lblPort"), QStringLiteral("Port COM3"));
        QCOMPARE(labelText(*m_main, "lblType"), QStringLiteral("Type TYPE5"));
    }

    // Identifies model 5 and then model 2 in the same window; table slots that only the larger
    // definition filled must be zeroed, not left over.
    void smallerModelLeavesNoEntriesOfTheLargerOne() {
        setImage(test::FixtureImage(5));
        QVERIFY(m_main->IdentifyModel());
        QCOMPARE(m_main->model().BlockTable[50].Length, DefinitionFixture::BlockLength);
        QCOMPARE(m_main->model().SpeedDialBlockTable[3].Length, 100);
        QCOMPARE(m_main->model().PhoneTypeCode[2], 5);

        setImage(test::FixtureImage(2));
        // On failure the message lists every dialog text, which names the definition problem.
        QVERIFY2(m_main->IdentifyModel(), qPrintable(m_dialogs->texts().join('\n')));
        const Model& m = m_main->model();
        QCOMPARE(m.fileName, QStringLiteral("small.ini"));
        QCOMPARE(m.TotalBlock, 40);
        QCOMPARE(m.BlockTable[39].Length, DefinitionFixture::BlockLength);
        // With TotalBlock 40, slot 50 lies past the small model's blocks, so both its length and
        // address must read 0.
        QCOMPARE(m.BlockTable[50].Length, 0);
        QCOMPARE(m.BlockTable[50].Address, 0);
        QCOMPARE(m.SPDBlockCount, 2);
        QCOMPARE(m.SpeedDialBlockTable[3].Length, 0);
        QCOMPARE(m.PhoneTypeNames.size(), 2);
        QCOMPARE(m.PhoneTypeCode[2], 0);
        QCOMPARE(m_main->findChild<QComboBox*>(QStringLiteral("CB_PHONETYPE"))->count(), 2);
        QCOMPARE(labelText(*m_main, "lblType"), QStringLiteral("Type Small Office"));
    }

    // A definition that cannot be used, or a model without an entry, leaves everything in force.
    void refusedModelLeavesTheModelInForce_data() {
        // For model 7 the row changes one key of broken.ini. An empty value means the key is
        // removed, otherwise it is set to the value. Rows with an empty section leave the
        // definition unchanged and fail on the list entry instead.
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing zone block") << 7 << "ZoneBlocks"
                                            << "Zone509"
                                            << ""
                                            << "[ZoneBlocks] Zone509: missing";
        QTest::newRow("block leaves the image") << 7 << "ZoneCMDMapping"
                                                << "Item002"
                                                << "250,71800"
                                                << "[ZoneCMDMapping] Item002";
        QTest::newRow("too many blocks") << 7 << "System"
                                         << "TotalBlock"
                                         << "300"
                                         << "[System] TotalBlock";
        QTest::newRow("no entry") << 9 << ""
                                  << ""
                                  << ""
                                  << "The exchange model 9 is not in the model list ([PABXVersion]";
        QTest::newRow("entry outside define") << 11 << ""
                                              << ""
                                              << ""
                                              << "is not the name of a model definition";
        // Model 40 is past the listed numbers and its version "XX99" names no definition file, so
        // the message is the same as for a missing entry.
        QTest::newRow("high number, no file") << 40 << ""
                                              << ""
                                              << ""
                                              << "The exchange model 40 is not in the model list";
    }
    void refusedModelLeavesTheModelInForce() {
        QFETCH(int, modelCode);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        DefinitionFixture broken;
        if (value.isEmpty())
            broken.remove(section, key);
        else
            broken.set(section, key, value);
        // broken.ini is rewritten for every row before any identification, so each row sees only
        // its own change.
        broken.writeTo(*m_folder, QStringLiteral("broken.ini"));

        setImage(test::FixtureImage(5, "SI12"));
        // A good identification first establishes the model, labels and picture that the refusal
        // must keep.
        QVERIFY(m_main->IdentifyModel());
        const QStringList labelsBefore = labelTexts(*m_main);
        const Model before = m_main->model();

        setImage(test::FixtureImage(modelCode, "XX99", 99, 99, 99, 99));
        QVERIFY(!m_main->IdentifyModel());
        // Exactly one error dialog is allowed, so a refusal must not show a second message or a
        // warning.
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown().first().severity, Severity::Error);
        QVERIFY2(m_dialogs->shown().first().text.contains(expected),
                 qPrintable(m_dialogs->shown().first().text));
        // Rows about the definition's contents must also name the file that holds the fault.
        if (!section.isEmpty())
            QVERIFY(m_dialogs->shown().first().text.contains(QStringLiteral("broken.ini")));

        QCOMPARE(m_main->state().ModelCode, 5);
        QCOMPARE(m_main->state().ModelFileName, QStringLiteral("m5.ini"));
        QCOMPARE(m_main->model().fileName, QStringLiteral("m5.ini"));
        QCOMPARE(m_main->model().TotalBlock, before.TotalBlock);
        QCOMPARE(m_main->model().BlockTable[2].Address, before.BlockTable[2].Address);
        QCOMPARE(m_main->model().Zone509Block, before.Zone509Block);
        QCOMPARE(m_main->model().definitionFile, before.definitionFile);
        QCOMPARE(labelTexts(*m_main), labelsBefore);
        QVERIFY(!productPicture(*m_main).isNull());
    }

    // Model 30 has no list entry, yet it is accepted because a definition file named like the
    // image's version text, SI12, exists. The type caption then has an empty name and no picture
    // is shown.
    void highModelNumberNamesItsDefinitionByTheVersionLetters() {
        DefinitionFixture().writeTo(*m_folder, QStringLiteral("SI12"));
        setImage(test::FixtureImage(30, "SI12"));
        QVERIFY2(m_main->IdentifyModel(), qPrintable(m_dialogs->texts().join('\n')));
        QCOMPARE(m_main->state().ModelCode, 30);
        QCOMPARE(m_main->state().ModelFileName, QStringLiteral("SI12"));
        QCOMPARE(labelText(*m_main, "lblType"), QStringLiteral("Type "));
        QVERIFY(productPicture(*m_main).isNull());
    }

    void missingOrUnreadablePictureOnlyClearsThePicture_data() {
        QTest::addColumn<int>("modelCode");
        QTest::newRow("missing file") << 6;
        QTest::newRow("not a picture") << 8;
    }
    // A missing or unreadable picture file does not refuse the model: identification succeeds with
    // no dialog, the picture is cleared, and the new model code and version SI13 take effect.
    void missingOrUnreadablePictureOnlyClearsThePicture() {
        QFETCH(int, modelCode);
        setImage(test::FixtureImage(5));
        QVERIFY(m_main->IdentifyModel());
        QVERIFY(!productPicture(*m_main).isNull());

        setImage(test::FixtureImage(modelCode, "SI13"));
        QVERIFY(m_main->IdentifyModel());
        QVERIFY(m_dialogs->shown().isEmpty());
        QVERIFY(productPicture(*m_main).isNull());
        QCOMPARE(m_main->state().ModelCode, modelCode);
        QCOMPARE(labelText(*m_main, "lblVersion"), QStringLiteral("Version SI13"));
    }
};

QTEST_MAIN(TestModelIdentification)
#include "tst_modelidentification.moc"
