#pragma once

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace pabx::test {

// One fuzz input: the text of an INI file, read as the start-up file and as a language file are
// read. As the start-up file: its problem, the login, the language list of the login dialog, the
// model list, the serial port map and the loader's settings, then the hashed password written back
// as the login does it. As a language file: its problem, the text table and the main window's texts
// at the logic level (the counts, numbered lists, key lists and grid sizes it takes from the file;
// the window's controls themselves need a screen). Aborts when a count leaves its limit, a list is
// not as long as its count, a grid size leaves 1 to 256, or a write loses the written value or
// changes a key of another section.
void FuzzIniFile(const uint8_t* data, size_t size);

// The shipped INI files of Init and the inputs of faults found before.
QList<QByteArray> IniSeeds();

}  // namespace pabx::test
