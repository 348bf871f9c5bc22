// A model definition whose counts are huge (as a damaged or hand-edited file has them): the pages'
// grids and lists take at most 256 rows, columns or entries from it, so that opening data of that
// model does not build grids of billions of cells; counts of a sound definition stay as they are.

#include <QTest>

#include "core/dataimage.h"
#include "core/inifile.h"
#include "core/modeldefinition.h"
#include "core/modelloader.h"
#include "support/filebytes.h"
#include "support/testprogramfolder.h"
#include "zones/codetables.h"
#include "zones/colinezones.h"
#include "zones/isdnentries.h"
#include "zones/zone400matrices.h"

using namespace pabx;

class TestDefinitionCounts : public QObject {
    Q_OBJECT

private slots:
    // Each row overwrites one count key of the shipped definition. Huge values, in decimal and in
    // hexadecimal, must come out as 256. The values 256 and 257 test the boundary, and 250 tests
    // that a sound count passes through unchanged.
    void countsAreTakenAtMost256_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        // The shipped qx2496 definition with one count changed.
        const QString huge = QStringLiteral("2147483647");
        QTest::newRow("Zone400 columns") << "Zone400"
                                         << "ItemColCount" << huge << 256;
        QTest::newRow("Zone400 rows") << "Zone400"
                                      << "ItemRowCount" << huge << 256;
        QTest::newRow("Zone600 stations per CO line") << "Zone600"
                                                      << "ItemColCount" << huge << 256;
        QTest::newRow("Zone602 columns") << "Zone602"
                                         << "ItemColCount" << huge << 256;
        QTest::newRow("Zone406 password rows") << "Zone406"
                                               << "ItemRowCount" << huge << 256;
        QTest::newRow("Zone610 ISDN entries") << "Zone610"
                                              << "ItemCount" << huge << 256;
        QTest::newRow("Zone403 force account codes") << "Zone403"
                                                     << "ItemCount" << huge << 256;
        // The same largest value written in hexadecimal, which checks that a hex count is read and
        // then limited too.
        QTest::newRow("in hexadecimal") << "Zone400"
                                        << "ItemColCount"
                                        << "0x7FFFFFFF" << 256;
        QTest::newRow("the largest kept") << "Zone400"
                                          << "ItemColCount"
                                          << "256" << 256;
        // 257 is the smallest count that has to be cut down to 256.
        QTest::newRow("one over") << "Zone400"
                                  << "ItemColCount"
                                  << "257" << 256;
        QTest::newRow("a sound count") << "Zone403"
                                       << "ItemCount"
                                       << "250" << 250;
    }

    // Copies the shipped definition into a test program folder as define/model.ini and rewrites
    // one key. It then loads the model by that file name and reads the count that the builder for
    // that section actually uses.
    void countsAreTakenAtMost256() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, expected);
        test::TestProgramFolder folder(false);
        const QString path =
            folder.write(QStringLiteral("define/model.ini"),
                         test::ReadFile(QStringLiteral(PABX_RUNTIME_SOURCE_DIR "/define/qx2496.ini")));
        // The edit has to be saved before LoadModel runs, because the loader reads the file on
        // disk; QVERIFY stops the test if saving fails.
        IniFile edit(path);
        edit.writeString(section, key, value);
        QVERIFY(edit.save());

        // QVERIFY2 shows the loader's own error text when loading fails.
        const ModelLoad load = LoadModel(QStringLiteral("model.ini"), 5, 'M');
        QVERIFY2(load, qPrintable(load.error));
        const Model& model = *load.model;
        const ModelDefinition& definition = model.definition();
        // The same model code that was passed to LoadModel, so every builder sees the model just
        // loaded.
        const int modelCode = 5;
        // A default image is passed to the one builder that takes data; only counts are compared
        // here.
        const DataImage image;

        // Starts at -1 so that a section missing from the chain below fails the comparison instead
        // of passing.
        int taken = -1;
        // Each section goes to the builder that reads that key; for Zone400 the key decides
        // whether columns or rows are compared.
        if (section == QLatin1String("Zone400"))
            taken = key == QLatin1String("ItemColCount") ? Zone400MatricesOf(model, definition).z400.columns
                                                         : Zone400MatricesOf(model, definition).z400.rows;
        else if (section == QLatin1String("Zone600"))
            taken = CoLineZonesOf(model, definition, modelCode).stations;
        else if (section == QLatin1String("Zone602"))
            taken = CoLineZonesOf(model, definition, modelCode).z602.columns;
        else if (section == QLatin1String("Zone406"))
            taken = PasswordRows(definition);
        else if (section == QLatin1String("Zone610"))
            taken = IsdnEntriesOf(model, definition, modelCode).entryCount;
        else if (section == QLatin1String("Zone403"))
            taken = FacCodesOf(model, definition, image, modelCode).rows;
        QCOMPARE(taken, expected);
    }
};

// Builds a main that runs these slots without creating a GUI application.
QTEST_GUILESS_MAIN(TestDefinitionCounts)
#include "tst_definitioncounts.moc"
