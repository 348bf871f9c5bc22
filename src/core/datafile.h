#pragma once

#include <QByteArray>
#include <QString>

#include "filepassword.h"

namespace pabx {

// A data file (".qvr") is the 72,000-byte data image byte for byte, with the file-password record in
// its last 26 bytes. Only a whole file of exactly that size is a data file: anything else is refused
// before the image in memory is touched.
struct DataFileRead {
    enum class Status { Ok, CannotOpen, WrongSize };
    Status status = Status::CannotOpen;
    QByteArray bytes;   // the whole file when Ok
    qint64 size = 0;    // the file's size when WrongSize
    QString errorText;  // why it could not be opened, for CannotOpen

    bool ok() const { return status == Status::Ok; }
    PasswordRecord passwordRecord() const;
};

// Reads the file read-only and whole; a read-only file opens. Only a regular file is opened: a pipe or
// a device is refused (CannotOpen) without being opened, since reading it could wait forever.
DataFileRead ReadDataFile(const QString& path);

// The message for a file of the wrong size, naming its size.
QString DataFileSizeMessage(const QString& path, qint64 size);

// Writes the bytes atomically: the file is replaced only when every byte reached the disk, so a failed
// or short write leaves the old file as it was. A read-only file is not replaced. False with
// *errorText when it could not be written.
bool WriteDataFile(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

// The name a data file is saved under: ".qvr" is appended when the file name itself has no ".";
// dots in the folders do not count.
QString DataFileSaveName(const QString& chosen);

// Inside the program's folder names are found without regard to case: when no file has the exact name
// but one in the same folder has it in another case, that file's path; otherwise the path as given.
// Outside the program's folder the path is taken as given.
QString ExistingFileWithoutCase(const QString& path, const QString& programFolder);

}  // namespace pabx
