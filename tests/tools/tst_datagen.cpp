// The shipped installation data must be exactly what the generator makes of the model definitions:
// a definition edited by hand without rebuilding the data files (or the other way round) fails here.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/dataimage.h"
#include "core/error.h"
#include "core/filepassword.h"
#include "core/inifile.h"
#include "imagebuilder.h"
#include "runtimegenerator.h"
#include "shippedmodels.h"
#include "support/filebytes.h"

using namespace pabx;
using namespace pabx::datagen;

namespace {
const QString kRuntime = QStringLiteral(PABX_RUNTIME_SOURCE_DIR);

}  // namespace

class TestDatagen : public QObject {
    Q_OBJECT
private slots:
    void generatorReproducesTheShippedFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList written = GenerateRuntimeData(dir.path());
        // Four definitions and the map, a data file and a picture per model, the protected sample.
        QCOMPARE(written.size(), 3 * ShippedModels().size() + 2);
        for (const QString& name : written) {
            const QByteArray shipped = test::ReadFile(QDir(kRuntime).filePath(name));
            QVERIFY2(!shipped.isEmpty(), qPrintable(name + QStringLiteral(" is not shipped")));
            QVERIFY2(shipped == test::ReadFile(QDir(dir.path()).filePath(name)),
                     qPrintable(name + QStringLiteral(" differs from what tools/datagen makes of it; "
                                                      "rebuild it with pabx_datagen runtime")));
        }
    }

    void dataFilesIdentifyTheirModels() {
        const IniFile startUp(QDir(kRuntime).filePath(QStringLiteral("Init/StartUp.ini")));
        for (const ModelSpec& model : ShippedModels()) {
            const QByteArray bytes =
                test::ReadFile(QDir(kRuntime).filePath(QStringLiteral("dbf/") + model.dataFile));
            QCOMPARE(bytes.size(), DataImage::Size);
            // Model number, the family letters and the version digits at the front of the image.
            QCOMPARE(uint8_t(bytes[0]), uint8_t(model.modelCode));
            QCOMPARE(bytes.mid(2, 2), model.familyLetters.toLatin1());
            QCOMPARE(bytes.mid(4, 2), model.versionDigits.toLatin1());
            // Not protected: the whole password record is zero.
            QCOMPARE(bytes.mid(DataImage::PasswordRecordOffset), QByteArray(26, '\0'));
            // The start-up file's model list names this model's definition, caption and picture.
            const QString entry = startUp.readString(
                QStringLiteral("PABXVersion"), QString::number(model.modelCode), QStringLiteral("Error"));
            QCOMPARE(
                entry,
                QStringLiteral("%1,%2,%3").arg(model.definitionFile, model.typeCaption, model.pictureFile));
        }
        // The start-up data file is the start-up preset model's.
        QCOMPARE(startUp.readString(QStringLiteral("DefaultIni"), QStringLiteral("IniData"), QString()),
                 QStringLiteral("QX824.QVR"));
    }

    void protectedSampleOpensWithTheDocumentedPassword() {
        const ProtectedSample& sample = ShippedProtectedSample();
        const QByteArray bytes =
            test::ReadFile(QDir(kRuntime).filePath(QStringLiteral("dbf/") + sample.dataFile));
        QCOMPARE(bytes.size(), DataImage::Size);
        const QByteArray record = bytes.mid(DataImage::PasswordRecordOffset);
        QCOMPARE(int(record[0]), 1);
        const int length = record[25];
        QString password;
        for (int i = 0; i < 8; ++i) {
            const int multiplier = uint8_t(record[1 + i]);
            QVERIFY(multiplier >= 1 && multiplier <= 99);
            const int product = uint8_t(record[9 + 2 * i]) | uint8_t(record[10 + 2 * i]) << 8;
            QCOMPARE(product % multiplier, 0);
            if (i < length)
                password += QChar(product / multiplier);
            else
                QCOMPARE(product, 0);
        }
        QCOMPARE(password, sample.password);

        // The program's own check lets the documented password through, and nothing else.
        PasswordRecord programRecord{};
        std::copy(record.begin(), record.end(), programRecord.begin());
        QCOMPARE(JudgeFilePassword(programRecord, sample.password, true), FilePasswordCheck::Passed);
        QCOMPARE(JudgeFilePassword(programRecord, sample.password.toLower(), true), FilePasswordCheck::Wrong);

        // dbf/README.md tells the installer that password.
        const QString readme =
            QString::fromUtf8(test::ReadFile(QDir(kRuntime).filePath(QStringLiteral("dbf/README.md"))));
        QVERIFY(readme.contains(sample.dataFile));
        QVERIFY(readme.contains(QStringLiteral("`%1`").arg(sample.password)));

        // Apart from its record, the sample is the model's default data.
        const ModelSpec* model = nullptr;
        for (const ModelSpec& m : ShippedModels())
            if (m.modelCode == sample.modelCode) model = &m;
        QVERIFY(model);
        const QByteArray plain =
            test::ReadFile(QDir(kRuntime).filePath(QStringLiteral("dbf/") + model->dataFile));
        QCOMPARE(bytes.left(DataImage::PasswordRecordOffset), plain.left(DataImage::PasswordRecordOffset));
    }

    void passwordRecordKeepsItsFormat() {
        const QByteArray record = FilePasswordRecord("abc", 7);
        QCOMPARE(record.size(), 26);
        QCOMPARE(int(record[0]), 1);
        QCOMPARE(int(record[25]), 3);
        for (int i = 3; i < 8; ++i)  // no character, no product
            QCOMPARE(uint8_t(record[9 + 2 * i]) | uint8_t(record[10 + 2 * i]) << 8, 0);
        QCOMPARE(FilePasswordRecord("abc", 7), record);  // the same seed, the same multipliers
        QVERIFY_THROWS_EXCEPTION(Error, FilePasswordRecord("", 1));
        QVERIFY_THROWS_EXCEPTION(Error, FilePasswordRecord("123456789", 1));
    }

    void picturesLoadAsSmallBitmaps() {
        for (const ModelSpec& model : ShippedModels()) {
            const QString path = QDir(kRuntime).filePath(QStringLiteral("bmps/") + model.pictureFile);
            QImage picture;
            QVERIFY2(picture.load(path), qPrintable(path));
            QCOMPARE(picture.size(), QSize(128, 96));
            QVERIFY(QFileInfo(path).size() < 8 * 1024);
        }
    }
};

QTEST_MAIN(TestDatagen)
#include "tst_datagen.moc"
