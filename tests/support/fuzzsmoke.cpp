/*
 * Runs a fuzz target's short pass. First each seed goes through as given. Then an mt19937 with a
 * fixed seed picks seeds and changes them, by text-style edits or by byte overwrites in place. The
 * input in flight is held in file-scope pointers, so FuzzFault can write it to a file before
 * aborting. FilesOf loads seed files and WriteFuzzSeeds stores them under names made from their
 * content.
 */
#include "fuzzsmoke.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace pabx::test {

namespace {

using Rng = std::mt19937;

// Values that have broken readers before: the largest and smallest integers, just past them, signs,
// hexadecimal, empty and non-numeric text.
const char* const kNumbers[] = {"2147483647", "2147483648",  "-2147483648", "-1",  "0",    "0x7FFFFFFF",
                                "0xFFFFFFFF", "99999999999", "255",         "256", "9999", "10000",
                                "",           "x",           " 7",          "1e9", "+5",   "0x"};

// A position from 0 to size inclusive, so inserts and cuts can land at the very end; an empty
// array always gives 0.
qsizetype at(Rng& rng, const QByteArray& b) {
    return b.isEmpty() ? 0 : qsizetype(rng() % quint32(b.size() + 1));
}

// A number somewhere in the text replaced by one of kNumbers, or one put after an "=".
void changeNumber(Rng& rng, QByteArray& b) {
    const QByteArray number = kNumbers[rng() % std::size(kNumbers)];
    // Looks for an "=" from a random point and falls back to the first one. With none at all, the
    // number is inserted somewhere instead.
    qsizetype from = b.indexOf('=', at(rng, b));
    if (from < 0) from = b.indexOf('=');
    if (from < 0) {
        b.insert(at(rng, b), number);
        return;
    }
    ++from;
    qsizetype to = from;
    while (to < b.size() && b[to] != '\r' && b[to] != '\n' && b[to] != ',' && b[to] != ';') ++to;
    b.replace(from, to - from, number);
}

// Two lines swapped, a line dropped or a line repeated.
void changeLines(Rng& rng, QByteArray& b) {
    QList<QByteArray> lines = b.split('\n');
    // Text with no line break is left as it is.
    if (lines.size() < 2) return;
    const qsizetype i = qsizetype(rng() % quint32(lines.size()));
    const qsizetype j = qsizetype(rng() % quint32(lines.size()));
    // i and j may be equal, so a swap can change nothing.
    switch (rng() % 3) {
        case 0:
            lines.swapItemsAt(i, j);
            break;
        case 1:
            lines.removeAt(i);
            break;
        default:
            // Puts a copy of line i at index j, which repeats it.
            lines.insert(j, lines[i]);
            break;
    }
    b = lines.join('\n');
}

QByteArray mutated(Rng& rng, QByteArray b) {
    // Makes one to four edits per input, each chosen among nine cases. Number edits hold two of
    // the nine cases, so they come up twice as often as the others.
    const int steps = 1 + int(rng() % 4);
    for (int s = 0; s < steps; ++s) {
        switch (rng() % 9) {
            case 0:
                if (!b.isEmpty()) b[qsizetype(rng() % quint32(b.size()))] = char(rng());
                break;
            case 1:
                b.truncate(at(rng, b));
                break;
            case 2: {
                const qsizetype from = at(rng, b);
                // Copies a run of up to 63 bytes from one point to another; mid clips the run at
                // the end of the array.
                b.insert(at(rng, b), b.mid(from, qsizetype(rng() % 64)));
                break;
            }
            case 3:
                // Cuts up to 31 bytes; a count past the end removes only the rest.
                b.remove(at(rng, b), qsizetype(rng() % 32));
                break;
            case 4:
            case 5:
                changeNumber(rng, b);
                break;
            case 6:
                changeLines(rng, b);
                break;
            case 7:
                // Line ends are made all "\n" first, so each becomes either "\r\n" or a lone "\r"
                // without doubling.
                b.replace("\r\n", "\n");
                b.replace('\n', rng() % 2 ? QByteArray("\r\n") : QByteArray("\r"));
                break;
            default: {
                static const char* const pieces[] = {"[",    "]", "=",  "\n[", "\0", "\xEF\xBB\xBF",
                                                     "\xFF", ";", "\\", ",",   "..", "/"};
                const char* piece = pieces[rng() % std::size(pieces)];
                // strlen of the "\0" piece is 0, so the length is raised to 1 and that one byte is
                // inserted.
                b.insert(at(rng, b), QByteArray(piece, qsizetype(std::max<size_t>(1, std::strlen(piece)))));
                break;
            }
        }
    }
    return b;
}

// Bytes and runs of bytes overwritten in place; now and then the size changed as well.
QByteArray overwritten(Rng& rng, QByteArray b) {
    // Empty input, and about one input in eight, get the text edits instead, so the size sometimes
    // changes too.
    if (b.isEmpty() || rng() % 8 == 0) return mutated(rng, b);
    const int steps = 1 + int(rng() % 8);
    for (int s = 0; s < steps; ++s) {
        const qsizetype from = qsizetype(rng() % quint32(b.size()));
        // Half the runs are one byte and the rest 1 to 64 bytes, clipped at the end: from 90 in a
        // 100-byte array, a run has at most 10 bytes.
        const qsizetype n = std::min<qsizetype>(rng() % 2 ? 1 : 1 + qsizetype(rng() % 64), b.size() - from);
        // A run's fill is 0xFF a third of the time, 0 or a random byte otherwise, and about one
        // byte in four gets a random value of its own.
        const char fill = rng() % 3 == 0 ? char(0xFF) : rng() % 2 ? char(0) : char(rng());
        for (qsizetype i = from; i < from + n; ++i) b[i] = rng() % 4 == 0 ? char(rng()) : fill;
    }
    return b;
}

// The input the short pass is running, kept by a fault for running it again.
const QByteArray* g_running = nullptr;
// Set by RunFuzzSmoke; while it is null FuzzFault writes no file.
const char* g_name = nullptr;

void run(FuzzInput input, const QByteArray& bytes) {
    // Points at the caller's bytes only during the call, so a fault inside input can save them; it
    // is cleared afterwards.
    g_running = &bytes;
    input(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    g_running = nullptr;
}

}  // namespace

void FuzzFault(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    if (g_running && g_name) {
        // Writes <name>-fault in the current folder and replaces any earlier one. The kept message
        // is printed only when every byte was written.
        const QString kept = QDir::current().filePath(QString::fromLatin1(g_name) + QStringLiteral("-fault"));
        QFile file(kept);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(*g_running) == g_running->size())
            std::fprintf(stderr, "fuzz: the input is kept in %s\n", qPrintable(kept));
    }
    // Aborts whether or not the input could be kept.
    std::abort();
}

