/*
 * Loads one exchange model's description from a definition file into a Model, checking every value
 * before it is stored. LoadModel refuses names with a folder part, opens the file, then runs
 * LoadBlockMap and LoadModelDefinition in that order on a fresh Model. The first failure stops
 * loading, and its text is returned instead of a model. Both loaders report through a Check, which
 * keeps only the first failure and words it with the file path, section and key. Offsets and
 * blocks are held to end before the password record, so code that later indexes the image with
 * them stays inside it.
 */
#include "modelloader.h"

#include <QDir>
#include <memory>

#include "dataimage.h"
#include "helpers.h"
#include "modeldefinition.h"
#include "programfolder.h"

namespace pabx {

namespace {

// Blocks and single values end before the file-password record that a saved image carries.
constexpr int kImageEnd = DataImage::PasswordRecordOffset;
// A data block frame carries its length in one byte.
constexpr int kMaxBlockLength = 255;
// Speed-dial blocks lie back to back from ZoneSPDNumber, so block j starts 128 * j bytes after it.
constexpr int kSpeedDialBlockLength = 128;
// Force account code blocks lie back to back from Zone403NFAddr, so block n (counted from 1)
// starts 128 * (n - 1) bytes after it.
constexpr int kFacBlockLength = 128;
// Upper bound for ItemCount in [TransZone403NF]; count() accepts 0 up to and including this value.
constexpr int kMaxFacBlocks = 32;

// Separator between the fields of a definition value, as in "length,address".
const QString kComma = QStringLiteral(",");

// Collects the first reason a definition cannot be used, with the file, section and key it concerns.
class Check {
public:
    // Holds the definition by reference, so a Check must not outlive the definition it was built
    // on.
    explicit Check(const ModelDefinition& definition) : m_definition(definition) {}

    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }

    // Only the first failure is kept; later calls return at once, so the message names the key
    // that stopped loading and not a consequence of it.
    void fail(const QString& section, const QString& key, const QString& reason) {
        if (failed()) return;
        // A definition without a path is reported as "(none)", not as an empty file name.
        const QString file = m_definition.path().isEmpty() ? QStringLiteral("(none)")
                                                           : QDir::toNativeSeparators(m_definition.path());
        m_error = QStringLiteral("The model definition %1 cannot be used.\n[%2] %3: %4")
                      .arg(file, section, key, reason);
    }

    // The text of a key the definition must have: a missing key (or section) is refused by its own
    // name, not later where its default would first do harm.
    std::optional<QString> required(const QString& section, const QString& key) {
        // A missing section is reported apart from a missing key, so the message says which of the
        // two is absent.
        if (!m_definition.hasSection(section)) {
            fail(section, key, QStringLiteral("missing; the file has no section [%1]").arg(section));
            return std::nullopt;
        }
        if (!m_definition.hasKey(section, key)) {
            fail(section, key, QStringLiteral("missing"));
            return std::nullopt;
        }
        return m_definition.text(section, key);
    }

    // A number the definition must have.
    std::optional<int> requiredInteger(const QString& section, const QString& key) {
        // Returns nothing when the key is missing or its text is not a strict integer; in both
        // cases the reason is already recorded.
        const std::optional<QString> text = required(section, key);
        if (!text) return std::nullopt;
        const std::optional<int> number = StrToIntStrict(*text);
        if (!number) fail(section, key, NotAnIntegerMessage(*text));
        return number;
    }

    // A number the definition may leave out (the default then); one that is there must be a number.
    std::optional<int> optionalInteger(const QString& section, const QString& key, int defaultValue) {
        // An absent key yields the default without any conversion; only a key that is present is
        // parsed.
        if (!m_definition.hasKey(section, key)) return defaultValue;
        const QString text = m_definition.text(section, key);
        const std::optional<int> number = StrToIntStrict(text);
        if (!number) fail(section, key, NotAnIntegerMessage(text));
        // Nothing is returned on bad text, so callers read an empty optional as "stop, the error
        // is set".
        return number;
    }

