#pragma once

#include <QString>
#include <QStringList>

#include "core/inifile.h"

namespace pabx {

// The ways the main window's texts are read from a language file, as plain functions so that each
// can be checked on its own. A missing text reads "Error", a missing or non-numeric count 0.

// A text key: its value, or "Error".
QString CaptionKey(const IniFile& ini, const QString& section, const QString& key);
// An integer key: its value, or 0. A count above MaxCount is taken as MaxCount: a broken file must
// not make the program build lists and grids of millions of entries.
constexpr int MaxCount = IniFile::MaxCount;
int CountKey(const IniFile& ini, const QString& section, const QString& key);
// A zone's grid numbers its rows and its columns by one byte each (ports, CO lines, groups, codes,
// entries), so no zone holds more than 255 of either: with the title row or column a grid has at most
// MaxGridLines of them, whatever a language file says.
constexpr int MaxGridLines = 256;
// The row (or column) count a size key gives: one title row and value rows, never less than one nor
// more than MaxGridLines.
int SizeKeyCount(int value);
// The count itself, where a key gives the count with its title row: 1 to MaxGridLines.
int ShapeKeyCount(int value);
// Item001 .. ItemN of a section, in order ("Item" and the number with at least three digits); empty
// for a count of 0 or less.
QStringList NumberedList(const IniFile& ini, const QString& section, int count);
// The names of all keys of a section in the order they stand in the file; empty for no section.
QStringList KeyNameList(const IniFile& ini, const QString& section);
// A title: the prefix followed by the decimal number.
QString NumberedTitle(const QString& prefix, int n);
// "AM 0H" .. "AM 12H", "PM 1H" .. "PM 11H": item i is hour i of the day.
QStringList HourList();
// "<n>Min" for n = from .. to.
QStringList MinuteList(int from, int to);
// prefix followed by n for n = from .. to.
QStringList IndexList(const QString& prefix, int from, int to);

}  // namespace pabx
