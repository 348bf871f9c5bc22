/*
 * Runs one fuzz input through opening a data file. The bytes are written to a scratch file and
 * read back with ReadDataFile, and a file of any size but DataImage::Size must be refused by its
 * size, with a message. A whole file must come back byte for byte. Its password record is then
 * judged, and the image goes to model identification and, when a model is put in force, to
 * FuzzModelPages. The program folder and the scratch directory are function-local statics, so they
 * are set up once and shared by every input of a run.
 */
#include "datafilefuzz.h"

#include <QFile>
#include <QTemporaryDir>

#include "core/datafile.h"
#include "core/dataimage.h"
#include "core/filepassword.h"
#include "core/model.h"
#include "core/modelidentification.h"
#include "core/programfolder.h"
#include "pagesfuzz.h"
#include "support/fuzzsmoke.h"

namespace pabx::test {

namespace {

// The password the record gives back: its length in characters, each the stored product over its
// multiplier.
QString recordPassword(const PasswordRecord& record) {
    const PasswordCharacters characters = FilePasswordCharacters(record);
    QString text;
    // A recorded length past FilePasswordMaxLength is padded with 'x', so judge gets a string
    // longer than any data file holds and expects it to be refused.
    for (int i = 0; i < FilePasswordLength(record); ++i)
        text += QChar(i < FilePasswordMaxLength ? characters[size_t(i)] : uint8_t('x'));
    return text;
}

void judge(const PasswordRecord& record) {
    if (!IsFilePasswordProtected(record)) return;
    const QString given = recordPassword(record);
    const FilePasswordCheck right = JudgeFilePassword(record, given, true);
    if (given.size() <= FilePasswordMaxLength && right != FilePasswordCheck::Passed)
        FuzzFault("the password the record holds is refused");
    if (given.size() > FilePasswordMaxLength && right == FilePasswordCheck::Passed)
        FuzzFault("a password longer than a data file can hold passed");
    if (!given.isEmpty()) {
        QString wrong = given;
        // Flipping the low bit always changes the first character, e.g. 'a' (0x61) becomes '`'
        // (0x60), so the result must not pass.
        wrong[0] = QChar(wrong[0].unicode() ^ 1);
        if (JudgeFilePassword(record, wrong, true) == FilePasswordCheck::Passed)
            FuzzFault("a wrong password passed");
    }
    if (JudgeFilePassword(record, given + QLatin1Char('x'), true) == FilePasswordCheck::Passed)
        FuzzFault("a longer password passed");
    if (JudgeFilePassword(record, given, false) == FilePasswordCheck::Passed)
        FuzzFault("a cancelled dialog passed");
}

}  // namespace

void FuzzDataFileOpen(const uint8_t* data, size_t size) {
    // The shipped start-up file and definitions, read only; the file itself in a folder of the run's own.
    static const bool folderSet = (ProgramFolder::setCurrent(QStringLiteral(PABX_RUNTIME_SOURCE_DIR)), true);
    (void)folderSet;
    static const QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("fuzz.qvr"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        // Truncate keeps a shorter input from ending in the bytes of a longer earlier one; the
        // enclosing braces close the file before it is read.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
            FuzzFault("the input could not be written");
    }

    const DataFileRead read = ReadDataFile(path);
    // E.g. an empty input must give WrongSize with read.size 0, and still a non-empty size
    // message.
    if (input.size() != DataImage::Size) {
        if (read.status != DataFileRead::Status::WrongSize || read.size != input.size())
            FuzzFault("a file of the wrong size not refused by its size");
        if (DataFileSizeMessage(path, read.size).isEmpty()) FuzzFault("no message for the wrong size");
        return;
    }
    if (!read.ok() || read.bytes != input) FuzzFault("a whole data file not read as it is");
    judge(read.passwordRecord());

    DataImage image;
    image.assign(read.bytes);
    // Before any model is loaded the model number is image byte 0.
    const IdentifyResult result = IdentifyModelFromImage(image, Model{}, IdentifyContext{});
    if (!result) {
        if (result.error.isEmpty()) FuzzFault("a model refused without a message");
        return;
    }
    if (result.identification->modelCode != image.byte(0)) FuzzFault("the model number is not the image's");
    FuzzModelPages(result.identification->model, image, result.identification->modelCode);
}

QList<QByteArray> DataFileSeeds() {
    QList<QByteArray> seeds =
        FilesOf(QStringLiteral(PABX_RUNTIME_SOURCE_DIR "/dbf"), {QStringLiteral(".qvr")});
    seeds += FilesOf(QStringLiteral(PABX_FUZZ_CORPUS_DIR "/datafile"));
    return seeds;
}

}  // namespace pabx::test
