#pragma once

#include <QString>
#include <array>

namespace pabx {

class DataDocument;
struct StationZones;

// The settings one station hands on to others: the eight Zone503 and eight Zone504 items, the
// Zone505 and Zone506 flags and the two Zone507 items. An item of -1 (a box that shows nothing)
// keeps what the receiving station holds there.
struct InheritedSettings {
    std::array<int, 8> zone503{};
    std::array<int, 8> zone504{};
    std::array<bool, 8> zone505{};
    std::array<bool, 8> zone506{};
    int timeLimit = 0;  // CB_507_1 item, stored in BCD
    int facGroup = 0;   // CB_507_2 item, stored in BCD
};

// Writes the twelve bytes of the settings for one port: four Zone503 and four Zone504 nibble pairs,
// the Zone505 and Zone506 bytes and the two BCD bytes of Zone507. A port without places is skipped.
void ApplyInheritedSettings(DataDocument& document, const StationZones& zones,
                            const InheritedSettings& settings, int port);

// The number in the inheritance list: zeros as wide as the digit count for no number; otherwise the
// number, led by "0" below 100 in a three-digit system, and by "00" below 100 or "0" below 1000 in a
// four-digit one; empty for a digit count other than 2, 3 or 4.
QString InheritNumberText(int number, int digitCount);
// One station of the inheritance list: "<port item> - <number> - <name>".
QString InheritListItem(const QString& portItem, const QString& numberText, const QString& name);

}  // namespace pabx
