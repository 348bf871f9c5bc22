/*
 * Fills the default data image of a shipped model and builds a file-password record. A Builder
 * pairs the ModelSpec with a DefinitionReader on the definition file: every address and table size
 * is read back from that file by section and key, while the sample content comes from the spec and
 * fixed tables here. The constructor checks the spec against the file and works out the station
 * order, and build then runs one pass per area in a fixed sequence, each writing bytes through
 * DataImage. A missing key or a mismatch between spec and file raises Error.
 */
#include "imagebuilder.h"

#include "core/error.h"
#include "definitionreader.h"
#include "shippedmodels.h"
#include "zonerows.h"

#include <QStringList>

namespace pabx::datagen {

namespace {

// Section names shared by many lookups below.
const QString kSystem = QStringLiteral("System");
const QString kSystemParam = QStringLiteral("SystemParam");
const QString kZoneAddress = QStringLiteral("ZoneAddress");
const QString kUIAddress = QStringLiteral("UIAddress");

// Dial digits as the zones keep them: "1" to "9" are 1 to 9, "0" is 10.
uint8_t digitCode(QChar c) {
    // For "203" this yields 2, 10 and 3.
    return c == u'0' ? 10 : uint8_t(c.unicode() - u'0');
}

// Code 15 ("_") fills the positions after the digits of an account code or password.
constexpr uint8_t kNoDigit = 15;
// The programming password marks the positions it does not use with 0x5F.
constexpr uint8_t kUnusedPosition = 0x5F;

// Writes exactly width bytes, the digit codes and then padding; digits past width are dropped.
// "123" in width 8 with kNoDigit gives 1, 2, 3 and then five 15s.
void putDigits(DataImage& image, int offset, int width, const QString& digits, uint8_t padding) {
    for (int k = 0; k < width; ++k)
        image.setByte(offset + k, k < digits.size() ? digitCode(digits[k]) : padding);
}

// The speed-dial table packs two digits per byte, high nibble first, 0 ("d") after the number.
void putPackedDigits(DataImage& image, int offset, const QString& digits) {
    // Always writes 15 bytes, room for 30 digits; "0215" gives 0xA2 (codes 10 and 2), then 0x15,
    // then zero bytes.
    for (int j = 0; j < 15; ++j) {
        const uint8_t high = 2 * j < digits.size() ? digitCode(digits[2 * j]) : 0;
        const uint8_t low = 2 * j + 1 < digits.size() ? digitCode(digits[2 * j + 1]) : 0;
        image.setByte(offset + j, uint8_t(high << 4 | low));
    }
}

// Names of the first stations of an installation; the others are called after their numbers.
const QStringList kStationNames = {
    QStringLiteral("Reception"), QStringLiteral("Manager"),    QStringLiteral("Sales 1"),
    QStringLiteral("Sales 2"),   QStringLiteral("Accounts"),   QStringLiteral("Warehouse"),
    QStringLiteral("Workshop"),  QStringLiteral("Meeting rm"), QStringLiteral("Fax"),
    QStringLiteral("Doorphone"),
};

// Names cycle with a round number appended: entry 12 becomes "Post office 2".
const QStringList kSpeedDialNames = {
    QStringLiteral("Head office"), QStringLiteral("Bank"),      QStringLiteral("Post office"),
    QStringLiteral("Taxi"),        QStringLiteral("Supplier"),  QStringLiteral("Service desk"),
    QStringLiteral("Courier"),     QStringLiteral("Town hall"), QStringLiteral("Garage"),
    QStringLiteral("Printer co"),
};

// Everything the builder needs while it fills one image.
class Builder {
public:
    // s is Max_ST + 1, the stride of the per-port tables, since byte 0 of such a row belongs to no
    // port. A spec whose dynamic switch disagrees with [System] Dynamic is refused before anything
    // is written, and the station order is fixed here so every pass can use it.
    Builder(const ModelSpec& model, const QString& path) : m(model), d(path) {
        maxSt = d.integer(kSystem, QStringLiteral("Max_ST"));
        s = maxSt + 1;
        currCo = d.integer(kSystem, QStringLiteral("Curr_CO"));
        maxCo = d.integer(kSystem, QStringLiteral("Max_CO"));
        if (m.dynamic != d.flag(kSystem, QStringLiteral("Dynamic")))
            throw Error(QStringLiteral("%1: [System] Dynamic does not match the model").arg(path));
        listStations();
    }

