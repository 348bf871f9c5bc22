/*
 * Reads a model definition INI file through an optional IniFile; with no file, every getter
 * returns its default, so the empty definition and a name rejected by pathOf behave alike. The
 * plain reads (integer, boolean, text) underlie every typed getter: grid counts are capped at
 * MaxCount, zone items are split from comma fields, and transfer lists and phone types are built
 * item by item. Key names come from the static itemKey helpers, so all readers spell them alike.
 */
#include "modeldefinition.h"

#include <algorithm>

#include "helpers.h"
#include "programfolder.h"

namespace pabx {

namespace {
const QString kSystem = QStringLiteral("System");
const QString kItemCount = QStringLiteral("ItemCount");

// An item value reads "type,step,...": for example "dw,2" gives type "dw" and step 2, while "db,x"
// keeps stepText "x" and leaves step empty.
ZoneItemDefinition parseZoneItem(const QString& value) {
    ZoneItemDefinition item;
    item.type = GetDelimitedField(1, value, QStringLiteral(","));
    item.stepText = GetDelimitedField(2, value, QStringLiteral(","));
    item.step = StrToIntStrict(item.stepText);
    return item;
}
}  // namespace

ModelDefinition::ModelDefinition() = default;

ModelDefinition::ModelDefinition(const QString& path) : m_ini(std::in_place, path) {}

QString ModelDefinition::pathOf(const QString& fileName) {
    // A name that isPlainFileName rejects gives an empty path, which open() turns into an empty
    // definition, so no such name reaches the file system.
    if (!ProgramFolder::isPlainFileName(fileName)) return {};
    return ProgramFolder::current().path(QStringLiteral("define\\") + fileName);
}

ModelDefinition ModelDefinition::open(const QString& fileName) {
    const QString path = pathOf(fileName);
    // The empty-path case has no m_ini, so path() is empty and exists() is false.
    return path.isEmpty() ? ModelDefinition() : ModelDefinition(path);
}

int ModelDefinition::integer(const QString& section, const QString& key, int defaultValue) const {
    return m_ini ? m_ini->readInteger(section, key, defaultValue) : defaultValue;
}

bool ModelDefinition::boolean(const QString& section, const QString& key) const {
    // With no file the switch reads false, the same as readBool's default here.
    return m_ini && m_ini->readBool(section, key, false);
}

QString ModelDefinition::text(const QString& section, const QString& key, const QString& defaultValue) const {
    return m_ini ? m_ini->readString(section, key, defaultValue) : defaultValue;
}

bool ModelDefinition::hasSection(const QString& section) const {
    return m_ini && m_ini->hasSection(section);
}

bool ModelDefinition::hasKey(const QString& section, const QString& key) const {
    return m_ini && m_ini->hasKey(section, key);
}

bool ModelDefinition::zoneSetting(const QString& key) const {
    return boolean(QStringLiteral("ZoneSetting"), key);
}

const QStringList& ModelDefinition::zoneSettingKeys() {
    static const QStringList keys = {
        QStringLiteral("Zone100"),   QStringLiteral("Zone200"),   QStringLiteral("Zone301"),
        QStringLiteral("Zone302"),   QStringLiteral("Zone303"),   QStringLiteral("Zone305"),
        QStringLiteral("Zone306"),   QStringLiteral("Zone307"),   QStringLiteral("Zone307_7"),
        QStringLiteral("Zone307_8"), QStringLiteral("Zone308"),   QStringLiteral("Zone310"),
        QStringLiteral("Zone400"),   QStringLiteral("Zone401"),   QStringLiteral("Zone402"),
        QStringLiteral("Zone403"),   QStringLiteral("Zone405"),   QStringLiteral("Zone406411"),
        QStringLiteral("KeyPad"),    QStringLiteral("DSSKeyPad"), QStringLiteral("Zone502"),
        QStringLiteral("Zone503"),   QStringLiteral("Zone504"),   QStringLiteral("Zone505"),
        QStringLiteral("Zone506"),   QStringLiteral("Zone507"),   QStringLiteral("Zone508"),
        QStringLiteral("Zone508_1"), QStringLiteral("Zone509"),   QStringLiteral("Zone600601"),
        QStringLiteral("Zone602"),   QStringLiteral("Zone603"),   QStringLiteral("Zone604"),
        QStringLiteral("Zone605"),   QStringLiteral("Zone606"),   QStringLiteral("Zone607"),
        QStringLiteral("Zone608"),   QStringLiteral("Zone609"),   QStringLiteral("ISDN"),
        QStringLiteral("SPD"),       QStringLiteral("Zone614"),   QStringLiteral("Zone615"),
        QStringLiteral("Zone616"),   QStringLiteral("Zone618"),   QStringLiteral("SMDR"),
    };
    return keys;
}

int ModelDefinition::itemCount(const QString& section) const {
    // std::min caps only from above: ItemCount=1000 gives 256, while a negative count stays
    // negative, and loops running from 1 to it read nothing.
    return std::min(integer(section, kItemCount), MaxCount);
}

int ModelDefinition::itemRowCount(const QString& section) const {
    return std::min(integer(section, QStringLiteral("ItemRowCount")), MaxCount);
}

int ModelDefinition::itemColCount(const QString& section) const {
    return std::min(integer(section, QStringLiteral("ItemColCount")), MaxCount);
}

int ModelDefinition::pwdLength(const QString& section) const {
    return integer(section, QStringLiteral("PWDLength"));
}

// The defaults 45 and 55 also apply when there is no file at all.
int ModelDefinition::max100() const {
    return integer(kSystem, QStringLiteral("max_100"), 45);
}

int ModelDefinition::max200() const {
    return integer(kSystem, QStringLiteral("max_200"), 55);
}

int ModelDefinition::uiAddress(const QString& key) const {
    return integer(QStringLiteral("UIAddress"), key);
}

ZoneItemDefinition ModelDefinition::zone100Item(int index) const {
    // Indexes from 100 on clamp to 99: index 5 reads Item105, index 120 reads Item199.
    const int row = index < 100 ? index : 99;
    return parseZoneItem(text(QStringLiteral("Zone100"), QStringLiteral("Item1") + TwoDigitText(row)));
}

ZoneItemDefinition ModelDefinition::zone200Item(int index) const {
    const int row = index < 100 ? index : 99;
    const QString section = QStringLiteral("Zone200");
    // Below 100 both keys are the same: index 3 reads type and step from Item203 and the domain
    // from field 3 of Item203. From 100 on they part: index 120 takes its type from Item299 but
    // its domain from Item320, because the domain key is not clamped.
    ZoneItemDefinition item = parseZoneItem(text(section, QStringLiteral("Item2") + TwoDigitText(row)));
    item.function = GetDelimitedField(3, text(section, QStringLiteral("Item") + QString::number(index + 200)),
                                      QStringLiteral(","));
    return item;
}

ZoneItemDefinition ModelDefinition::zone226Item(bool second) const {
    return parseZoneItem(
        text(QStringLiteral("Zone200"), second ? QStringLiteral("Item226B") : QStringLiteral("Item226A")));
}

ValueDomain ModelDefinition::valueDomain(const QString& name) const {
    // Missing keys read 0, so a missing section gives itemType 0, which isRange() treats as the
    // range 0 to 0.
    const QString section = QStringLiteral("Function") + name;
    ValueDomain domain;
    domain.itemType = integer(section, QStringLiteral("ItemType"));
    domain.minValue = integer(section, QStringLiteral("MinValue"));
    domain.maxValue = integer(section, QStringLiteral("MaxValue"));
    domain.itemCount = integer(section, kItemCount);
    return domain;
}

QString ModelDefinition::valueDomainItem(const QString& name, int n) const {
    // n is written with at least two digits: n 5 reads Item05 of section "Function" + name.
    return text(QStringLiteral("Function") + name, itemKey2(n));
}

QList<uint8_t> ModelDefinition::transferBlocks(const QString& section) const {
    QList<uint8_t> blocks;
    // The count is already capped at 256 and a negative one reads nothing, so the list holds 0 to
    // 256 entries.
    const int count = itemCount(section);
    for (int j = 1; j <= count; ++j)
        blocks.append(static_cast<uint8_t>(integer(section, itemKey3(j)) & 0xFF));
    return blocks;
}

PhoneTypes ModelDefinition::phoneTypes() const {
    const QString section = QStringLiteral("KPhoneType");
    PhoneTypes types;
    const int count = itemCount(section);
    // The count is checked before any item is read, so a count of 11 or -1 fails keyed by
    // ItemCount with names left empty.
    if (count < 0 || count > int(types.codes.size())) {
        types.errorKey = kItemCount;
        types.error = QStringLiteral("%1 telephone types do not fit; the format holds 0 to %2")
                          .arg(count)
                          .arg(types.codes.size());
        return types;
    }
    for (int i = 0; i < count; ++i) {
        const QString key = phoneTypeKey(i + 1);
        // A missing key reads "None", which has no ";" and so no numeric code field; the
        // not-a-number check below then stops the read.
        const QString value = text(section, key, QStringLiteral("None"));
        types.names.append(GetDelimitedField(1, value, QStringLiteral(";")));
        const QString codeText = GetDelimitedField(2, value, QStringLiteral(";"));
        const std::optional<int> code = StrToIntStrict(codeText);
        // On failure, names already holds the failing type's name while codes is filled only up to
        // the type before it.
        if (!code) {
            types.errorKey = key;
            types.error = NotAnIntegerMessage(codeText);
            return types;
        }
        // The key pad takes the code as a row of its layout table, which has ten rows.
        if (*code < 0 || *code > 9) {
            types.errorKey = key;
            types.error = QStringLiteral("the key layout %1 does not exist (layouts 0 to 9)").arg(*code);
            return types;
        }
        // A code is stored only after both checks pass; slots from count to 9 stay 0.
        types.codes[size_t(i)] = *code;
    }
    return types;
}

// Three digits: n 7 gives Item007.
QString ModelDefinition::itemKey3(int n) {
    return QStringLiteral("Item") + ThreeDigitText(n);
}

QString ModelDefinition::itemKey2(int n) {
    return QStringLiteral("Item") + TwoDigitText(n);
}

// n 10 gives Item010, not Item10.
QString ModelDefinition::phoneTypeKey(int n) {
    return QStringLiteral("Item0") + QString::number(n);
}

}  // namespace pabx
