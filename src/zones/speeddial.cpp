/*
 * Converts the system speed-dial table between data-image bytes and the texts of its grid and key
 * editor. CommitSpdNumber and CommitSpdName turn an edited cell back into the fifteen bytes of a
 * record. SpeedDialLayoutOf uses the Zone225 and Zone227 bytes to choose the entry count, then
 * caps it to the records that fit before speedDialEnd. The spdformat functions convert between a
 * cell and the key editor's field format, and move the caret between its fields.
 */
#include "speeddial.h"

#include <algorithm>

#include "core/dataimage.h"
#include "core/model.h"

namespace pabx {

using namespace speeddial;

namespace {
// Indexed by digit code 0 to 15; SpdDigitCode searches it the other way, from character to code.
constexpr char kSpdDigitText[16] = {'d', '1', '2', '3', '4', '5', '6', '7',
                                    '8', '9', '0', '*', '#', 'p', 'T', 'F'};

// The end of the run of speed-dial blocks that starts at the number area; the number area itself when
// the model has none.
int speedDialEnd(const Model& model) {
    int end = model.ZoneSPDNumber;
    const int blocks = std::clamp(model.SPDBlockCount, 0, int(model.SpeedDialBlockTable.size()));
    for (int j = 0; j < blocks; ++j) {
        const BlockEntry& block = model.SpeedDialBlockTable[size_t(j)];
        // Only blocks that follow each other without a gap extend the area. With ZoneSPDNumber
        // 4096 and blocks of 512 at 4096 and 256 at 4608, the end is 4864. A gap or a negative
        // length stops the walk.
        if (block.Address != end || block.Length < 0) break;
        end += block.Length;
    }
    // Never into the file-password record.
    return std::min(end, DataImage::PasswordRecordOffset);
}

int recordsBetween(int from, int to) {
    // Only whole records count: 40 bytes give 2.
    return from >= 0 && to > from ? (to - from) / RecordSize : 0;
}
}  // namespace

QString SpdDigitToText(uint8_t code) {
    return code < 16 ? QString(QLatin1Char(kSpdDigitText[code])) : QString();
}

std::optional<uint8_t> SpdDigitCode(QChar c) {
    // "_" is checked first because the table has no entry for it; it stores 15, like "F".
    if (c == QLatin1Char('_')) return uint8_t(15);
    for (uint8_t code = 0; code < 16; ++code) {
        if (c == QLatin1Char(kSpdDigitText[code])) return code;
    }
    return std::nullopt;
}

bool SpdNameCharAccepted(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
    return QStringLiteral(" _.:&*-/!()$#").contains(c);
}

QString SpdNumberText(const QByteArray& digitBytes) {
    QString text;
    for (char b : digitBytes) {
        text += SpdDigitToText(uint8_t(b) >> 4);
        text += SpdDigitToText(uint8_t(b) & 0x0F);
    }
    return text;
}

QString SpdNameText(const QByteArray& nameBytes) {
    QString text;
    for (char b : nameBytes) text += b == 0 ? QChar(QLatin1Char('_')) : QChar(QLatin1Char(b));
    return text;
}

SpdCommit CommitSpdNumber(const QString& text) {
    SpdCommit commit;
    if (text.size() > Digits) {
        commit.cellText = text.left(Digits);
        commit.beeps = 1;
        return commit;
    }
    commit.cellText = text;
    QByteArray bytes(Digits / 2, '\0');
    for (int k = 0; k < text.size(); ++k) {
        const std::optional<uint8_t> code = SpdDigitCode(text[k]);
        if (!code) {
            // Only the first refused character cuts the cell text. For example, "12x4" keeps "12"
            // and beeps once. It stores 0x12 and then 0x04, with the refused position left as 0.
            if (commit.beeps++ == 0) commit.cellText = text.left(k);
            continue;
        }
        // Even positions fill the high nibble, so the first digit of each pair is the high four
        // bits.
        const int shift = k % 2 == 0 ? 4 : 0;
        bytes[k / 2] = char(uint8_t(bytes[k / 2]) | uint8_t(*code << shift));
    }
    commit.bytes = bytes;
    return commit;
}

SpdCommit CommitSpdName(const QString& text, uint8_t zone227) {
    SpdCommit commit;
    if (zone227 == 0) return commit;
    if (text.size() > NameLength) {
        commit.cellText = text.left(NameLength);
        commit.beeps = 1;
        return commit;
    }
    commit.cellText = text;
    QByteArray bytes(NameLength, '\0');
    for (int k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (!SpdNameCharAccepted(c)) {
            if (commit.beeps++ == 0) commit.cellText = text.left(k);
            continue;
        }
        // An accepted "_" leaves the byte at 0, the same as an empty position.
        if (c != QLatin1Char('_')) bytes[k] = char(c.toLatin1());
    }
    commit.bytes = bytes;
    return commit;
}

int SpeedDialCount(const Model& model, const DataImage& image) {
    if (!DataImage::inside(model.Zone225Addr) || !DataImage::inside(model.Zone227Addr)) return 0;
    const uint8_t size = image.byte(model.Zone225Addr);
    const auto& table =
        image.byte(model.Zone227Addr) != 0 ? model.SPDTable227Enable : model.SPDTable227Disable;
    // A Zone225 byte with no row in the table gives no entries.
    if (size >= table.size()) return 0;
    return std::max(0, table[size].A);
}

SpeedDialLayout SpeedDialLayoutOf(const Model& model, const DataImage& image) {
    SpeedDialLayout layout;
    layout.numberBase = model.ZoneSPDNumber;
    layout.nameBase = model.ZoneSPDName;
    if (!DataImage::inside(model.Zone225Addr) || !DataImage::inside(model.Zone227Addr)) return layout;
    layout.zone225 = image.byte(model.Zone225Addr);
    const uint8_t zone227 = image.byte(model.Zone227Addr);
    layout.showNames = zone227 == 1;
    layout.editNames = zone227 != 0;
    if (layout.zone225 > 9) {
        layout.sizeUnknown = true;
        return layout;
    }
    const int wanted = SpeedDialCount(model, image);

    const int end = speedDialEnd(model);
    const bool namesAfter = layout.nameBase > layout.numberBase;
    // Numbers end at the name area when it follows them, otherwise at the block end. Example:
    // numbers at 1000, names at 1800 and an end of 2600 give 50 records each, so 60 wanted leaves
    // a count of 50 and cutEntries of 10.
    int fits = recordsBetween(layout.numberBase, namesAfter ? std::min(layout.nameBase, end) : end);
    if (layout.editNames) fits = std::min(fits, recordsBetween(layout.nameBase, end));
    if (!namesAfter && layout.editNames) fits = 0;  // names before the numbers: no sound layout
    layout.count = std::min(wanted, fits);
    layout.cutEntries = wanted - layout.count;
    return layout;
}

namespace spdformat {

namespace {
bool isSeparator(int position) {  // from 1
    return position == 9 || position == 10 || position == 15 || position == 16 || position == 21 ||
           position == 22;
}
}  // namespace

QString emptyFormat() {
    return QStringLiteral("        __    __    __        ");
}

QString editorText(const QString& cellText) {
    // A cell of thirty "d" is returned as it is, so no separators are put into an empty number.
    if (cellText == QString(Digits, QLatin1Char('d'))) return cellText;
    QString text = cellText;
    for (int k = 0; k < std::min(int(text.size()), Digits); ++k) {
        // isSeparator counts from 1, hence k + 1: k 8 and 9 are positions 9 and 10.
        if (isSeparator(k + 1))
            text[k] = QLatin1Char('_');
        else if (text[k] == QLatin1Char(' ') || text[k] == QLatin1Char('_'))
            text[k] = QLatin1Char('d');
    }
    return text;
}

QString committedText(const QString& editorText) {
    if (editorText.isEmpty() || editorText == emptyFormat()) return QString(Digits, QLatin1Char('d'));
    QString text = editorText;
    for (int k = 0; k < std::min(int(text.size()), Digits); ++k) {
        if (text[k] == QLatin1Char(' ') || text[k] == QLatin1Char('_')) text[k] = QLatin1Char('d');
    }
    return text;
}

int nextField(int caret) {
    for (int start : {10, 16, 22}) {
        // Field starts are carets 10, 16 and 22, just after each separator pair. Caret 5 goes to
        // 10 and caret 16 goes to 22; from 22 on, the caret stays where it is.
        if (caret < start) return start;
    }
    return caret;
}

int previousField(int caret) {
    for (int start : {22, 16, 10, 0}) {
        // Caret 12 goes to 10, caret 10 goes to 0, and caret 0 stays at 0.
        if (caret > start) return start;
    }
    return 0;
}

}  // namespace spdformat

}  // namespace pabx