    // Each pass reads its own addresses from the definition and none reads the image back; where
    // two passes write the same byte, the later one wins.
    DataImage build() {
        systemArea();
        zone100And200();
        zone300();
        zone400();
        keys();
        stations();
        coLines();
        isdn();
        tail();
        speedDial();
        accountCodes();
        return image;
    }

private:
    // The address of zone n through its first block; a zone missing from [ZoneBlocks] throws.
    int zone(int number) const { return d.zoneAddress(QStringLiteral("Zone%1").arg(number)); }
    int at(const QString& section, const QString& key) const { return d.integer(section, key); }
    // Reads section "Zone<n>", by default its ItemCount.
    int count(int zoneNumber, const QString& key = QStringLiteral("ItemCount")) const {
        return d.integer(QStringLiteral("Zone%1").arg(zoneNumber), key);
    }

    // The ports in station-list order. The fixed models list their ports in order; a dynamic model
    // lists the ports of its cards in the order the cards were found, eight ports a card, and then
    // the ports of its empty slots.
    void listStations() {
        const int maxStByte = m.maxStByte;
        if (m.cardOrder.isEmpty()) {
            for (int p = 1; p <= maxStByte; ++p) order << p;
        } else {
            // Card c holds ports 8(c - 1) + 1 to 8c, so card 3 lists ports 17 to 24 in order.
            for (int card : m.cardOrder)
                for (int c = 0; c < 8; ++c) order << 8 * (card - 1) + c + 1;
            // Ports on no found card follow in ascending order.
            for (int p = 1; p <= maxStByte; ++p)
                if (!order.contains(p)) order << p;
        }
        // A card listed twice or a card reaching past maxStByte adds ports beyond the maxStByte
        // distinct ones, so the size check throws; so do more installed stations than ports.
        if (m.installedStations > maxStByte || order.size() != maxStByte)
            throw Error(QStringLiteral("Model %1: the station list does not fit").arg(m.modelCode));
    }
    // The DSS consoles are the last dssConsoles installed rows: with 20 installed and 2 consoles,
    // rows 18 and 19.
    bool isDss(int row) const {
        return row >= m.installedStations - m.dssConsoles && row < m.installedStations;
    }
    // Rows are counted with the consoles included: with firstExtension 201, row 3 gets 204, and a
    // console row gets 0.
    int extensionOfRow(int row) const { return isDss(row) ? 0 : m.firstExtension + row; }
    // Port of the n-th station (from 0) that is no DSS console; 0 past the last one.
    int stationPort(int n) const {
        const int telephones = m.installedStations - m.dssConsoles;
        // n indexes the order list directly, so the telephones are its first rows.
        return n >= 0 && n < telephones ? order[n] : 0;
    }
    int telephones() const { return m.installedStations - m.dssConsoles; }

    void systemArea() {
        // The model code goes at + 0, the family letters at + 2 and the version digits at + 4;
        // byte + 1 is left as the image has it.
        const int mpu = at(kSystemParam, QStringLiteral("mpu_ver"));
        image.setByte(mpu, uint8_t(m.modelCode));
        image.setLatin1Text(mpu + 2, 2, m.familyLetters);
        image.setLatin1Text(mpu + 4, 2, m.versionDigits);
        image.setByte(at(kSystemParam, QStringLiteral("sys_trf_max")), 11);
        image.setByte(at(kSystemParam, QStringLiteral("st_total")), uint8_t(m.installedStations));
        image.setByte(at(kSystemParam, QStringLiteral("tk_total")), uint8_t(m.installedCo));
        image.setByte(at(kSystemParam, QStringLiteral("max_st")), uint8_t(m.maxStByte));
        image.setByte(at(kSystemParam, QStringLiteral("max_tk")), uint8_t(maxCo));

        const int stType = at(kSystemParam, QStringLiteral("st_type"));
        const int stSlot = at(kSystemParam, QStringLiteral("st_slot"));
        const int stNdx = at(kSystemParam, QStringLiteral("st_ndx"));
        const int stPos = at(kSystemParam, QStringLiteral("st_pos"));
        const int cards = at(kSystemParam, QStringLiteral("ipu_card_ins"));
        // The whole order list is written, ports without a station included, so list row r names
        // its port.
        for (int row = 0; row < order.size(); ++row) image.setByte(stNdx + row, uint8_t(order[row]));
        // Only installed rows get a type, slot, position and card flag; other ports keep what the
        // image starts with.
        for (int row = 0; row < m.installedStations; ++row) {
            const int p = order[row];
            // Port 17 lies on card 3, circuit 0, giving slot byte 0x30 and type 2, as card 3 is
            // odd.
            const int card = (p - 1) / 8 + 1;
            // Odd cards carry digital key telephones, even cards single-line telephones.
            image.setByte(stType + p, card % 2 == 1 ? 2 : 1);
            image.setByte(stSlot + p, uint8_t(card << 4 | (p - 1) % 8));
            // Model 17 puts its second 24 ports in a second cabinet (positions from 64).
            const int position = m.modelCode == 17 && p > 24 ? 64 + p - 25 : p - 1;
            image.setByte(stPos + p, uint8_t(position));
            // ipu_card_ins holds one byte per card number; each card with an installed station
            // gets 1.
            image.setByte(cards + card, 1);
        }
        // Eight bytes of text: "IPU" and the two version digits around a dot.
        image.setLatin1Text(at(kSystemParam, QStringLiteral("ipu_ver")), 8,
                            QStringLiteral("IPU%1.%2").arg(m.versionDigits[0]).arg(m.versionDigits[1]));
    }

