/*
 * Moves data files between disk and memory and shapes their names. ReadDataFile checks the kind of
 * file, then its reported size, then the bytes really read, and returns a result whose status
 * tells the caller which message to show; passwordRecord takes the record from a complete read.
 * WriteDataFile first probes an existing file for write access, then writes through QSaveFile, so
 * the old file stays until every byte is committed. The naming helpers only compute paths.
 */
#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include "dataimage.h"

namespace pabx {

PasswordRecord DataFileRead::passwordRecord() const {
    PasswordRecord record{};
    // A read that is not whole yields a zeroed record, whose flag byte reads as not protected.
    if (bytes.size() != DataImage::Size) return record;
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = uint8_t(bytes[qsizetype(DataImage::PasswordRecordOffset + int(i))]);
    return record;
}

DataFileRead ReadDataFile(const QString& path) {
    DataFileRead result;
    QFile file(path);
    const QFileInfo info(path);
    // This is checked before opening, so a pipe or device is never opened; a missing path falls
    // through to the open, which fails with the system's reason.
    if (!path.isEmpty() && info.exists() && !info.isFile()) {
        result.status = DataFileRead::Status::CannotOpen;
        result.errorText = QStringLiteral("it is not a regular file");
        return result;
    }
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        result.status = DataFileRead::Status::CannotOpen;
        // An empty path gives CannotOpen with no reason text.
        result.errorText = path.isEmpty() ? QString() : file.errorString();
        return result;
    }
    const qint64 size = file.size();
    if (size != DataImage::Size) {
        result.status = DataFileRead::Status::WrongSize;
        result.size = size;
        return result;
    }
    // Asking for one byte more than the size catches a file that grew after its size was taken.
    QByteArray bytes = file.read(DataImage::Size + 1);
    if (bytes.size() != DataImage::Size) {
        // The file changed under us, or the read failed part way: judged by what was really read.
        result.status = bytes.isEmpty() && file.error() != QFileDevice::NoError
                            ? DataFileRead::Status::CannotOpen
                            : DataFileRead::Status::WrongSize;
        result.size = bytes.size();
        result.errorText = file.errorString();
        return result;
    }
    result.status = DataFileRead::Status::Ok;
    result.bytes = std::move(bytes);
    return result;
}

QString DataFileSizeMessage(const QString& path, qint64 size) {
    // English grouping shows the sizes as, for example, 71,999 and 72,000 whatever the system's
    // locale.
    const QLocale english(QLocale::English);
    return QStringLiteral(
               "%1 is not a data file of this program: it holds %2 bytes, and a data file holds "
               "exactly %3 bytes. Nothing was loaded.")
        .arg(QFileInfo(path).fileName(), english.toString(size), english.toString(DataImage::Size));
}

bool WriteDataFile(const QString& path, const QByteArray& bytes, QString* errorText) {
    // A file its owner made read-only is not replaced behind their back.
    if (QFileInfo::exists(path)) {
        // Asked of the system itself; opening for appending changes nothing.
        QFile existing(path);
        // This open fails for a file without write permission, so the file is reported with the
        // system's reason and left as it was.
        if (!existing.open(QIODevice::WriteOnly | QIODevice::Append)) {
            if (errorText) *errorText = existing.errorString();
            return false;
        }
    }
    QSaveFile file(path);
    auto fail = [&](const QString& why) {
        // Discards the temporary copy, so the target file is never touched.
        file.cancelWriting();
        if (errorText) *errorText = why;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) return fail(file.errorString());
    if (!file.commit()) {
        if (errorText) *errorText = file.errorString();
        return false;
    }
    return true;
}

QString DataFileSaveName(const QString& chosen) {
    const QFileInfo info(chosen);
    // Only the last part is looked at: "jobs/v1.2/plan" becomes "jobs/v1.2/plan.qvr", while
    // "plan.bak" stays as it is.
    return info.fileName().contains(QLatin1Char('.')) ? chosen : chosen + QStringLiteral(".qvr");
}

QString ExistingFileWithoutCase(const QString& path, const QString& programFolder) {
    const QFileInfo info(path);
    // An exact match, or no program folder, leaves the path alone.
    if (info.exists() || programFolder.isEmpty()) return path;
    const QString folder = QDir::cleanPath(info.absolutePath());
    const QString root = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    // Appending '/' keeps a sibling such as "/opt/pabx2" from counting as inside "/opt/pabx".
    if (folder != root && !folder.startsWith(root + QLatin1Char('/'))) return path;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0) return QDir(folder).filePath(entry);
    return path;
}

}  // namespace pabx
