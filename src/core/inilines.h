#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pabx {

// One change to an INI file's text: a key set to a value, or a key removed.
struct IniEdit {
    QString section;
    QString key;
    QString value;
    bool remove = false;
};

// Applies the edits, in order, to the raw text of an INI file and returns the new text. Only the lines
// of the keys that are set or removed change; every other line (comments, blank lines, spacing, the
// order of sections and keys, a last line without its line end) stays byte for byte. Sections and keys
// are matched without regard to case, as the Windows rules have it. A key set that is already there
// keeps its own spelling and the spacing around its "="; a new key goes after the last key of its
// section, a new section at the end of the file. New lines take the file's own line end.
QByteArray ApplyIniEdits(const QByteArray& text, const QList<IniEdit>& edits);

}  // namespace pabx
