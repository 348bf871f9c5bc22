/*
 * Turns a model and its definition into a Zone300Layout: the span of each Zone301 to Zone310
 * block, how many entries of each kind fit in it, and the extra addresses Zone307, Zone309 and
 * Zone310 need. The accessors turn a row, column or index into a byte offset. They return empty
 * when the index is out of range or ZoneSpan::inside rejects the byte. The free functions convert
 * between bytes and the texts the Zone300 page shows.
 */
#include "zone300layout.h"

#include "core/model.h"
#include "core/modeldefinition.h"
#include "uitext/readpatterns.h"

namespace pabx {

namespace {
std::optional<int> rowByte(const ZoneSpan& span, int rows, int width, int row, int column) {
    // Rows are 1-based and columns 0-based: with width 4, row 2 and column 1, the byte is start +
    // 5.
    if (row < 1 || row > rows || column < 0 || column >= width) return std::nullopt;
    return span.inside(span.start + width * (row - 1) + column);
}
}  // namespace

Zone300Layout Zone300LayoutOf(const Model& model, const ModelDefinition& definition) {
    Zone300Layout l;
    l.z301 = ZoneSpanOf(model, &Model::Zone301Block);
    l.z302 = ZoneSpanOf(model, &Model::Zone302Block);
    l.z303 = ZoneSpanOf(model, &Model::Zone303Block);
    l.z305 = ZoneSpanOf(model, &Model::Zone305Block);
    l.z306 = ZoneSpanOf(model, &Model::Zone306Block);
    l.z307 = ZoneSpanOf(model, &Model::Zone307Block);
    l.z308 = ZoneSpanOf(model, &Model::Zone308Block);
    l.z309 = ZoneSpanOf(model, &Model::Zone309Block);
    l.z310 = ZoneSpanOf(model, &Model::Zone310Block);

    l.passwords =
        l.z301.fittingEntries(l.z301.start, Zone300Layout::PasswordWidth, definition.itemCount("Zone301"));
    // Relay i + 1 owns byte i + 1.
    l.relays = std::max(0, std::min(definition.itemCount("Zone302"), l.z302.length - 1));
    // The high/low bytes follow all N select bytes, so N places them whatever fits.
    l.sensorRun = std::max(0, definition.itemCount("Zone303"));
    // For example, N = 8 with a 12-byte zone leaves room for 4 sensors, whose high/low bytes sit
    // at start + 8 to start + 11.
    l.sensors = std::max(0, std::min(l.sensorRun, l.z303.length - l.sensorRun));
    l.alarms =
        l.z305.fittingEntries(l.z305.start, Zone300Layout::Zone305Width, definition.itemCount("Zone305"));
    l.rows306 =
        l.z306.fittingEntries(l.z306.start, Zone300Layout::TimeRowWidth, definition.itemCount("Zone306"));
    l.rows308 =
        l.z308.fittingEntries(l.z308.start, Zone300Layout::TimeRowWidth, definition.itemCount("Zone308"));
    // The Zone309 numbers start a fixed offset after the Zone308 block's address.
    l.zone309ExtNoAddr = model.zoneAddress(model.Zone308Block) + Zone300Layout::Zone309Offset;
    l.zone310Addr = definition.uiAddress(QStringLiteral("Zone310"));
    // The text length is cut to what fits in Zone310 from its UI address.
    l.zone310Length = l.z310.fittingBytes(l.zone310Addr, Zone300Layout::Zone310Length);
    l.z307TitleNo = model.Z307TitleNo;
    l.z307Polarity = model.Z307Polarity;
    l.z307ModemRs232 = model.Z307ModemRS232;
    return l;
}

std::optional<int> Zone300Layout::passwordEntry(int row) const {
    if (row < 1 || row > passwords) return std::nullopt;
    return z301.start + PasswordWidth * (row - 1);
}

std::optional<int> Zone300Layout::relayByte(int index) const {
    if (index < 0 || index >= relays) return std::nullopt;
    // The + 1 skips the zone's first byte, which belongs to no relay.
    return z302.inside(z302.start + 1 + index);
}

std::optional<int> Zone300Layout::sensorSelectByte(int index) const {
    if (index < 0 || index >= sensors) return std::nullopt;
    return z303.inside(z303.start + index);
}

std::optional<int> Zone300Layout::sensorHighLowByte(int index) const {
    if (index < 0 || index >= sensors) return std::nullopt;
    return z303.inside(z303.start + sensorRun + index);
}

std::optional<int> Zone300Layout::alarmByte(int row, int column) const {
    // Grid columns are 1-based; rowByte takes them 0-based.
    return rowByte(z305, alarms, Zone305Width, row, column - 1);
}

std::optional<int> Zone300Layout::time306Byte(int row, int column) const {
    return rowByte(z306, rows306, TimeRowWidth, row, column - 1);
}

std::optional<int> Zone300Layout::time308Byte(int row, int column) const {
    return rowByte(z308, rows308, TimeRowWidth, row, column - 1);
}

std::optional<int> Zone300Layout::optionsByte() const {
    return z307.inside(z307.start);
}

std::optional<int> Zone300Layout::titleNoByte() const {
    return z307.inside(z307TitleNo);
}

std::optional<int> Zone300Layout::polarityByte() const {
    return z307.inside(z307Polarity);
}

std::optional<int> Zone300Layout::modemRs232Byte() const {
    return z307.inside(z307ModemRs232);
}

int Zone300Layout::zone309Entries(int wanted) const {
    return z309.fittingEntries(zone309ExtNoAddr, Zone309Width, wanted);
}

std::optional<int> Zone300Layout::zone309Entry(int index) const {
    if (index < 0) return std::nullopt;
    const int offset = zone309ExtNoAddr + Zone309Width * index;
    // The whole entry must pass ZoneSpan::inside; an index past the count is refused only there.
    return z309.inside(offset, Zone309Width);
}

QString HourText(uint8_t hour) {
    static const QStringList hours = HourList();
    // An hour with no text in the list shows as empty.
    return hour < hours.size() ? hours[hour] : QString();
}

QString MinuteText(uint8_t minute) {
    return QString::number(minute) + QStringLiteral("Min");
}

QString Zone310Text(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    // Zero bytes show as blanks; every other byte is taken as a Latin-1 character.
    for (char b : bytes) text += b == 0 ? QChar(QLatin1Char(' ')) : QChar(QLatin1Char(b));
    return text;
}

std::optional<QByteArray> Zone310Bytes(const QString& text, int length) {
    // A negative length gives an empty array. Text longer than the length is cut, and shorter text
    // leaves zero bytes after it.
    QByteArray bytes(std::max(length, 0), '\0');
    for (int k = 0; k < std::min(int(text.size()), int(bytes.size())); ++k) {
        const char16_t u = text[k].unicode();
        // Only characters within the first length positions are checked; any one above 0xFF fails
        // the whole conversion.
        if (u > 0xFF) return std::nullopt;
        bytes[k] = u == ' ' ? '\0' : char(u);
    }
    return bytes;
}

}  // namespace pabx