    void zone100And200() {
        const int a = zone(100);
        const int rows100 = at(kSystem, QStringLiteral("max_100"));
        // Row r lies at a + 8 + r, after the 9 header bytes, so row 1 is at a + 9.
        for (int r = 1; r <= rows100; ++r)
            image.setByte(a + 8 + r, uint8_t(Zone100Rows()[r - 1].defaultValue));

        const int b = zone(200);
        const int rows200 = count(200);
        for (int r = 1; r <= rows200; ++r) {
            // Rows up to 26 lie at b + r - 1; row 27 is the 16-bit pair at b + 26 to b + 29, so
            // row 28 lands at b + 30.
            if (r == 27) continue;
            image.setByte(r <= 26 ? b + r - 1 : b + r + 2, uint8_t(Zone200Rows()[r - 1].defaultValue));
        }
        // Must follow the loop: it replaces row 23's default with the spec's SMDR switch.
        image.setByte(b + 22, m.zonesOn.contains(QStringLiteral("SMDR")) ? 1 : 0);  // row 23, SMDR output
        // Zone205, Zone225 and Zone227 are Zone200 rows 6, 26 and 28, so these writes replace the
        // defaults the loop just wrote.
        image.setByte(at(kZoneAddress, QStringLiteral("Zone205")), uint8_t(m.extDigits));
        const int zone225 = at(kZoneAddress, QStringLiteral("Zone225"));
        image.setByte(zone225, uint8_t(m.speedDialChoice));
        // The first ten speed-dial codes are open to restricted stations.
        const int entries = m.speedDialSizes[size_t(m.speedDialChoice)];
        image.setWord(zone225 + 1, entries >= 10 ? 100 : 0);
        image.setWord(zone225 + 3, entries >= 10 ? 109 : 0);
        image.setByte(at(kZoneAddress, QStringLiteral("Zone227")), m.speedDialNames ? 1 : 0);
    }

