/*
 * Tests the data-file commands on a Session with a fake serial port, using real files in a
 * temporary program folder that init creates and cleanup removes for each test. A patterned image
 * and a scrambled password record are spliced together at PasswordRecordOffset to build the file
 * contents. The tests cover reading a whole file and accepting it, saving with a record, a save
 * that fails in a read-only folder, and the messages for files that are short or missing.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "core/filepassword.h"
#include "session/datafilecommands.h"
#include "session/session.h"
#include "support/fakeserialport.h"
#include "support/filebytes.h"
#include "support/readonlyfolder.h"
#include "support/testprogramfolder.h"

using namespace pabx;

namespace {
// Each byte before the record offset is i * 7 cut to a char, so i = 40 gives 280, stored as 24.
// The record region and everything after it stay zero, so a spliced record stands out.
QByteArray patterned() {
    QByteArray bytes(DataImage::Size, '\0');
    for (int i = 0; i < DataImage::PasswordRecordOffset; ++i) bytes[i] = char(i * 7);
    return bytes;
}

// A record scrambled from a fixed password, so it differs from an all-zero one.
PasswordRecord protectedRecord() {
    PasswordRecord record{};
    ScrambleFilePassword(record, 0, FilePasswordBytes(QStringLiteral("k3y")), 3);
    return record;
}

// The splices below replace 26 bytes with these bytes, so the file keeps DataImage::Size only if
// the record is 26 bytes long.
QByteArray recordBytes(const PasswordRecord& record) {
    return QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
}
}  // namespace

// The data-file commands on a session alone, with real files in a temporary program folder.
class TestSessionDataFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<Session> m_session;

private slots:
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>(false);
        m_session = std::make_unique<Session>(std::make_unique<test::FakeSerialPort>());
    }
    void cleanup() {
        // The session is released before the folder it may refer to is removed.
        m_session.reset();
        m_folder.reset();
    }

    void aFileReadWholeIsPutInForceClean() {
        QByteArray file = patterned();
        const PasswordRecord record = protectedRecord();
        file.replace(DataImage::PasswordRecordOffset, 26, recordBytes(record));
        const QString path = m_folder->write(QStringLiteral("dbf/site.qvr"), file);
        DataDocument& document = m_session->document();
        // Marks the document modified so the test can show that accepting the file clears it.
        document.setModified(true);  // unsaved edits the user chose to discard

        const DataFileRead read = ReadDataFile(path);
        QVERIFY(read.ok());
        AcceptDataFile(*m_session, read);

        // The image and the staging copy both take the whole file, and the record becomes the
        // session's password record.
        QCOMPARE(document.image().toByteArray(), file);
        QCOMPARE(document.staging().toByteArray(), file);
        QCOMPARE(m_session->state().FilePasswordRecord, record);
        QVERIFY(!document.isModified());
    }

    void saveWritesTheImageWithItsRecordAndClearsModified() {
        DataDocument& document = m_session->document();
        // replaceAll marks the document modified, and the next line relies on that.
        document.replaceAll(patterned());
        QVERIFY(document.isModified());
        // The spies are set up after the edit, so they count only the signals raised by the save.
        QSignalSpy modified(&document, &DataDocument::modifiedChanged);
        QSignalSpy fileChanged(m_session.get(), &Session::dataFileChanged);
        const PasswordRecord record = protectedRecord();
        const QString path = m_folder->path(QStringLiteral("site.qvr"));

        QString why;
        QVERIFY2(SaveDataFile(*m_session, path, record, &why), qPrintable(why));

        QByteArray expected = patterned();
        expected.replace(DataImage::PasswordRecordOffset, 26, recordBytes(record));
        QCOMPARE(test::ReadFile(path), expected);
        QCOMPARE(document.image().toByteArray(), expected);  // the image carries the record it was saved with
        QVERIFY(!document.isModified());
        // Exactly one change is expected, and it must be to false.
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().first().toBool(), false);
        // On success the stored path is expected with one space on each side.
        QCOMPARE(m_session->dataFilePath(), QLatin1Char(' ') + path + QLatin1Char(' '));
        QCOMPARE(fileChanged.count(), 1);
    }

    void aFailedSaveKeepsTheOldFileTheImageAndTheModifiedState() {
        // The old file is filled with 'k' bytes so the test can tell whether it was overwritten.
        const QString path =
            m_folder->write(QStringLiteral("dbf/kept.qvr"), QByteArray(DataImage::Size, 'k'));
        m_session->setDataFilePath(path);
        DataDocument& document = m_session->document();
        document.replaceAll(patterned());
        const QByteArray edited = document.image().toByteArray();
        QSignalSpy modified(&document, &DataDocument::modifiedChanged);

        QString why;
        {
            // The folder is read-only only inside this block. enforced() is checked first, because
            // otherwise the save could succeed and prove nothing.
            test::ReadOnlyFolder readOnly(m_folder->path(QStringLiteral("dbf")));
            QVERIFY(readOnly.enforced());
            QVERIFY(!SaveDataFile(*m_session, path, protectedRecord(), &why));
        }
        QVERIFY(!why.isEmpty());
        // After the failure nothing has changed: the file bytes, the image, the modified flag, no
        // signal raised, and the path, which stays unpadded.
        QCOMPARE(test::ReadFile(path), QByteArray(DataImage::Size, 'k'));
        QCOMPARE(document.image().toByteArray(), edited);
        QVERIFY(document.isModified());
        QCOMPARE(modified.count(), 0);
        QCOMPARE(m_session->dataFilePath(), path);
    }

    void anUnreadableFileIsNamedInItsMessage() {
        // A 1000-byte file: its message must name the file and give its size with a thousands
        // separator.
        const QString shortFile = m_folder->write(QStringLiteral("dbf/short.qvr"), QByteArray(1000, 'x'));
        const QString message = UnreadableDataFileMessage(*m_session, shortFile, ReadDataFile(shortFile));
        QVERIFY2(message.contains(QStringLiteral("short.qvr")) && message.contains(QStringLiteral("1,000")),
                 qPrintable(message));

        // For a missing file, the message must contain the full path.
        const QString missing = m_folder->path(QStringLiteral("dbf/none.qvr"));
        const QString missingMessage = UnreadableDataFileMessage(*m_session, missing, ReadDataFile(missing));
        QVERIFY2(missingMessage.contains(missing), qPrintable(missingMessage));
    }
};

// Runs without a GUI application, since these tests only touch files and signals.
QTEST_GUILESS_MAIN(TestSessionDataFiles)
#include "tst_sessiondatafiles.moc"
