#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pabx {

// The top of every image that the sender leaves out: the boot loader's own area, 136 blocks of 128
// bytes (17,408 bytes), is never sent.
constexpr int kSkippedTopBlocks = 136;

// How many packets an image of this size takes: ceil(size / 128) less the skipped blocks; 0 or less
// means there is nothing to send.
qint64 XmodemPacketCount(qint64 size, int skippedBlocks = kSkippedTopBlocks);

// Why an image cannot be sent.
enum class FirmwareProblem {
    None,
    Missing,        // no such file
    NotAFile,       // a folder, a device, anything but a regular file
    Unreadable,     // it cannot be opened or read
    NothingToSend,  // too short: it holds nothing above the skipped top
};

// A firmware image read whole from its file, opened read-only.
struct FirmwareImage {
    QString path;
    QByteArray bytes;
    qint64 size = 0;  // the file's length, also when it could not be read
    QDateTime modified;
    FirmwareProblem problem = FirmwareProblem::None;

    bool usable() const { return problem == FirmwareProblem::None; }
};

FirmwareImage ReadFirmwareImage(const QString& path, int skippedBlocks = kSkippedTopBlocks);

}  // namespace pabx