    void zone300() {
        const int z301 = zone(301);
        // The list repeats past four rows, so row 5 gets "9999"; every row takes kUnusedPosition
        // as padding.
        const QStringList passwords = {m.programmingPassword, QStringLiteral("9999"), QStringLiteral("8080"),
                                       QStringLiteral("7070")};
        for (int r = 0; r < count(301); ++r)
            putDigits(image, z301 + 8 * r, 8, passwords[r % passwords.size()], kUnusedPosition);

        const int z302 = zone(302);
        // Relays 1, 2 and 3 get 1, 2 and 0, and the pattern repeats.
        for (int i = 1; i <= count(302); ++i)
            image.setByte(z302 + i, uint8_t(i % 3));  // relay functions: door opener, alarm, none ...
        const int z303 = zone(303);
        const int sensors = count(303);
        for (int i = 0; i < sensors; ++i) {
            // The first two sensors get 1 and 2 and the rest 0; their high/low bytes, starting
            // sensors bytes on, alternate 0 and 1.
            image.setByte(z303 + i, uint8_t(i < 2 ? i + 1 : 0));
            image.setByte(z303 + sensors + i, uint8_t(i % 2));
        }

        // Alarm calls at 7:00, 7:30, 8:00 ... lasting 5 minutes, repeated after 10.
        const int z305 = zone(305);
        for (int r = 0; r < count(305); ++r) {
            // Row 3 gives hour 7 + 1 = 8 and minute 30, that is 8:30.
            image.setByte(z305 + 3 * r, uint8_t(7 + r / 2));
            image.setByte(z305 + 3 * r + 1, uint8_t(30 * (r % 2)));
            image.setByte(z305 + 3 * r + 2, 10);
        }
        // Day service: Monday to Friday 8:30 to 17:30, Saturday 9:00 to 12:30, Sunday and holidays none.
        const int z306 = zone(306);
        for (int r = 0; r < count(306); ++r) {
            static const uint8_t times[][4] = {{8, 30, 17, 30}, {9, 0, 12, 30}, {0, 0, 0, 0}};
            // Rows 0 to 4 take the weekday times, row 5 the Saturday ones and every later row
            // zeros.
            const auto& t = times[r < 5 ? 0 : r == 5 ? 1 : 2];
            for (int k = 0; k < 4; ++k) image.setByte(z306 + 4 * r + k, t[k]);
        }
        // Call records: calls from 2 minutes, answered CO calls and dialled calls, with a title.
        const int z307 = zone(307);
        image.setByte(z307, 0xB2);
        image.setByte(at(kZoneAddress, QStringLiteral("Z307TitleNo")), 1);
        image.setByte(at(kZoneAddress, QStringLiteral("Z307Polarity")), 0);
        image.setByte(at(kZoneAddress, QStringLiteral("Z307ModemRS232")), 1);
        // Rest periods: lunch 12:00 to 13:00, then short breaks.
        const int z308 = zone(308);
        for (int r = 0; r < count(308); ++r) {
            // Row 0 runs 12:00 to 13:00; row r from 1 runs (10 + r):00 to (10 + r):15, so row 1 is
            // 11:00 to 11:15.
            const uint8_t t[4] = {uint8_t(r == 0 ? 12 : 10 + r), 0, uint8_t(r == 0 ? 13 : 10 + r), 15};
            for (int k = 0; k < 4; ++k) image.setByte(z308 + 4 * r + k, t[k]);
        }
        // Zone309: an eight-digit number per listed station: its extension number.
        const int z309 = z308 + 284;
        // Zone309 is reached as Zone308 + 284, and the definition's own Zone309 address must
        // agree.
        if (z309 != zone(309))
            throw Error(
                QStringLiteral("Model %1: Zone309 does not follow Zone308 by 284 bytes").arg(m.modelCode));
        // Console rows have extension 0 and are skipped; extension 204 is written as 2, 10, 4 and
        // five 0 bytes, padded with 0 rather than kNoDigit.
        for (int row = 0; row < m.installedStations; ++row)
            if (extensionOfRow(row) != 0)
                putDigits(image, z309 + 8 * row, 8, QString::number(extensionOfRow(row)), 0);
        // Eighty bytes of text at the [UIAddress] Zone310 address.
        image.setLatin1Text(
            at(kUIAddress, QStringLiteral("Zone310")), 80,
            QStringLiteral("%1  Main office  Technical support 0800 555 0100").arg(m.typeCaption));
    }