    // Field n of a split value, converted strictly.
    std::optional<int> field(const QString& section, const QString& key, const QString& value, int n,
                             const QString& delimiter) {
        // n counts from 1; the loaders read the first field with 1 and the second with 2.
        const QString text = GetDelimitedField(n, value, delimiter);
        const std::optional<int> number = StrToIntStrict(text);
        if (!number) fail(section, key, NotAnIntegerMessage(text));
        return number;
    }

    // Both bounds are inclusive: with a capacity of 32, a value of 32 passes and 33 fails, as does
    // any negative value.
    bool count(const QString& section, const QString& key, int value, int capacity, const QString& what) {
        if (value < 0 || value > capacity) {
            fail(section, key,
                 QStringLiteral("%1 %2 do not fit; the format holds 0 to %3")
                     .arg(value)
                     .arg(what)
                     .arg(capacity));
            return false;
        }
        return true;
    }

    bool byteValue(const QString& section, const QString& key, int value) {
        if (value < 0 || value > 255) {
            fail(section, key, QStringLiteral("%1 is not a value from 0 to 255").arg(value));
            return false;
        }
        return true;
    }

    // The length must fit the one-byte frame, and the whole block must end by kImageEnd. The test
    // is written as address > kImageEnd - length so that address + length is never formed and
    // cannot overflow. A 16-byte block may start at most at kImageEnd - 16, and a 0-byte block may
    // start at kImageEnd itself.
    bool block(const QString& section, const QString& key, int address, int length) {
        if (length < 0 || length > kMaxBlockLength) {
            fail(section, key,
                 QStringLiteral("a block of %1 bytes cannot travel; blocks are 0 to %2 bytes long")
                     .arg(length)
                     .arg(kMaxBlockLength));
            return false;
        }
        if (address < 0 || address > kImageEnd - length) {
            fail(section, key,
                 QStringLiteral("the block at %1, %2 bytes long, leaves the data image (blocks end by %3)")
                     .arg(address)
                     .arg(length)
                     .arg(kImageEnd));
            return false;
        }
        return true;
    }

