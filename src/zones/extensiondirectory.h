#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace pabx {

class DataImage;
struct Model;

// Where the data image keeps the stations of the model in force.
struct StationLayout {
    int zone502 = 0;       // extension numbers: 16 bits per port from here, low byte first
    int stationType = 0;   // Z502STType: station type of port p in bits 4..7 of this + p
    int stationName = 0;   // Z502STName: names; the DSS masters lie just before them
    int maxSt = 0;         // Max_ST
    int stationOrder = 0;  // StNdxAddr: the port at each list row
    int stationTotal = 0;  // StTotalAddr
    int highestPort = 0;   // MaxStAddr: the highest port number
    bool dynamic = false;  // Dynamic: the station count is stationTotal's byte
    int digitCount = 0;    // Zone205Addr: the extension digit count
    int portPosition = 0;  // StPosAddr
    int portSlot = 0;      // StSlotAddr
    int modelCode = 0;     // ModelCode: chooses the form of the port labels

    static StationLayout of(const Model& model, int modelCode);
};

// Which form of a station number a list shows.
enum class StationListForm {
    FullBuild,  // "ST.101", as the page refresh fills the zone lists
    Rebuild,    // "ST 101", as a rebuild after a station edit fills them
};

// The extension directory: ties each station's port (its index in the per-port tables), its list row
// (its place in the exchange's station order) and its extension number together. It is derived from
// the data image, never saved; the page refresh builds it whole and a station edit that changes a
// number, a type or a DSS master rebuilds it. Reading an image never writes to it.
class ExtensionDirectory final {
public:
    static constexpr int Ports = 256;
    static constexpr uint8_t DssConsole = 5;

    // The station step of the full build: the station count, the numbers of every port (0 for a DSS
    // console), the list-row maps and the DSS items.
    void build(const DataImage& image, const StationLayout& layout);
    // The port step of the full build: the label of every port up to the highest.
    void buildPortLabels(const DataImage& image, const StationLayout& layout);
    // After a station edit: numbers, the numbers shown for DSS consoles (their master's), the DSS items
    // and the list-row maps again, for the listed ports only. The station count and the port labels
    // stay.
    void rebuild(const DataImage& image, const StationLayout& layout);

    // The listed port that has this number, the first in list order; 0 for number 0 or none.
    uint8_t FindPortByExtension(int number) const;

    int StationCount = 0;
    int DigitCount = 0;                              // width of the number shown for no number
    std::array<int, Ports> ExtNo{};                  // by port
    std::array<int, Ports> DisplayExtNo{};           // by port, as CB_STNo shows it after a rebuild
    std::array<QString, Ports> PortLabel{};          // by port
    std::array<uint8_t, Ports + 1> PortOfListPos{};  // by list row
    std::array<uint8_t, Ports + 1> STPosOfPort{};    // by port
    std::array<uint8_t, Ports> DssPortOfItem{};      // by cboDSS item; item 0 names no port
    std::array<uint8_t, Ports> DssItemOfPort{};      // by port
    int DssItemCount = 0;                            // items of cboDSS after the none-item

    // The number of a port as the lists show it: its number in decimal, or a row of zeros as wide as
    // the extension numbers when it has none.
    QString numberText(int number) const;
    // The station text of a stored port byte: the port's number, zeros for 0 or a port with none.
    QString stationText(uint8_t port) const;
    // The list item of a port in a list with a none-item (0 for port 0).
    int itemOfPort(uint8_t port) const { return port == 0 ? 0 : STPosOfPort[port] + 1; }
    // The port behind item k of a list with a none-item (0 for the none-item).
    uint8_t portOfItem(int item) const;

    // The items of the station lists, the none-item first where a list has one.
    QStringList zoneListItems(const QString& noneItem, StationListForm form) const;  // CB_400 ...
    QStringList templateItems(const QString& noneItem) const;                        // cboSTNo
    QStringList portItems() const;                                                   // CB_Port
    QStringList stationNumberItems(StationListForm form) const;                      // CB_STNo, CB_508_1
    QStringList dssItems(const QString& noneItem) const;                             // cboDSS

    // The label of a port by the model's rule (model 3 and 17: the shelf from the position and the
    // slot; model 19: shelf 1 up to port 66, then 2, and the slot; any other: the slot).
    static QString portLabel(int modelCode, int port, uint8_t position, uint8_t slot);

private:
    int storedNumber(const DataImage& image, const StationLayout& layout, int port) const;
    bool isDssConsole(const DataImage& image, const StationLayout& layout, int port) const;
    void addDssItem(uint8_t port);
    int rows() const;
};

}  // namespace pabx