    void zone400() {
        // Pickup groups and hunting groups: consecutive stations, one group per row.
        for (int z : {400, 401}) {
            const int a = zone(z);
            const int rows = count(z, QStringLiteral("ItemRowCount"));
            const int cols = count(z, QStringLiteral("ItemColCount"));
            // Zone400 fills every column with consecutive telephones; Zone401 fills only the first
            // 4 columns. With 8 columns, Zone400 row 1 holds telephones 8 to 15, and 0 past the
            // last telephone.
            const int perRow = z == 400 ? cols : 4;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    image.setByte(a + r * cols + c, uint8_t(c < perRow ? stationPort(r * perRow + c) : 0));
        }
        const int a402 = zone(402);
        const int rows402 = count(402, QStringLiteral("ItemRowCount"));
        const int cols402 = count(402, QStringLiteral("ItemColCount"));
        for (int r = 0; r < rows402; ++r)
            for (int c = 0; c < cols402; ++c) image.setByte(a402 + r * cols402 + c, r == c ? 1 : 0);
        // A FAC model's Zone403 has no blocks; accountCodes writes its codes into the FAC table
        // instead.
        if (!m.isFacModel()) {
            const int a403 = zone(403);
            for (int e = 0; e < count(403); ++e)
                putDigits(image, a403 + 8 * e, 8, e < 10 ? QString::number(100001 + e) : QString(), kNoDigit);
        }
        // Zone405: every station group may use every installed CO line.
        const int a405 = zone(405);
        for (int r = 0; r < count(405, QStringLiteral("ItemRowCount")); ++r)
            for (int c = 0; c < currCo; ++c) image.setByte(a405 + r * currCo + c, c < m.installedCo ? 1 : 0);
        // Passwords: DISA and remote maintenance (11 digits), then four three-digit codes.
        const int rows = count(406, QStringLiteral("ItemRowCount"));
        for (int z = 406; z <= 411; ++z) {
            const int w = count(z, QStringLiteral("PWDLength"));
            for (int r = 0; r < rows; ++r) {
                // Row 0 of an 11-digit zone gets the fixed 11 digits, of a 3-digit zone its own
                // number, so Zone408 holds 4, 10, 8; other rows are all padding.
                const QString digits =
                    r == 0 ? (w == 11 ? QStringLiteral("08005550100") : QString::number(z)) : QString();
                putDigits(image, zone(z) + w * r, w, digits, kNoDigit);
            }
        }
    }

    void keys() {
        // Key telephones: CO line keys, station keys, function keys; speed-dial keys where the
        // model's key telephones take them.
        const bool speedDialKeys = !QList<int>{0, 2, 4, 6, 8, 9}.contains(m.modelCode);
        const int values = zone(500);
        const int kinds = at(kZoneAddress, QStringLiteral("Z500idx"));
        const int groups = at(kSystem, QStringLiteral("Z500GroupCount"));
        for (int g = 0; g < groups; ++g) {
            for (int k = 0; k < 25; ++k) {
                const int i = 25 * g + k;
                uint8_t kind = 0, value = 0;
                if (k < 5) {
                    kind = 1;
                    value = uint8_t(k < m.installedCo ? k + 1 : 0);
                } else if (k < 20) {
                    // Group g continues where the previous group stopped and wraps past the last
                    // telephone: with 10 telephones, group 1 key 5 takes telephone 15 % 10 = 5.
                    // std::max keeps the modulus at least 1 when there are no telephones.
                    value = uint8_t(stationPort((15 * g + k - 5) % std::max(1, telephones())));
                } else if (speedDialKeys && k >= 22) {
                    // Keys 22 to 24 get speed-dial values 1 to 3.
                    kind = 3;
                    value = uint8_t(k - 21);
                } else {
                    kind = 2;
                    // Keys 20 and 21, and 22 to 24 without speed-dial keys, are function keys: key
                    // 20 gets 1 when funcMax is above 1.
                    value = uint8_t((k - 19) % m.funcMax);
                }
                image.setByte(kinds + i, kind);
                image.setByte(values + i, value);
            }
        }
        // DSS consoles: a station key for every telephone, the CO lines on the top row.
        const int consoleGroups = at(kSystem, QStringLiteral("Z501GroupCount"));
        const int dssValues = zone(501);
        const int dssKinds = at(kZoneAddress, QStringLiteral("Z501idx"));
        for (int g = 0; g < consoleGroups; ++g) {
            for (int k = 0; k < 64; ++k) {
                const int i = 64 * g + k;
                const bool coKey = k >= 56;
                image.setByte(dssKinds + i, coKey ? 1 : 0);
                image.setByte(dssValues + i, uint8_t(coKey ? (k - 55 <= m.installedCo ? k - 55 : 0)
                                                           : stationPort(56 * g + k)));
            }
        }
    }

