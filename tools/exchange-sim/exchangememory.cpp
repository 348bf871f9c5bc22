/*
 * Loads the exchange's memory image from a data file and the tables that cut it into blocks from
 * an INI-style model definition. A DefinitionReader wraps the IniFile and turns each malformed
 * value into an error text prefixed with the file name, section and key, and PABX_TRY returns the
 * first such error out of load. load works in a fixed order: data file, system offsets, block map,
 * speed-dial blocks, force account code blocks, SMDR address. Every range is checked along the
 * way, and the members are assigned only at the very end, so a failed load leaves the previous
 * contents untouched.
 */
#include "exchangememory.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#include "core/helpers.h"
#include "core/inifile.h"

namespace pabx::sim {

namespace {

// The highest address a block may reach: the image less the data file's password record.
constexpr int kLastBlockEnd = DataImage::PasswordRecordOffset;

class DefinitionReader {
public:
    explicit DefinitionReader(const QString& path) : m_ini(path), m_name(QFileInfo(path).fileName()) {}

    bool exists() const { return m_ini.exists(); }

    // A blank or missing value is not an error: out takes def and nothing is returned. Only text
    // that is present but not a strict integer fails, reported as where() followed by the
    // not-an-integer message.
    std::optional<QString> integer(const QString& section, const QString& key, int& out, int def = 0) const {
        const QString text = m_ini.readString(section, key, QString());
        if (text.trimmed().isEmpty()) {
            out = def;
            return std::nullopt;
        }
        const auto v = StrToIntStrict(text);
        if (!v) return where(section, key) + NotAnIntegerMessage(text);
        out = *v;
        return std::nullopt;
    }

    // Field n of a comma-separated value, as a number.
    std::optional<QString> field(const QString& section, const QString& key, int n, int& out) const {
        // Unlike integer, a blank value gets no default: whatever field n holds must parse as a
        // strict integer, or the key is reported.
        const QString text = m_ini.readString(section, key, QStringLiteral("Error"));
        const QString f = GetDelimitedField(n, text, QStringLiteral(","));
        const auto v = StrToIntStrict(f);
        if (!v) return where(section, key) + NotAnIntegerMessage(f);
        out = *v;
        return std::nullopt;
    }

    QString text(const QString& section, const QString& key, const QString& def) const {
        return m_ini.readString(section, key, def);
    }

