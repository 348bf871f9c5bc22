/*
 * Keeps the station rows with two lookups: row to port from the kept port list, and port to row
 * from a 256-entry table filled once in the constructor.
 */
#include "keystationlist.h"

#include "zones/extensiondirectory.h"

namespace pabx {

KeyStationList::KeyStationList(const QStringList& numbers, const QList<uint8_t>& ports) {
    const int rows = int(std::min({numbers.size(), ports.size(), qsizetype(256)}));
    m_numbers = numbers.mid(0, rows);
    m_ports = ports.mid(0, rows);
    // The first row that lists a port is the one a station key of that port shows.
    for (int row = rows - 1; row >= 0; --row) m_rowOfPort[m_ports[row]] = row + 1;
}

KeyStationList KeyStationList::of(const ExtensionDirectory& directory) {
    // Item 0 of the template items is dropped, so row n here pairs with PortOfListPos[n].
    const QStringList numbers = directory.templateItems(QString()).mid(1);
    QList<uint8_t> ports;
    ports.reserve(numbers.size());
    for (int row = 0; row < numbers.size(); ++row) ports.append(directory.PortOfListPos[size_t(row)]);
    return {numbers, ports};
}

std::optional<uint8_t> KeyStationList::portOfRow(int row) const {
    if (row < 0 || row >= m_ports.size()) return std::nullopt;
    return m_ports[row];
}

std::optional<int> KeyStationList::rowOfPort(uint8_t port) const {
    const int row = m_rowOfPort[port];
    if (row == 0) return std::nullopt;
    return row - 1;
}

}  // namespace pabx