    void stations() {
        const int z502 = zone(502);
        const int stType = at(kZoneAddress, QStringLiteral("Z502STType"));
        const int callRes = at(kZoneAddress, QStringLiteral("Z502CallRes"));
        const int masters = at(kZoneAddress, QStringLiteral("Z502DSS"));
        const int names = at(kZoneAddress, QStringLiteral("Z502STName"));
        // The DSS master bytes, S of them, must end exactly where the names begin.
        if (masters != names - s)
            throw Error(
                QStringLiteral("Model %1: the DSS masters must end where the names begin").arg(m.modelCode));
        const int z503 = zone(503), z504 = zone(504), z505 = zone(505), z506 = zone(506), z507 = zone(507),
                  z508 = zone(508), z509 = zone(509);
        const int fac = at(kZoneAddress, QStringLiteral("Z507FACAddr"));
        const int sys508 = at(kZoneAddress, QStringLiteral("Z508Sys"));
        const int second509 = at(kZoneAddress, QStringLiteral("Z509Block2"));
        const bool speedDialHotLine = m.zonesOn.contains(QStringLiteral("Zone508_1"));
        int consoles = 0;
        for (int row = 0; row < m.installedStations; ++row) {
            const int p = order[row];
            // Two bytes per port, so port p's extension word sits at Zone502 + 2p.
            image.setWord(z502 + 2 * p, uint16_t(extensionOfRow(row)));
            const int card = (p - 1) / 8 + 1;
            if (isDss(row)) {
                // A DSS console serves the reception, the next one the manager; group 1, 2 ...
                image.setByte(stType + p, uint8_t(5 << 4 | (consoles % 15 + 1)));
                image.setByte(masters + p, uint8_t(stationPort(consoles % 2)));
                ++consoles;
            } else {
                image.setByte(stType + p, uint8_t((card % 2 == 1 ? 1 : 0) << 4));
            }
            // The second S bytes of the station-type area hold 0 for ports on odd cards and 1 for
            // even ones.
            image.setByte(stType + s + p, card % 2 == 1 ? 0x00 : 0x01);
            image.setByte(callRes + p, uint8_t(1 << 4 | (row < 2 ? 0 : 1)));
            // consoles has already been counted for this row, so the first console is named "DSS
            // 1"; telephone rows past the ten fixed names become "Ext" and their extension.
            const QString name = row < kStationNames.size() && !isDss(row) ? kStationNames[row]
                                 : isDss(row) ? QStringLiteral("DSS %1").arg(consoles)
                                              : QStringLiteral("Ext %1").arg(extensionOfRow(row));
            // Twelve bytes per port from port 1, padded with spaces.
            image.setLatin1Text(names + 12 * (p - 1), 12, name, ' ');
            for (int k = 0; k < 4; ++k) {
                // Zone503 and Zone504 hold four rows of S bytes each; row k of port p sits at + k
                // * s + p.
                image.setByte(z503 + k * s + p, uint8_t(k == 0 ? 0x11 : 0x00));
                image.setByte(z504 + k * s + p, uint8_t(k == 1 ? 0x21 : 0x00));
            }
            image.setByte(z505 + p, 0x07);  // paging, being paged, hold
            image.setByte(z506 + p, row == 0 ? 0x1F : 0x05);
            image.setByte(z507 + p, row < 2 ? 0x00 : 0x15);  // call time limit: none, or 15 minutes
            image.setByte(fac + p, 0x00);                    // any account code
            image.setByte(z509 + p, uint8_t(row < 2 ? 1 : 0));
            image.setByte(second509 + p, 0);
        }
        // Hot lines: the doorphone rings the reception; on models that have them, the second
        // station's hot line is speed-dial code 100.
        if (m.installedStations > 9) {
            image.setByte(z508 + order[9], uint8_t(order[0]));
            image.setByte(sys508 + order[9], 0);
        }
        // Set after the loop, so it replaces whatever the loop wrote for the second station.
        if (speedDialHotLine) {
            image.setByte(z508 + order[1], 1);
            image.setByte(sys508 + order[1], 0x02);
        }
    }

