#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace pabx::test {

class TestProgramFolder;

// A model definition written by a test: a complete, valid small model by default, edited key by key
// to make the case the test needs. Its layout (the figures below) is what the tests check against.
class DefinitionFixture final {
public:
    static constexpr int TotalBlock = 60;
    static constexpr int BlockLength = 200;
    static constexpr int FirstBlockAddress = 1250;  // block i lies at 1250 + 200 i
    static constexpr int SpeedDialNumbers = 50000;
    static constexpr int FacArea = 60000;

    DefinitionFixture();

    DefinitionFixture& set(const QString& section, const QString& key, const QString& value);
    DefinitionFixture& set(const QString& section, const QString& key, int value);
    DefinitionFixture& remove(const QString& section, const QString& key);
    DefinitionFixture& removeSection(const QString& section);
    // Writes the header of a section with other letters (SYSTEM for System); the keys stay.
    DefinitionFixture& renameSection(const QString& section, const QString& header);
    // Only the first count blocks of the block map, with TotalBlock set to match.
    DefinitionFixture& withBlocks(int count);

    QByteArray text() const;
    // Writes the definition as define/<fileName> of the folder; returns its path.
    QString writeTo(const TestProgramFolder& folder, const QString& fileName) const;

private:
    using Keys = QList<QPair<QString, QString>>;
    QList<QPair<QString, Keys>> m_sections;
    Keys& section(const QString& name);
};

// A 72,000-byte data image for the fixture's layout: model number at byte 0, the version letters at
// bytes 2 to 5, and the station and CO line counts at the fixture's [SystemParam] offsets.
QByteArray FixtureImage(int modelCode, const QByteArray& version = "SI12", int stations = 24,
                        int maxStation = 33, int coLines = 6, int maxCo = 8);

}  // namespace pabx::test
