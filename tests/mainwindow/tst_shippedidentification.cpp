/*
 * Checks the shipped installation data against the model loader and the main window's
 * identification. Model codes come from the keys of the PABXVersion section of Init/StartUp.ini,
 * and each must resolve to a definition that loads with both family letters. Each .qvr data file
 * is then loaded into a window that is never shown, running over a fake serial port. The file is
 * identified, and its captions, picture and FAC layout are compared with the start-up and language
 * files. Files named in a fixed table must also match an expected model code, definition and
 * caption.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "core/inifile.h"
#include "core/modelidentification.h"
#include "core/modelloader.h"
#include "mainwindow/frmmain.h"
#include "support/fakeserialport.h"
#include "support/filebytes.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
// Finds the label by its object name; a missing label gives an empty text, so the comparison fails
// instead of dereferencing null.
QString labelText(TfrmMain& main, const char* name) {
    auto* label = main.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}
}  // namespace

// The installation data as shipped: every definition of the model list loads and is accepted whole,
// and every data file identifies as its model, with its caption and picture.
class TestShippedIdentification : public QObject {
    Q_OBJECT

private slots:
    void everyListedDefinitionLoads() {
        test::TestProgramFolder folder;
        const IniFile startUp(folder.path(QStringLiteral("Init/StartUp.ini")));
        const QStringList codes = startUp.keys(QStringLiteral("PABXVersion"));
        // The section's keys are the model codes, and at least four are expected.
        QVERIFY(codes.size() >= 4);
        for (const QString& code : codes) {
            const std::optional<ModelEntry> entry = FindModelEntry(startUp, code.toInt());
            QVERIFY2(entry, qPrintable(code));
            // The family letter only matters to the FAC models; try both.
            for (uint8_t family : {uint8_t('F'), uint8_t('S')}) {
                const ModelLoad load = LoadModel(entry->fileName, uint8_t(code.toInt()), family);
                // A failed load tests false and carries its error text, which becomes the failure
                // message.
                QVERIFY2(load, qPrintable(load.error));
                QVERIFY(load.model->TotalBlock > 0);
            }
        }
    }

    void everyDataFileIdentifies_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("typeCaption");
        const QStringList files = QDir(QStringLiteral(PABX_RUNTIME_SOURCE_DIR "/dbf"))
                                      .entryList({QStringLiteral("*.qvr")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        // The shipped models, as the start-up file lists them; any further data file must identify too.
        const QMap<QString, std::tuple<int, QString, QString>> known{
            {"QX824.QVR", {2, "qx824.ini", "QX-824"}},
            {"QX2496.QVR", {5, "qx2496.ini", "QX-2496"}},
            {"QX1228.QVR", {10, "qx1228.ini", "QX-1228 ISDN"}},
            {"QX1648F.QVR", {17, "qx1648f.ini", "QX-1648F"}},
            {"QX1648F-LOCKED.QVR", {17, "qx1648f.ini", "QX-1648F"}},
        };
        for (const QString& file : files) {
            // A file missing from the table gets code -1 and empty texts, which skips the
            // exact-model checks but keeps all the others.
            const auto expected = known.value(file, {-1, QString(), QString()});
            QTest::newRow(qPrintable(file))
                << file << std::get<0>(expected) << std::get<1>(expected) << std::get<2>(expected);
        }
        // Every file in the table must exist, so a shipped file that is renamed or removed fails
        // here.
        for (const QString& name : known.keys()) QVERIFY2(files.contains(name), qPrintable(name));
    }
    void everyDataFileIdentifies() {
        QFETCH(QString, file);
        QFETCH(int, modelCode);
        QFETCH(QString, definition);
        QFETCH(QString, typeCaption);
        test::TestProgramFolder folder;
        test::ScriptedDialogs dialogs;
        Session session(std::make_unique<test::FakeSerialPort>());
        TfrmMain main(session);
        main.state().LanguageFile = folder.path(QStringLiteral("Init/English.ini"));
        const QByteArray image = test::ReadFile(folder.path(QStringLiteral("dbf/") + file));
        // Every shipped data file is an image of exactly 72000 bytes.
        QCOMPARE(image.size(), 72000);
        main.document().replaceAll(image);

        // On failure, the texts of any messages shown during identification become the failure
        // message.
        QVERIFY2(main.IdentifyModel(), qPrintable(dialogs.texts().join('\n')));
        const IniFile startUp(folder.path(QStringLiteral("Init/StartUp.ini")));
        const IniFile language(main.state().LanguageFile);
        const std::optional<ModelEntry> entry = FindModelEntry(startUp, main.state().ModelCode);
        QVERIFY(entry);
        QCOMPARE(main.state().ModelFileName, entry->fileName);
        if (modelCode >= 0) {
            QCOMPARE(int(main.state().ModelCode), modelCode);
            QCOMPARE(main.state().ModelFileName, definition);
            QCOMPARE(entry->typeCaption, typeCaption);
        }
        QCOMPARE(labelText(main, "lblType"),
                 language.readString("Title", "PABXTypeCaption", "Error") + ' ' + entry->typeCaption);
        QCOMPARE(labelText(main, "lblVersion"), language.readString("Title", "PABXVersionCaption", "Error") +
                                                    ' ' + QString::fromLatin1(image.mid(2, 4)));
        QCOMPARE(labelText(main, "lblStation"),
                 language.readString("Title", "PABXStationCaption", "Error") + ' ' +
                     QString::number(uint8_t(image[main.model().StTotalAddr])));
        auto* picture = main.findChild<QLabel*>(QStringLiteral("imgProduct"));
        QVERIFY(picture);
        QVERIFY2(!picture->pixmap().isNull(), qPrintable(entry->picture));
        // The loaded model has FAC blocks with a non-empty block 1 exactly when IsFacModel says so
        // for the model code and image byte 2, the first byte of the version text.
        QCOMPARE(main.model().FacBlockCount > 0 && main.model().FacBlockTable[1].Length > 0,
                 IsFacModel(main.state().ModelCode, uint8_t(image[2])));
        QVERIFY(dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(TestShippedIdentification)
#include "tst_shippedidentification.moc"