    void coLines() {
        // Each CO line has a row of cols600 bytes; only the first one or two columns are set.
        const int cols600 = count(600, QStringLiteral("ItemColCount"));
        const int z600 = zone(600), z601 = zone(601);
        for (int i = 0; i < m.installedCo; ++i) {
            image.setByte(z600 + i * cols600, uint8_t(stationPort(0)));  // day: reception and manager
            image.setByte(z600 + i * cols600 + 1, uint8_t(stationPort(1)));
            image.setByte(z601 + i * cols600, uint8_t(stationPort(0)));  // night: reception
        }
        const int z602 = zone(602);
        const int cols602 = count(602, QStringLiteral("ItemColCount"));
        for (int r = 0; r < count(602, QStringLiteral("ItemRowCount")); ++r)
            for (int c = 0; c < cols602; ++c)
                image.setByte(z602 + r * cols602 + c, uint8_t(r == 0 ? stationPort(c) : 0));
        const int z607 = zone(607);
        const int cols607 = count(607, QStringLiteral("ItemColCount"));
        for (int r = 0; r < count(607, QStringLiteral("ItemRowCount")); ++r)
            for (int c = 0; c < cols607; ++c)
                image.setByte(z607 + r * cols607 + c, uint8_t(r == 0 && c < 2 ? stationPort(c) : 0));
        // CO line groups: row 1 every installed line, row 2 the first half.
        for (int z : {603, 608}) {
            // For model 9 the Zone608 rows start 18 bytes past the zone's address.
            const int a = zone(z) + (m.modelCode == 9 && z == 608 ? 18 : 0);
            for (int r = 0; r < count(z, QStringLiteral("ItemRowCount")); ++r)
                for (int c = 0; c < currCo; ++c) {
                    const int line = c + 1;
                    const bool in =
                        line <= m.installedCo && (r == 0 || (r == 1 && line <= m.installedCo / 2));
                    image.setByte(a + r * currCo + c, uint8_t(in ? line : 0));
                }
        }
        const int z604 = zone(604);
        for (int i = 0; i < m.installedCo; ++i) {
            // Four rows of Curr_CO + 1 bytes whose byte 0 is unused, hence + i + 1; the names
            // follow the four rows, at + 36 when Curr_CO is 8, 12 bytes each.
            image.setByte(z604 + i + 1, 0x10);
            image.setByte(z604 + (currCo + 1) + i + 1, 0x01);
            image.setByte(z604 + 2 * (currCo + 1) + i + 1, 0x20);
            image.setByte(z604 + 3 * (currCo + 1) + i + 1, 0x00);
            const QString name = m.hasIsdn() && i >= m.installedCo - 2
                                     ? QStringLiteral("ISDN B%1").arg(i - m.installedCo + 3)
                                     : QStringLiteral("City line %1").arg(i + 1, 2, 10, QLatin1Char('0'));
            image.setLatin1Text(z604 + 4 * (currCo + 1) + 12 * i, 12, name, ' ');
        }
        for (int i = 0; i < m.installedCo; ++i) {
            // Byte 0 of each of these rows is unused, so line i + 1 sits at + i + 1.
            image.setByte(zone(605) + i + 1, 0x10);
            image.setByte(zone(606) + i + 1, 0x00);
            image.setByte(zone(609) + i + 1, 0x02);
            // Zone612, Zone613 and Zone615 come from [UIAddress] rather than from zone blocks.
            image.setByte(at(kUIAddress, QStringLiteral("Zone612")) + i + 1, 0x10);
            image.setByte(at(kUIAddress, QStringLiteral("Zone613")) + i + 1, 0x00);
            image.setByte(at(kUIAddress, QStringLiteral("Zone615")) + i + 1, 0x11);
        }
    }

    void isdn() {
        const int n = count(610);
        // A model without ISDN entries writes nothing to Zone610 or Zone611.
        if (n == 0) return;
        const int z610 = zone(610), z611 = zone(611);
        const int extra = at(kUIAddress, QStringLiteral("Z610DID1"));
        const int offset618 = at(kUIAddress, QStringLiteral("Zone618Offset"));
        // Zone618's call-back stations follow the N + 1 station bytes of Zone611, so the offset
        // must be N + 1.
        if (offset618 != n + 1)
            throw Error(
                QStringLiteral("Model %1: Zone618Offset must be the entry count + 1").arg(m.modelCode));
        // Direct inward dialling: entry k answers the number 200 + k at a station, the first ten call
        // back the reception.
        for (int k = 1; k <= n; ++k) {
            const int number = 200 + k;
            // Entry 15 answers 215: the tens and units go in one byte as 0x15 and the hundreds, 2,
            // go to the extra-digit bytes, in the high nibble on model 3 (0x20).
            image.setByte(z610 + k, uint8_t((number / 10 % 10) << 4 | number % 10));
            const uint8_t hundreds = uint8_t(number / 100);
            image.setByte(extra + k, m.modelCode == 3 ? uint8_t(hundreds << 4) : hundreds);
            // Answering stations cycle through the telephones; the first ten entries call back the
            // first telephone, the rest none.
            image.setByte(z611 + k, uint8_t(stationPort((k - 1) % std::max(1, telephones()))));
            image.setByte(z611 + offset618 + k, uint8_t(k <= 10 ? stationPort(0) : 0));
        }
    }