    // Only the file name is used, not its directory, so messages read as "name [section] key: ".
    QString where(const QString& section, const QString& key) const {
        return QStringLiteral("%1 [%2] %3: ").arg(m_name, section, key);
    }

private:
    IniFile m_ini;
    QString m_name;
};

// Evaluates expr once and, if it holds an error, returns it from the enclosing function, which
// must therefore itself return std::optional<QString>.
#define PABX_TRY(expr) \
    if (auto e = (expr)) return e

// A block must fit one frame (0 to 255 bytes) and end at or before kLastBlockEnd. For example,
// address 100 with length 50 passes only if 150 <= kLastBlockEnd; ending exactly there is allowed.
std::optional<QString> checkRange(const DefinitionReader& d, const QString& section, const QString& key,
                                  const BlockRange& r) {
    if (r.length < 0 || r.length > 255)
        return d.where(section, key) +
               QStringLiteral("a block of %1 bytes does not fit one frame").arg(r.length);
    if (r.address < 0 || r.address + r.length > kLastBlockEnd)
        return d.where(section, key) + QStringLiteral("the block at %1 leaves the memory").arg(r.address);
    return std::nullopt;
}

}  // namespace

std::optional<QString> ExchangeMemory::load(const QString& modelFile, const QString& dataFile) {
    DataImage image;
    // With no data file the image stays as DataImage constructs it, and the model byte below is
    // read from that.
    if (!dataFile.isEmpty()) {
        QFile f(dataFile);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("%1: cannot be read (%2)").arg(dataFile, f.errorString());
        const QByteArray bytes = f.readAll();
        // A file of the wrong size is refused outright, not padded or cut.
        if (bytes.size() != DataImage::Size)
            return QStringLiteral("%1: %2 bytes; a data file holds exactly %3")
                .arg(dataFile)
                .arg(bytes.size())
                .arg(DataImage::Size);
        image.assign(bytes);
    }

    const DefinitionReader d(modelFile);
    // The model definition is checked only after the data file, so a data file error is the one
    // reported first.
    if (modelFile.isEmpty() || !d.exists())
        return QStringLiteral("%1: model definition not found").arg(modelFile);

    SystemOffsets o;
    const QString sp = QStringLiteral("SystemParam");
    // A key left blank gives offset 0, which must still pass the inside check like any other.
    const std::array<std::pair<const char*, int*>, 11> offsetKeys{{{"mpu_ver", &o.mpuVer},
                                                                   {"sys_trf_max", &o.sysTrfMax},
                                                                   {"st_total", &o.stTotal},
                                                                   {"tk_total", &o.tkTotal},
                                                                   {"max_st", &o.maxSt},
                                                                   {"max_tk", &o.maxTk},
                                                                   {"st_type", &o.stType},
                                                                   {"st_slot", &o.stSlot},
                                                                   {"st_ndx", &o.stNdx},
                                                                   {"ipu_card_ins", &o.ipuCardIns},
                                                                   {"st_pos", &o.stPos}}};
    for (const auto& [key, target] : offsetKeys) {
        PABX_TRY(d.integer(sp, QLatin1String(key), *target));
        if (!DataImage::inside(*target))
            return d.where(sp, QLatin1String(key)) +
                   QStringLiteral("offset %1 outside the memory").arg(*target);
    }

    // The block map: [ZoneCMDMapping] ItemNNN = length,address for every block below TotalBlock.
    int total = 0;
    PABX_TRY(d.integer(QStringLiteral("System"), QStringLiteral("TotalBlock"), total));
    // Block map items are numbered from 0, and each item is "length,address": a value of 64,1200
    // gives a 64-byte block at address 1200.
    if (total < 0 || total > 256)
        return d.where(QStringLiteral("System"), QStringLiteral("TotalBlock")) +
               QStringLiteral("%1 blocks; at most 256").arg(total);
    QList<BlockRange> blocks;
    const QString map = QStringLiteral("ZoneCMDMapping");
    for (int i = 0; i < total; ++i) {
        const QString key = QStringLiteral("Item") + ThreeDigitText(i);
        BlockRange r;
        PABX_TRY(d.field(map, key, 1, r.length));
        PABX_TRY(d.field(map, key, 2, r.address));
        PABX_TRY(checkRange(d, map, key, r));
        blocks.append(r);
    }

    // Speed-dial blocks: 128 bytes each from ZoneSPDNumber; "count,(a;b)" makes the last one b long.
    int spdNumber = 0;
    // A blank ZoneSPDNumber makes the speed-dial blocks start at 0.
    PABX_TRY(d.integer(QStringLiteral("UIAddress"), QStringLiteral("ZoneSPDNumber"), spdNumber));
    QList<BlockRange> speedDial;
    const QString spdText = d.text(QStringLiteral("SPDBlocks"), QStringLiteral("SPD"), QString());
    // An empty or absent SPD value leaves the speed-dial table empty.
    if (!spdText.isEmpty()) {
        int count = 0;
        PABX_TRY(d.field(QStringLiteral("SPDBlocks"), QStringLiteral("SPD"), 1, count));
        if (count < 0 || count > 256)
            return d.where(QStringLiteral("SPDBlocks"), QStringLiteral("SPD")) +
                   QStringLiteral("%1 blocks; at most 256").arg(count);
        // Block j starts at spdNumber + 128 * j: a count of 3 from base 1000 gives 1000, 1128 and
        // 1256, each 128 long.
        for (int j = 0; j < count; ++j) speedDial.append({spdNumber + 128 * j, 128});
        // The first and last characters of field 2 are stripped whatever they are, and b is what
        // follows the semicolon. So "3,(128;40)" gives x = "128;40" and last = "40", making the
        // third block 40 long.
        QString x = GetDelimitedField(2, spdText, QStringLiteral(","));
        if (x.size() >= 2)
            x = x.mid(1, x.size() - 2);
        else
            x.clear();
        const QString last = GetDelimitedField(2, x, QStringLiteral(";"));
        // The count check guards last(), which needs a non-empty list.
        if (!last.isEmpty() && count > 0) {
            const auto v = StrToIntStrict(last);
            if (!v)
                return d.where(QStringLiteral("SPDBlocks"), QStringLiteral("SPD")) +
                       NotAnIntegerMessage(last);
            speedDial.last().length = *v;
        }
        // Checked after the last length is set, so the shortened length is the one validated.
        for (const BlockRange& r : std::as_const(speedDial))
            PABX_TRY(checkRange(d, QStringLiteral("SPDBlocks"), QStringLiteral("SPD"), r));
    }

    // Force account codes: only where the exchange keeps them in a table of their own (family "F"
    // with model 3, or model 17), 128 bytes apart from Zone403NF, each as long as its item says.
    QList<BlockRange> fac;
    const uint8_t model = image.byte(o.mpuVer);
    // The family letter is read at fixed offset 2, while the model is read at the configured
    // mpuVer offset.
    if ((image.byte(2) == 'F' && model == 3) || model == 17) {
        int facBase = 0, count = 0;
        PABX_TRY(d.integer(QStringLiteral("ZoneAddress"), QStringLiteral("Zone403NF"), facBase));
        PABX_TRY(d.integer(QStringLiteral("TransZone403NF"), QStringLiteral("ItemCount"), count));
        if (count < 0 || count > 32)
            return d.where(QStringLiteral("TransZone403NF"), QStringLiteral("ItemCount")) +
                   QStringLiteral("%1 blocks; at most 32").arg(count);
        // Items here are numbered from 1, and item k lies at facBase + 128 * (k - 1): with a base
        // of 5000, item 2 starts at 5128.
        for (int k = 1; k <= count; ++k) {
            const QString key = QStringLiteral("Item") + ThreeDigitText(k);
            BlockRange r{facBase + 128 * (k - 1), 0};
            PABX_TRY(d.field(QStringLiteral("TransZone403NF"), key, 2, r.length));
            PABX_TRY(checkRange(d, QStringLiteral("TransZone403NF"), key, r));
            fac.append(r);
        }
    }

    int smdr = 0;
    PABX_TRY(d.integer(QStringLiteral("ZoneAddress"), QStringLiteral("SMDRAddr"), smdr));
    // The SMDR record needs 8 bytes from smdr inside the image.
    if (!DataImage::inside(smdr, 8))
        return d.where(QStringLiteral("ZoneAddress"), QStringLiteral("SMDRAddr")) +
               QStringLiteral("offset %1 outside the memory").arg(smdr);

    // Reached only when every check has passed, so the members change together or not at all.
    m_image = image;
    m_blocks = blocks;
    m_speedDial = speedDial;
    m_fac = fac;
    m_offsets = o;
    m_smdrAddr = smdr;
    return std::nullopt;
}

}  // namespace pabx::sim
