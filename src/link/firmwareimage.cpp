/*
 * Reads a firmware image from disk and judges whether it can be sent, stopping at the first
 * problem it finds; XmodemPacketCount decides whether anything lies above the skipped top.
 */
#include "firmwareimage.h"

#include <QFile>
#include <QFileInfo>

#include "xmodempacket.h"

namespace pabx {

qint64 XmodemPacketCount(qint64 size, int skippedBlocks) {
    // A size of 17,409 bytes rounds up to 137 blocks and leaves 1 packet; 17,408 bytes leaves 0.
    const qint64 blocks = (size + xmodem::kBlockSize - 1) / xmodem::kBlockSize;
    return blocks - skippedBlocks;
}

FirmwareImage ReadFirmwareImage(const QString& path, int skippedBlocks) {
    FirmwareImage image;
    image.path = path;
    const QFileInfo info(path);
    if (!info.exists()) {
        image.problem = FirmwareProblem::Missing;
        return image;
    }
    // Size and time are taken before the regular-file check, so a folder or an unreadable file
    // still reports them.
    image.size = info.size();
    image.modified = info.lastModified();
    if (!info.isFile()) {
        image.problem = FirmwareProblem::NotAFile;
        return image;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        image.problem = FirmwareProblem::Unreadable;
        return image;
    }
    image.bytes = file.readAll();
    // A failed read is refused whole: only an image read to its end may be sent.
    if (file.error() != QFileDevice::NoError) {
        image.bytes.clear();
        image.problem = FirmwareProblem::Unreadable;
        return image;
    }
    // The length actually read replaces the file system's figure.
    image.size = image.bytes.size();
    if (XmodemPacketCount(image.size, skippedBlocks) <= 0) image.problem = FirmwareProblem::NothingToSend;
    return image;
}

}  // namespace pabx
