/*
 * Reads values from a model definition INI file and turns a missing or non-numeric value into an
 * Error naming the file, section and key. The zone lookups chain: a zone's [ZoneBlocks] entry
 * gives its first block, and that block's [ZoneCMDMapping] entry, length then address, gives the
 * address.
 */
#include "definitionreader.h"

#include "core/error.h"
#include "core/helpers.h"

#include <QFileInfo>

namespace pabx::datagen {

DefinitionReader::DefinitionReader(const QString& path) : m_ini(path) {
    if (!m_ini.exists()) throw Error(QStringLiteral("%1: the model definition was not found").arg(path));
}

QString DefinitionReader::value(const QString& section, const QString& key) const {
    if (!m_ini.hasKey(section, key))
        throw Error(QStringLiteral("%1 [%2] %3: the key is missing")
                        .arg(QFileInfo(m_ini.path()).fileName(), section, key));
    return m_ini.readString(section, key, QString());
}

int DefinitionReader::integer(const QString& section, const QString& key) const {
    const QString text = value(section, key);
    const auto number = StrToIntStrict(text);
    if (!number)
        throw Error(QStringLiteral("%1 [%2] %3: %4")
                        .arg(QFileInfo(m_ini.path()).fileName(), section, key, NotAnIntegerMessage(text)));
    return *number;
}

// Does not go through value and passes 0 as the default, so no missing-key error is raised here,
// unlike integer and field.
bool DefinitionReader::flag(const QString& section, const QString& key) const {
    return m_ini.readInteger(section, key, 0) != 0;
}

int DefinitionReader::field(const QString& section, const QString& key, int n) const {
    // Field n counts from 1: for "40,3", n = 1 gives 40 and n = 2 gives 3. A missing key throws
    // inside value before any field is cut.
    const QString text = GetDelimitedField(n, value(section, key), QStringLiteral(","));
    const auto number = StrToIntStrict(text);
    if (!number)
        throw Error(QStringLiteral("%1 [%2] %3: %4")
                        .arg(QFileInfo(m_ini.path()).fileName(), section, key, NotAnIntegerMessage(text)));
    return *number;
}

int DefinitionReader::zoneAddress(const QString& zone) const {
    // Field 1 of a [ZoneBlocks] entry is the zone's first block.
    return blockAddress(field(QStringLiteral("ZoneBlocks"), zone, 1));
}

int DefinitionReader::blockAddress(int block) const {
    // Block rows are written length first, then address, so the address is field 2 and the length
    // field 1.
    return field(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Item") + ThreeDigitText(block), 2);
}

int DefinitionReader::blockLength(int block) const {
    return field(QStringLiteral("ZoneCMDMapping"), QStringLiteral("Item") + ThreeDigitText(block), 1);
}

}  // namespace pabx::datagen
