#pragma once

#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace pabx {

class ExtensionDirectory;

// The station list that station keys show and choose from: one row per listed station, in the
// exchange's station order, with the text the list shows for it (its extension number) and its
// port. The station pages build it (RebuildStationLists); the key pad only reads it.
class KeyStationList final {
public:
    KeyStationList() = default;
    // Rows past 256 are not kept: a value byte cannot name them.
    KeyStationList(const QStringList& numbers, const QList<uint8_t>& ports);
    // The station rows of the extension directory, each with its number as cboSTNo shows it.
    static KeyStationList of(const ExtensionDirectory& directory);

    int rowCount() const { return int(m_numbers.size()); }
    const QStringList& numbers() const { return m_numbers; }
    // PortOfListPos: the port of a row; nothing for a row the list does not have.
    std::optional<uint8_t> portOfRow(int row) const;
    // STPosOfPort: the row that lists the port; nothing when no row lists it.
    std::optional<int> rowOfPort(uint8_t port) const;

    bool operator==(const KeyStationList&) const = default;

private:
    QStringList m_numbers;
    QList<uint8_t> m_ports;
    std::array<int, 256> m_rowOfPort{};  // row + 1, 0 for a port no row lists
};

}  // namespace pabx