    // width bytes from value must end by kImageEnd. For width 1 the last valid offset is kImageEnd
    // - 1; for the eight-byte SMDR code it is kImageEnd - 8. The message is worded differently for
    // the two cases.
    bool offset(const QString& section, const QString& key, int value, int width) {
        if (value < 0 || value > kImageEnd - width) {
            fail(section, key,
                 width == 1
                     ? QStringLiteral("the offset %1 lies outside the data image (0 to %2)")
                           .arg(value)
                           .arg(kImageEnd - 1)
                     : QStringLiteral("the %1 bytes at offset %2 leave the data image (they end by %3)")
                           .arg(width)
                           .arg(value)
                           .arg(kImageEnd));
            return false;
        }
        return true;
    }

private:
    const ModelDefinition& m_definition;
    // Empty until fail() records a reason; failed() reads nothing else.
    QString m_error;
};

// One single-value offset to read: where it sits in the definition, which Model field receives it,
// and how many bytes from it must stay inside the image.
struct OffsetKey {
    const char* section;
    const char* key;
    int Model::*member;  // nullptr: read only to be checked (the page refresh takes it)
    int width;           // bytes the program reads or writes from the offset on
};

// Single values the definition places directly in the image, in the order the loader reads them.
const OffsetKey kOffsetKeys[] = {
    {"SystemParam", "mpu_ver", &Model::MpuVerAddr, 1},
    {"SystemParam", "sys_trf_max", &Model::SysTrfMaxAddr, 1},
    {"SystemParam", "st_total", &Model::StTotalAddr, 1},
    {"SystemParam", "tk_total", &Model::TkTotalAddr, 1},
    {"SystemParam", "max_st", &Model::MaxStAddr, 1},
    {"SystemParam", "max_tk", &Model::MaxTkAddr, 1},
    {"SystemParam", "st_type", &Model::StTypeAddr, 1},
    {"SystemParam", "st_slot", &Model::StSlotAddr, 1},
    {"SystemParam", "st_ndx", &Model::StNdxAddr, 1},
    {"SystemParam", "ipu_card_ins", &Model::IpuCardInsAddr, 1},
    {"SystemParam", "ipu_ver", &Model::IpuVerAddr, 1},
    {"SystemParam", "st_pos", &Model::StPosAddr, 1},
    {"SystemParam", "tmp_256", &Model::Tmp256Addr, 1},
    {"UIAddress", "ZoneSPDNumber", &Model::ZoneSPDNumber, 1},
    {"UIAddress", "ZoneSPDName", &Model::ZoneSPDName, 1},
    {"UIAddress", "Zone310", nullptr, 1},
    {"UIAddress", "Z610DID1", nullptr, 1},
    {"UIAddress", "Zone612", nullptr, 1},
    {"UIAddress", "Zone613", nullptr, 1},
    {"UIAddress", "Zone615", nullptr, 1},
    {"ZoneAddress", "Zone205", &Model::Zone205Addr, 1},
    // The Zone226 pair follows the speed-dial size byte: two 16-bit values at +1 .. +4.
    {"ZoneAddress", "Zone225", &Model::Zone225Addr, 5},
    {"ZoneAddress", "Zone227", &Model::Zone227Addr, 1},
    {"ZoneAddress", "Z307TitleNo", &Model::Z307TitleNo, 1},
    {"ZoneAddress", "Z307Polarity", &Model::Z307Polarity, 1},
    {"ZoneAddress", "Z307ModemRS232", &Model::Z307ModemRS232, 1},
    {"ZoneAddress", "Zone403NF", &Model::Zone403NFAddr, 1},
    {"ZoneAddress", "Z500idx", &Model::Z500idx, 1},
    {"ZoneAddress", "Z501idx", &Model::Z501idx, 1},
    {"ZoneAddress", "Z502STType", &Model::Z502STType, 1},
    {"ZoneAddress", "Z502DSS", &Model::Z502DSS, 1},
    {"ZoneAddress", "Z502CallRes", &Model::Z502CallRes, 1},
    {"ZoneAddress", "Z502STName", &Model::Z502STName, 1},
    {"ZoneAddress", "Z507FACAddr", &Model::Z507FACAddr, 1},
    {"ZoneAddress", "Z508Sys", &Model::Z508Sys, 1},
    {"ZoneAddress", "Z509Block2", &Model::Z509Block2, 1},
    // The SMDR code is eight characters.
    {"ZoneAddress", "SMDRAddr", &Model::SMDRAddr, 8},
    {"ZoneAddress", "VersionAddr", &Model::VersionAddr, 1},
};

// Section names paired by index with kSizeTableMembers below; the two arrays must list the same
// tables in the same order.
const char* const kSizeTables[] = {"SPDTable227Disable", "SPDTable227Enable", "SPDBlockTable227Disable",
                                   "SPDBlockTable227Enable"};

// Each table has ten entries, so its section is read with the keys "0" to "9".
std::array<SpeedDialSize, 10> Model::*const kSizeTableMembers[] = {
    &Model::SPDTable227Disable, &Model::SPDTable227Enable, &Model::SPDBlockTable227Disable,
    &Model::SPDBlockTable227Enable};

}  // namespace

bool IsFacModel(uint8_t modelCode, uint8_t imageByte2) {
    return (imageByte2 == 'F' && modelCode == 3) || modelCode == 17;
}