QList<QByteArray> FilesOf(const QString& folder, const QStringList& suffixes) {
    QList<QByteArray> files;
    const QDir dir(folder);
    // Hidden files are included, unreadable ones are skipped, and subfolders are left out because
    // only files are listed.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        bool wanted = suffixes.isEmpty();
        for (const QString& suffix : suffixes) wanted = wanted || name.endsWith(suffix, Qt::CaseInsensitive);
        if (!wanted) continue;
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) files << file.readAll();
    }
    return files;
}

int RunFuzzSmoke(const char* name, const QList<QByteArray>& seeds, FuzzInput input, int rounds, int argc,
                 char** argv, Mutations mutations) {
    g_name = name;
    // atoi gives 0 for non-numeric text, so such an argument, or a negative one, runs the seeds
    // only.
    if (argc > 1) rounds = std::atoi(argv[1]);
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "%s: no seeds\n", name);
        return 1;
    }
    // Seeds run first and unchanged, so a fault in a plain file shows before any mutation.
    for (const QByteArray& seed : seeds) run(input, seed);
    // The fixed seed makes every run pick and change inputs the same way, so a fault found once
    // repeats.
    Rng rng(20261214);
    for (int round = 0; round < rounds; ++round) {
        // The mutators take the chosen seed by value, so the seeds themselves stay unchanged.
        const QByteArray& seed = seeds[qsizetype(rng() % quint32(seeds.size()))];
        run(input, mutations == Mutations::Bytes ? overwritten(rng, seed) : mutated(rng, seed));
    }
    std::printf("%s: %lld seeds and %d mutated inputs, no fault\n", name,
                static_cast<long long>(seeds.size()), rounds);
    return 0;
}

void WriteFuzzSeeds(const QString& folder, const QList<QByteArray>& seeds) {
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    for (const QByteArray& seed : seeds) {
        // The hex SHA-1 of the content names the file, so equal seeds share one file and a rerun
        // overwrites instead of adding.
        const QString name =
            QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex());
        QFile file(QDir(folder).filePath(QStringLiteral("seed-") + name));
        // A seed whose file cannot be opened is skipped without a message.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(seed);
    }
}

}  // namespace pabx::test
