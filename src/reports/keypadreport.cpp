/*
 * Builds the key pad report from the data image. keySection walks every group of one key zone,
 * reads each key through a KeyCodec and renders it with KeyReportText, appending one row per key
 * row and a blank row after each group. BuildKeyPadReport always prints the key-telephone zone. It
 * adds the console zone only when the model allows it, after padding so that the consoles start on
 * a fresh page.
 */
#include "keypadreport.h"

#include "core/helpers.h"
#include "core/modeldefinition.h"
#include "keypad/keycodec.h"

namespace pabx {

QString KeyReportText(uint8_t kind, uint8_t value, const ExtensionDirectory& stations) {
    switch (kind) {
        case uint8_t(KeyKind::ST): {
            // The value indexes stations.ExtNo. Value 0 skips the lookup, and a port whose ExtNo
            // is 0 also prints as None.
            const int number = value == 0 ? 0 : stations.ExtNo[value];
            return number == 0 ? QStringLiteral("ST:None") : QStringLiteral("ST:") + QString::number(number);
        }
        case uint8_t(KeyKind::CO):
            return value == 0 ? QStringLiteral("CO:None") : QStringLiteral("CO:") + TwoDigitText(value);
        case uint8_t(KeyKind::FN):
            return value == 0 ? QStringLiteral("FN:None") : QStringLiteral("FN:") + ThreeDigitText(value);
        case uint8_t(KeyKind::SPD):
            return value == 0 ? QStringLiteral("SPD:None")
                              : QStringLiteral("SPD:") + QString::number(99 + value);
        default:
            // An unknown kind still prints both raw numbers, so no key is dropped from the row.
            return QStringLiteral("K%1:%2").arg(kind).arg(value);
    }
}

namespace {

// One section: its title, then per group its key rows (highest keys first) and a blank row.
void keySection(ReportRows& rows, const ReportSource& source, KeyZone zone, const QString& title) {
    const KeyCodec codec(source.model, zone);
    const int perRow = zone == KeyZone::KeyTelephone ? 5 : 8;
    // Integer division: with 20 keys per group and 5 per row, there are 4 key rows.
    const int keyRows = codec.keysPerGroup() / perRow;
    const int groups =
        zone == KeyZone::KeyTelephone ? source.model.Z500GroupCount : source.model.Z501GroupCount;
    rows.heading(title);
    for (int g = 0; g < groups; ++g) {
        for (int r = 0; r < keyRows; ++r) {
            // Rows count down from the top of the group. With 20 keys, row 0 covers keys 16..20
            // and row 1 covers keys 11..15.
            const int first = codec.keysPerGroup() - perRow * (r + 1);
            const QString range = QStringLiteral(" ( Key ") + TwoDigitText(first + 1) +
                                  QStringLiteral(" ~ ") + TwoDigitText(first + perRow) + QStringLiteral(" )");
            // Only a group's first row carries its caption and number. Later rows are indented,
            // and the range loses its leading blank.
            const QString label = r == 0 ? source.state.KeyGroupCaption + QString::number(g + 1) + range
                                         : QStringLiteral("         ") + range.mid(1);
            QString keys;
            for (int k = first; k < first + perRow; ++k) {
                // A group the zone cannot hold whole prints its keys as empty ones.
                const KeyBytes key = codec.read(source.image, g, k).value_or(KeyBytes{});
                keys += QStringLiteral("  ") + KeyReportText(key.kind, key.value, source.stations);
            }
            rows.add(label, ColumnMark() + keys);
        }
        rows.blank();
    }
}

}  // namespace

void BuildKeyPadReport(ReportRows& rows, const ReportSource& source) {
    keySection(rows, source, KeyZone::KeyTelephone, QStringLiteral("Zone 500 Key Group Assignment(For KP)"));
    // Model 9 never prints consoles, even when its definition turns DSSKeyPad on.
    const bool consoles =
        source.state.ModelCode != 9 && source.model.definition().zoneSetting(QStringLiteral("DSSKeyPad"));
    if (!consoles) return;
    rows.padPage();
    keySection(rows, source, KeyZone::DssConsole, QStringLiteral("Zone 501 Key Group Assignment(For DSS)"));
}

}  // namespace pabx