// Does not store TotalBlock in the model; LoadModelDefinition reads it again and stores it.
QString LoadBlockMap(const ModelDefinition& definition, Model& model) {
    Check check(definition);
    const QString system = QStringLiteral("System");
    const QString totalKey = QStringLiteral("TotalBlock");
    const std::optional<int> totalValue = check.requiredInteger(system, totalKey);
    if (!totalValue) return check.error();
    const int total = *totalValue;
    // TotalBlock is checked against the capacity of BlockTable before any entry is written, so the
    // index i below stays inside the table.
    if (!check.count(system, totalKey, total, int(model.BlockTable.size()), QStringLiteral("blocks")))
        return check.error();

    const QString section = QStringLiteral("ZoneCMDMapping");
    // Entries are keyed from index 0, and every index below TotalBlock must be present; one
    // missing key refuses the file.
    for (int i = 0; i < total; ++i) {
        const QString key = ModelDefinition::itemKey3(i);
        const std::optional<QString> entry = check.required(section, key);
        if (!entry) return check.error();
        const QString& value = *entry;
        // The block map writes the length first and the address second.
        const std::optional<int> length = check.field(section, key, value, 1, kComma);
        if (!length) return check.error();
        const std::optional<int> address = check.field(section, key, value, 2, kComma);
        if (!address) return check.error();
        // The block must fit both the one-byte length and the data image before it is stored.
        if (!check.block(section, key, *address, *length)) return check.error();
        // Each entry records its own index beside its address and length.
        model.BlockTable[size_t(i)] = BlockEntry{i, *address, *length};
    }
    // An empty text means success; callers test for isEmpty().
    return {};
}

