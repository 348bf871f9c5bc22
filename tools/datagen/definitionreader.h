#pragma once

#include "core/inifile.h"

#include <QList>
#include <QString>

namespace pabx::datagen {

// What the data builder needs of a model definition, read from the file itself so that a data file
// always matches the definition it ships with. Every value the builder relies on must be present: a
// missing or malformed one raises Error naming the file, section and key.
class DefinitionReader final {
public:
    explicit DefinitionReader(const QString& path);

    int integer(const QString& section, const QString& key) const;
    bool flag(const QString& section, const QString& key) const;
    // Field n (from 1) of a comma-separated value, as a number.
    int field(const QString& section, const QString& key, int n) const;

    // Address of a zone: the address of its first block.
    int zoneAddress(const QString& zone) const;
    int blockAddress(int block) const;
    int blockLength(int block) const;
    int totalBlocks() const { return integer(QStringLiteral("System"), QStringLiteral("TotalBlock")); }

private:
    QString value(const QString& section, const QString& key) const;

    IniFile m_ini;
};

}  // namespace pabx::datagen
