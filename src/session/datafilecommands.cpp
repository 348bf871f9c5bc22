/*
 * Turns a data-file read into session state, and the session's image into a saved file.
 * AcceptDataFile puts a whole read in force. DataFileBytes splices the password record into a copy
 * of the image. SaveDataFile writes that copy first and changes the document only after the write
 * succeeds, so a failed save leaves the session as it was.
 */
#include "datafilecommands.h"

#include <QDir>

#include "session.h"

namespace pabx {

namespace {
// Views the record's bytes as a byte array of the record's own size, ready to splice into the
// image or write over it.
QByteArray recordBytes(const PasswordRecord& record) {
    return QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
}
}  // namespace

QString UnreadableDataFileMessage(const Session& session, const QString& path, const DataFileRead& read) {
    if (read.status == DataFileRead::Status::WrongSize) return DataFileSizeMessage(path, read.size);
    QString text = session.texts().messageString(21);
    if (!path.isEmpty()) {
        text += QStringLiteral("\n\n") + QDir::toNativeSeparators(path);
        if (!read.errorText.isEmpty()) text += QStringLiteral(" (") + read.errorText + QLatin1Char(')');
    }
    return text;
}

void AcceptDataFile(Session& session, const DataFileRead& read) {
    DataDocument& document = session.document();
    session.state().FilePasswordRecord = read.passwordRecord();
    document.replaceAll(read.bytes);
    document.resetStaging();
    document.setModified(false);
}

QByteArray DataFileBytes(const Session& session, const PasswordRecord& record) {
    QByteArray bytes = session.document().image().toByteArray();
    // Exactly record.size() bytes are replaced at the record offset, so the saved bytes keep the
    // image's length.
    bytes.replace(DataImage::PasswordRecordOffset, int(record.size()), recordBytes(record));
    return bytes;
}

bool SaveDataFile(Session& session, const QString& path, const PasswordRecord& record, QString* errorText) {
    if (!WriteDataFile(path, DataFileBytes(session, record), errorText)) return false;
    DataDocument& document = session.document();
    // The in-memory image takes the same record only after the write succeeded, so it matches the
    // file on disk.
    document.setBytes(DataImage::PasswordRecordOffset, recordBytes(record));
    session.setDataFilePath(QLatin1Char(' ') + path + QLatin1Char(' '));
    document.setModified(false);
    return true;
}

}  // namespace pabx