QString LoadModelDefinition(const ModelDefinition& definition, uint8_t modelCode, uint8_t imageByte2,
                            Model& model) {
    Check check(definition);

    // Telephone types.
    const PhoneTypes types = definition.phoneTypes();
    // A failure in the telephone types is reported under [KPhoneType] with the key the type reader
    // names.
    if (!types.ok()) {
        check.fail(QStringLiteral("KPhoneType"), types.errorKey, types.error);
        return check.error();
    }
    model.PhoneTypeNames = types.names;
    model.PhoneTypeCode = types.codes;

    // Limits.
    const QString system = QStringLiteral("System");
    // Read and range-checked again here, independent of LoadBlockMap; the value also bounds the
    // zone block ranges further down.
    const std::optional<int> totalValue = check.requiredInteger(system, QStringLiteral("TotalBlock"));
    if (!totalValue) return check.error();
    const int total = *totalValue;
    if (!check.count(system, QStringLiteral("TotalBlock"), total, int(model.BlockTable.size()),
                     QStringLiteral("blocks")))
        return check.error();
    model.TotalBlock = total;
    // After any failure this lambda does nothing, so a run of calls stops reading at the first bad
    // key. A missing key takes defaultValue; a value outside 0 to 255 fails and leaves member
    // unchanged.
    const auto byteKey = [&](const QString& section, const char* key, int defaultValue, uint8_t& member) {
        if (check.failed()) return;
        const std::optional<int> value = check.optionalInteger(section, QLatin1String(key), defaultValue);
        if (value && check.byteValue(section, QLatin1String(key), *value))
            member = static_cast<uint8_t>(*value);
    };
    // Missing keys give 0. Only the number itself is checked, not its range, and on bad text
    // member keeps its earlier value.
    const auto countKey = [&](const char* key, int& member) {
        if (check.failed()) return;
        if (const std::optional<int> value = check.optionalInteger(system, QLatin1String(key), 0))
            member = *value;
    };
    byteKey(system, "Max_CO", 0, model.Max_CO);
    byteKey(system, "Curr_CO", 0, model.Curr_CO);
    byteKey(system, "Max_ST", 0, model.Max_ST);
    // Read without any check, so a missing or malformed key never refuses the file.
    model.Dynamic = definition.boolean(system, QStringLiteral("Dynamic"));
    countKey("Z500GroupCount", model.Z500GroupCount);
    countKey("Z501GroupCount", model.Z501GroupCount);
    // FuncMax defaults to 100 when the key is absent.
    byteKey(QStringLiteral("SystemParam"), "FuncMax", 100, model.FuncMax);
    // Failures from the lambdas above surface here in one place, since the lambdas themselves
    // cannot return.
    if (check.failed()) return check.error();

    // Offsets of single values.
    for (const OffsetKey& entry : kOffsetKeys) {
        const QString section = QLatin1String(entry.section);
        const QString key = QLatin1String(entry.key);
        const std::optional<int> value = check.requiredInteger(section, key);
        if (!value || !check.offset(section, key, *value, entry.width)) return check.error();
        // Zone205Addr and Zone403NFAddr are stored here, before the zone and force account code
        // blocks below rely on them.
        if (entry.member) model.*entry.member = *value;
    }
    // Optional, defaulting to 0, and not checked against the data image like the offsets above.
    const std::optional<int> zone618 =
        check.optionalInteger(QStringLiteral("UIAddress"), QStringLiteral("Zone618Offset"), 0);
    if (!zone618) return check.error();
    model.Zone618Offset = *zone618;

    // Speed-dial blocks: "count" or "count,(a;last length)".
    {
        const QString section = QStringLiteral("SPDBlocks");
        const QString key = QStringLiteral("SPD");
        const std::optional<QString> entry = check.required(section, key);
        if (!entry) return check.error();
        const QString& value = *entry;
        // The count comes first; it must fit SpeedDialBlockTable before any entry is written.
        const std::optional<int> count = check.field(section, key, value, 1, kComma);
        if (!count) return check.error();
        if (!check.count(section, key, *count, int(model.SpeedDialBlockTable.size()),
                         QStringLiteral("speed-dial blocks")))
            return check.error();
        model.SPDBlockCount = *count;
        // Every block first gets the full 128 bytes. With a count of 3 the blocks start at
        // ZoneSPDNumber, ZoneSPDNumber + 128 and ZoneSPDNumber + 256.
        for (int j = 0; j < *count; ++j)
            model.SpeedDialBlockTable[size_t(j)] =
                BlockEntry{j, model.ZoneSPDNumber + kSpeedDialBlockLength * j, kSpeedDialBlockLength};
        // For "3,(a;40)" the second comma field is "(a;40)". Dropping its first and last
        // characters gives "a;40", and the second ";" field, "40", becomes the length of the last
        // block.
        const QString bracketed = GetDelimitedField(2, value, kComma);
        // A second field shorter than two characters has no inner text, so the last block keeps
        // 128 bytes.
        const QString inner = bracketed.size() >= 2 ? bracketed.mid(1, bracketed.size() - 2) : QString();
        const QString lastText = GetDelimitedField(2, inner, QStringLiteral(";"));
        if (!lastText.isEmpty()) {
            const std::optional<int> last = StrToIntStrict(lastText);
            if (!last) {
                check.fail(section, key, NotAnIntegerMessage(lastText));
                return check.error();
            }
            // With a count of 0 there is no last block, and the length is read but not used.
            if (*count > 0) model.SpeedDialBlockTable[size_t(*count - 1)].Length = *last;
        }
        // Runs after the last length is set, so the length actually used is the one checked
        // against the image.
        for (int j = 0; j < *count; ++j) {
            const BlockEntry& entry = model.SpeedDialBlockTable[size_t(j)];
            if (!check.block(section, key, entry.Address, entry.Length)) return check.error();
        }
    }

    // Zone blocks, with the force account code blocks right after Zone403.
    const QString zoneBlocks = QStringLiteral("ZoneBlocks");
    const auto& zoneKeys = Model::zoneBlockKeys();
    for (size_t k = 0; k < zoneKeys.size(); ++k) {
        const QString key = QLatin1String(zoneKeys[k].key);
        const std::optional<QString> entry = check.required(zoneBlocks, key);
        if (!entry) return check.error();
        const QString& value = *entry;
        // Each zone is "first block,block count" and refers to entries of the block map read by
        // LoadBlockMap.
        const std::optional<int> first = check.field(zoneBlocks, key, value, 1, kComma);
        if (!first) return check.error();
        const std::optional<int> blockCount = check.field(zoneBlocks, key, value, 2, kComma);
        if (!blockCount) return check.error();
        // A zone is found through the block map, so it must start at a block the map holds.
        if (*first < 0 || *first >= total || *blockCount < 0 || *blockCount > total - *first) {
            check.fail(zoneBlocks, key,
                       QStringLiteral("blocks %1 to %2 are not in the block map (%3 blocks)")
                           .arg(*first)
                           .arg(qint64(*first) + *blockCount - 1)
                           .arg(total));
            return check.error();
        }
        model.ZoneBlockTable[k] = ZoneBlockEntry{int(k), *first, *blockCount};
        // The model field named by the zone key receives the first block index, not an address.
        model.*zoneKeys[k].member = *first;

        // Force account codes are read at the point where Zone403 is reached. Their start,
        // Zone403NFAddr, was stored by the offset loop above.
        if (key == QLatin1String("Zone403")) {
            const QString section = QStringLiteral("TransZone403NF");
            const QString countKey = QStringLiteral("ItemCount");
            // ItemCount is optional (0 when absent) and is checked and stored for every model,
            // even one that is not a FAC model.
            const std::optional<int> facCountValue = check.optionalInteger(section, countKey, 0);
            if (!facCountValue) return check.error();
            const int facCount = *facCountValue;
            if (!check.count(section, countKey, facCount, kMaxFacBlocks,
                             QStringLiteral("force account code blocks")))
                return check.error();
            model.FacBlockCount = facCount;
            if (IsFacModel(modelCode, imageByte2)) {
                // Items are keyed from 1, unlike the block map, and are stored at index n, so
                // entry 0 of FacBlockTable is never written here.
                for (int n = 1; n <= facCount; ++n) {
                    const QString itemKey = ModelDefinition::itemKey3(n);
                    const std::optional<QString> item = check.required(section, itemKey);
                    if (!item) return check.error();
                    // Only the second field, the length, is used. The address is computed from the
                    // item's position: item 3 starts at Zone403NFAddr + 256.
                    const std::optional<int> length = check.field(section, itemKey, *item, 2, kComma);
                    if (!length) return check.error();
                    const int address = model.Zone403NFAddr + kFacBlockLength * (n - 1);
                    if (!check.block(section, itemKey, address, *length)) return check.error();
                    model.FacBlockTable[size_t(n)] = BlockEntry{n, address, *length};
                }
            }
        }
    }

    // Speed-dial size tables.
    for (size_t t = 0; t < std::size(kSizeTables); ++t) {
        const QString section = QLatin1String(kSizeTables[t]);
        auto& table = model.*kSizeTableMembers[t];
        for (int i = 0; i < int(table.size()); ++i) {
            const QString key = QString::number(i);
            const std::optional<QString> entry = check.required(section, key);
            if (!entry) return check.error();
            const QString& value = *entry;
            const std::optional<int> a = check.field(section, key, value, 1, kComma);
            if (!a) return check.error();
            const std::optional<int> b = check.field(section, key, value, 2, kComma);
            if (!b) return check.error();
            table[size_t(i)] = SpeedDialSize{*a, *b};
        }
    }
    // Reaching here means every section was read and stored without a failure.
    return {};
}