    void tail() {
        // The SMDR code is written only when SMDR is on; the version text always, as "V" and the
        // two digits.
        if (m.zonesOn.contains(QStringLiteral("SMDR")))
            image.setLatin1Text(at(kZoneAddress, QStringLiteral("SMDRAddr")), 8, QStringLiteral("0"));
        image.setLatin1Text(at(kZoneAddress, QStringLiteral("VersionAddr")), 8,
                            QStringLiteral("V%1.%2").arg(m.versionDigits[0]).arg(m.versionDigits[1]));
    }

    void speedDial() {
        const int numbers = at(kUIAddress, QStringLiteral("ZoneSPDNumber"));
        const int names = at(kUIAddress, QStringLiteral("ZoneSPDName"));
        for (int e = 0; e < m.speedDialEntriesFilled; ++e) {
            // The first byte of each 16-byte number record is a CO line, (e % installedCo) + 1,
            // and every fourth entry gets 0: entry 3 gets 0, entry 4 with 6 lines gets 5.
            image.setByte(numbers + 16 * e, uint8_t(e % 4 == 3 ? 0 : e % m.installedCo + 1));
            // Entry 2 dials "0215550114", ten digits packed into the first 5 of the 15 digit
            // bytes.
            putPackedDigits(image, numbers + 16 * e + 1, QStringLiteral("0215550%1").arg(100 + 7 * e));
            if (m.speedDialNames) {
                const QString name = QStringLiteral("%1 %2")
                                         .arg(kSpeedDialNames[e % kSpeedDialNames.size()])
                                         .arg(e / kSpeedDialNames.size() + 1);
                // Names start one byte into their 16-byte record, cut to 15 characters and padded
                // with 0.
                image.setLatin1Text(names + 16 * e + 1, 15, name.left(15), 0);
            }
        }
    }

    void accountCodes() {
        if (!m.isFacModel()) return;
        const int base = at(kZoneAddress, QStringLiteral("Zone403NF"));
        // The count comes from [Zone403NF] ItemCount; the first 40 codes are 300001 onwards and
        // the rest all kNoDigit.
        const int codes = d.integer(QStringLiteral("Zone403NF"), QStringLiteral("ItemCount"));
        for (int e = 0; e < codes; ++e)
            putDigits(image, base + 8 * e, 8, e < 40 ? QString::number(300001 + e) : QString(), kNoDigit);
    }

    // Holds a reference to the spec, which must outlive the builder.
    const ModelSpec& m;
    DefinitionReader d;
    DataImage image;
    QList<int> order;
    int maxSt = 0, s = 0, currCo = 0, maxCo = 0;
};

}  // namespace

// A builder is made and run once per call.
DataImage BuildDefaultImage(const ModelSpec& model, const QString& definitionPath) {
    return Builder(model, definitionPath).build();
}

QByteArray FilePasswordRecord(const QByteArray& password, quint32 seed) {
    // Refuses an empty password or one longer than 8 bytes.
    if (password.isEmpty() || password.size() > 8)
        throw Error(QStringLiteral("A file password has 1 to 8 characters"));
    // Twenty-six bytes: a 1, eight multipliers, eight 16-bit products and the length; the same
    // password and seed always give the same record.
    QByteArray record(26, '\0');
    record[0] = 1;
    quint32 state = seed;
    for (int i = 0; i < 8; ++i) {
        // A linear congruential step; bits 16 and up of the state, modulo 99, plus 1 give a
        // multiplier from 1 to 99.
        state = state * 1103515245u + 12345u;
        const int multiplier = int((state >> 16) % 99) + 1;
        // Positions past the password get code 0, so their product is 0 while they still get a
        // multiplier.
        const int code = i < password.size() ? uint8_t(password[i]) : 0;
        const int product = multiplier * code;
        record[1 + i] = char(multiplier);
        // Product low byte first; it is at most 99 * 255 = 25245 and fits in two bytes. Multiplier
        // 3 with 'A' (65) gives 195, stored as 195 and 0.
        record[9 + 2 * i] = char(product & 0xFF);
        record[10 + 2 * i] = char(product >> 8);
    }
    record[25] = char(password.size());
    return record;
}

}  // namespace pabx::datagen
