/*
 * Holds the plain reading rules for the main window's texts: lookups that fall back to "Error" or
 * 0, two clamps that bound grid sizes by MaxGridLines, and builders of numbered, hour, minute and
 * index lists.
 */
#include "readpatterns.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/inifile.h"

namespace pabx {

namespace {
const QString kError = QStringLiteral("Error");
}

QString CaptionKey(const IniFile& ini, const QString& section, const QString& key) {
    return ini.readString(section, key, kError);
}

int CountKey(const IniFile& ini, const QString& section, const QString& key) {
    return ini.readCount(section, key, 0);
}

// The value counts data rows, so one title row is added: 5 gives 6, 0 or less gives 1 (title
// only), 300 is cut to 255 and gives 256.
int SizeKeyCount(int value) {
    return value < 1 ? 1 : std::min(value, MaxGridLines - 1) + 1;
}

// Here the key already counts the title line: 0 gives 1, 7 gives 7, 300 gives 256.
int ShapeKeyCount(int value) {
    return std::clamp(value, 1, MaxGridLines);
}

// Count 3 reads Item001, Item002, Item003; a missing key adds "Error", so the list always has
// count entries.
QStringList NumberedList(const IniFile& ini, const QString& section, int count) {
    QStringList items;
    if (count <= 0) return items;
    for (int n = 1; n <= count; ++n)
        items << ini.readString(section, QStringLiteral("Item") + ThreeDigitText(n), kError);
    return items;
}

QStringList KeyNameList(const IniFile& ini, const QString& section) {
    return ini.keys(section);
}

QString NumberedTitle(const QString& prefix, int n) {
    return prefix + QString::number(n);
}

// 24 entries, so the index is the hour of the day: "PM 1H" is entry 13.
QStringList HourList() {
    QStringList items;
    for (int h = 0; h <= 12; ++h) items << QStringLiteral("AM %1H").arg(h);
    for (int h = 1; h <= 11; ++h) items << QStringLiteral("PM %1H").arg(h);
    return items;
}

QStringList MinuteList(int from, int to) {
    QStringList items;
    for (int n = from; n <= to; ++n) items << QString::number(n) + QStringLiteral("Min");
    return items;
}

QStringList IndexList(const QString& prefix, int from, int to) {
    QStringList items;
    for (int n = from; n <= to; ++n) items << prefix + QString::number(n);
    return items;
}

}  // namespace pabx