ModelLoad LoadModel(const QString& fileName, uint8_t modelCode, uint8_t imageByte2) {
    ModelLoad result;
    // Names with a folder part, ".", ".." or a colon are refused before any file is opened, so a
    // name from data cannot reach outside the definition folder.
    if (!ProgramFolder::isPlainFileName(fileName)) {
        result.error = QStringLiteral("\"%1\" is not the name of a model definition in the folder define.")
                           .arg(fileName);
        return result;
    }
    // Held in a shared pointer so that the parsed file can be handed over to the model on success.
    auto definition = std::make_shared<ModelDefinition>(ModelDefinition::open(fileName));
    if (!definition->exists()) {
        result.error = QStringLiteral("The model definition %1 was not found.")
                           .arg(QDir::toNativeSeparators(ModelDefinition::pathOf(fileName)));
        return result;
    }
    // Each load starts from a default Model, so tables are never mixed with those of an earlier
    // load.
    Model model;
    result.error = LoadBlockMap(*definition, model);
    // The second loader runs only when the block map loaded without error.
    if (result.error.isEmpty()) result.error = LoadModelDefinition(*definition, modelCode, imageByte2, model);
    // On failure result.model stays empty, so the result tests false and only the error text is
    // returned.
    if (!result.error.isEmpty()) return result;
    // The file name and the parsed definition are attached only to a model that loaded completely.
    model.fileName = fileName;
    model.definitionFile = std::move(definition);
    result.model = std::move(model);
    return result;
}

}  // namespace pabx
