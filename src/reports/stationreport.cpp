/*
 * Builds the Zone500 station report. StationRows appends a heading, then one block for each zone
 * box GB_502 to GB_509, each listing every entry of the station page's CB_Port list. The port of
 * the i-th list entry comes from the image's table at StNdxAddr. Each value is read through
 * ReadPlace at the place StationZones gives for a setting, port and bit index. A place that cannot
 * be read prints as blank text, which keeps the columns of other stations intact.
 */
#include "stationreport.h"

#include "core/helpers.h"
#include "zones/bitplace.h"
#include "zones/stationzones.h"

namespace pabx {

namespace {

class StationRows {
public:
    StationRows(ReportRows& rows, const ReportSource& source)
        : m_rows(rows), m_src(source), m_zones(StationZonesOf(source.model)) {}

    void build() {
        m_rows.heading(m_src.message(35));
        const QString mark = ColumnMark();
        block("GB_502",
              QStringLiteral("| DSS Key Group | ST type | CID/MSG | InComing called res | Ext. Name"),
              [this](int p) { return zone502(p); });
        // Zones 503 and 504 print eight codes per station, and zones 505 and 506 print eight
        // flags.
        block("GB_503", QString(), [this](int p) { return codePairs(StationSetting::Zone503, p); });
        block("GB_504", QString(), [this](int p) { return codePairs(StationSetting::Zone504, p); });
        block("GB_505", QString(), [this](int p) { return flags(StationSetting::Zone505, p); });
        block("GB_506", QString(), [this](int p) { return flags(StationSetting::Zone506, p); });
        block("GB_507", mark + caption("lbl507_1") + QStringLiteral(" | ") + caption("lbl507_2"),
              [this](int p) { return zone507(p); });
        block("GB_508", QString(), [this](int p) { return hotLine(p); });
        block("GB_509",
              mark + m_src.pages.cell(QStringLiteral("SG_509"), 0, 0) + QStringLiteral(" | ") +
                  m_src.pages.cell(QStringLiteral("SG_509"), 1, 0),
              [this](int p) {
                  return number2(StationSetting::Zone509First, p) + QStringLiteral("   ") +
                         number2(StationSetting::Zone509Second, p);
              });
    }

private:
    QString caption(const char* control) const { return m_src.pages.caption(ControlName(control)); }

    std::optional<int> read(StationSetting setting, int port, int index = 0) const {
        // ReadPlace gives nothing when the place cannot be read. The number helpers turn that into
        // an empty string.
        return ReadPlace(m_src.image, m_zones.place(setting, port, index));
    }
    QString number(StationSetting setting, int port, int index = 0) const {
        const std::optional<int> v = read(setting, port, index);
        return v ? QString::number(*v) : QString();
    }
    QString number2(StationSetting setting, int port) const {
        const std::optional<int> v = read(setting, port);
        return v ? TwoDigitText(*v) : QString();
    }

    // A zone's block: a blank row before every block but the first, its heading, then a row for each
    // station-list row.
    template <typename Value>
    void block(const char* box, const QString& heading, Value value) {
        // Post-increment: the first block sees 0 and gets no blank row before it.
        if (m_blocks++ > 0) m_rows.blank();
        m_rows.add(caption(box), heading);
        // The station page's lists as they stand: after a rebuild CB_STNo shows a DSS console by its
        // master's number.
        const QStringList ports = m_src.pages.items(ControlName("CB_Port"));
        const QStringList numbers = m_src.pages.items(ControlName("CB_STNo"));
        for (int i = 0; i < ports.size(); ++i) {
            // A table byte outside the image reads as 0.
            const int port = m_src.byteOr0(m_src.model.StNdxAddr + i);
            // value(i) gives an empty number when CB_STNo holds fewer items than CB_Port.
            m_rows.add(ports[i] + QStringLiteral(" - ") + numbers.value(i), ColumnMark() + value(port));
        }
    }

    QString zone502(int p) const {
        const QString gap(8, QLatin1Char(' '));
        QString name;
        // The 12-byte name is read only when the zone has a name offset and all 12 bytes lie
        // inside the image.
        if (const std::optional<int> offset = m_zones.nameBytes(p); offset && DataImage::inside(*offset, 12))
            name = m_src.image.latin1Text(*offset, 12);
        return number(StationSetting::DssGroup, p) + gap + number(StationSetting::Type, p) + gap +
               number(StationSetting::CidMsg, p) + gap + number(StationSetting::CallRes, p) + gap + name;
    }

    // The eight codes of the four bytes; the seventh is printed as "0" whatever the byte holds.
    QString codePairs(StationSetting zone, int p) const {
        QStringList codes;
        // Index 6 is replaced by "0"; the other seven codes are read.
        for (int k = 0; k < 8; ++k) codes << (k == 6 ? QStringLiteral("0") : number(zone, p, k));
        return codes.join(QStringLiteral("  "));
    }

    QString flags(StationSetting zone, int p) const {
        QStringList bits;
        for (int k = 0; k < 8; ++k) bits << number(zone, p, k);
        return bits.join(QStringLiteral("  "));
    }

    // The two BCD bytes digit by digit.
    QString bcd(StationSetting setting, int p) const {
        const std::optional<int> v = read(setting, p);
        // An unreadable byte gives an empty field, not "00".
        if (!v) return QString();
        return QString::number(GetBitField(uint8_t(*v), 4, 7)) +
               QString::number(GetBitField(uint8_t(*v), 0, 3));
    }
    QString zone507(int p) const {
        return bcd(StationSetting::TimeLimit, p) + QStringLiteral("   ") + bcd(StationSetting::FacGroup, p);
    }

    // The hot line's target as the page's lists name it.
    QString hotLine(int p) const {
        const std::optional<int> target = read(StationSetting::HotLineTarget, p);
        if (!target) return QString();
        // A nonzero kind makes the target an index into CB_508_2. Otherwise the target is a port,
        // mapped to its CB_508_1 item through itemOfPort. Out of range, value gives an empty text.
        if (read(StationSetting::HotLineKind, p).value_or(0) != 0)
            return m_src.pages.items(QStringLiteral("CB_508_2")).value(*target);
        return m_src.pages.items(QStringLiteral("CB_508_1"))
            .value(m_src.stations.itemOfPort(uint8_t(*target)));
    }

    ReportRows& m_rows;
    const ReportSource& m_src;
    StationZones m_zones;
    // This counts the blocks already written, so that only later blocks are preceded by a blank
    // row.
    int m_blocks = 0;
};

}  // namespace

void BuildZone500Report(ReportRows& rows, const ReportSource& source) {
    StationRows(rows, source).build();
}

}  // namespace pabx
