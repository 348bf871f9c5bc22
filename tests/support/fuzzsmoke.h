#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace pabx::test {

// A fault a fuzz target found: says what it is and aborts, so that libFuzzer keeps the input; in the
// short pass the input is kept as <name>-fault in the working folder.
[[noreturn]] void FuzzFault(const char* what);

// One fuzz target's input function: it aborts on a fault, returns on anything the reader may do.
using FuzzInput = void (*)(const uint8_t* data, size_t size);

// The files of a folder (not its subfolders) whose names end in one of the suffixes (any case), in
// name order; an empty suffix list takes every file.
QList<QByteArray> FilesOf(const QString& folder, const QStringList& suffixes = {});

// A fuzz target's short, repeatable pass, the same on every run: every seed as it is, then rounds
// inputs made from the seeds by the mutations a damaged or hand-edited file shows (bytes changed,
// cut, repeated or inserted, lines swapped, numbers made huge or negative, line ends changed).
// Binary inputs (Mutations::Bytes) mostly keep their size, since a reader of a fixed-size file
// refuses any other size before it looks further. Prints what it did and returns the exit code of the test;
// argv[1], when given, replaces rounds.
enum class Mutations { Text, Bytes };
int RunFuzzSmoke(const char* name, const QList<QByteArray>& seeds, FuzzInput input, int rounds, int argc,
                 char** argv, Mutations mutations = Mutations::Text);

// Writes the seeds into folder as files of their own, named by their content's hash, for libFuzzer's
// corpus; does nothing when folder is empty.
void WriteFuzzSeeds(const QString& folder, const QList<QByteArray>& seeds);

}  // namespace pabx::test
