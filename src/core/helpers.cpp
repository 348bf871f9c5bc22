/*
 * Collects small stateless helpers: fixed-width number text, splitting delimited text, reading and
 * writing bit fields in a byte, the program's version text, and strict integer parsing.
 */
#include "helpers.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>

#include "pabx_version.h"

namespace pabx {

QString TwoDigitText(int n) {
    // 7 gives "07", and 123 stays "123".
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

QString ThreeDigitText(int n) {
    if (n < 10) return QStringLiteral("00") + QString::number(n);
    if (n < 100) return QStringLiteral("0") + QString::number(n);
    return QString::number(n);
}

QString ZeroString(int n) {
    return n > 0 ? QString(n, QLatin1Char('0')) : QString();
}

QString GetDelimitedField(int n, const QString& source, const QString& delimiter) {
    QString rest = source;
    QString field;
    // Field 0 is taken as field 1.
    const int rounds = n == 0 ? 1 : n;
    for (int round = 0; round < rounds; ++round) {
        // Positions are counted from 1 as the search starts at the second character.
        int j = 2;
        while (j <= rest.size() && rest.mid(j - 1, 1) != delimiter) ++j;
        field = rest.left(j - 1);
        rest = rest.mid(j);
    }
    return field;
}

uint8_t GetBitField(uint8_t b, int lo, int hi) {
    // A range outside bits 0..7, or one with lo above hi, reads as 0.
    if (lo < 0 || hi > 7 || lo > hi) return 0;
    const unsigned mask = (1u << (hi - lo + 1)) - 1u;
    return static_cast<uint8_t>((b >> lo) & mask);
}

uint8_t SetBitField(uint8_t b, uint8_t v, int lo, int hi) {
    if (lo < 0 || hi > 7 || lo > hi) return b;
    const unsigned width = (1u << (hi - lo + 1)) - 1u;
    const unsigned mask = width << lo;
    // 0xA5 with value 3 in bits 4..7 gives 0x35; the bits of value above the field's width are
    // dropped.
    return static_cast<uint8_t>((b & ~mask) | ((v & width) << lo));
}

qint64 GetFileLength(QFileDevice& file) {
    return file.size();
}

QString GetFileVersionText(const QString& path) {
    const QString self = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    // A version is given only for the running program's own file, compared by canonical path.
    if (self.isEmpty() || QFileInfo(path).canonicalFilePath() != QFileInfo(self).canonicalFilePath())
        return {};
    QString version = QStringLiteral(PABX_VERSION_TEXT);
    while (version.count(QLatin1Char('.')) < 3) version += QStringLiteral(".0");
    return version;
}

std::optional<int> StrToIntStrict(const QString& text) {
    QString s = text;
    int i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    s = s.mid(i);
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.startsWith(QLatin1Char('-'));
        s = s.mid(1);
    }
    int base = 10;
    // Hex is marked by "0x" or "$", and after the prefix only hex digits are allowed.
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s = s.mid(2);
    } else if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s = s.mid(1);
    }
    if (s.isEmpty()) return std::nullopt;
    for (QChar c : s) {
        const bool ok = base == 10 ? (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                   : QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!ok) return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = s.toLongLong(&ok, base);
    if (!ok) return std::nullopt;
    const qlonglong signedValue = negative ? -value : value;
    // Unsigned hex up to 0xFFFFFFFF wraps into an int, so "$FFFFFFFF" gives -1; every other value
    // must fit the 32-bit signed range.
    if (base == 16 && !negative && value <= 0xFFFFFFFFLL)
        return static_cast<int>(static_cast<uint32_t>(value));
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
    return static_cast<int>(signedValue);
}

QString NotAnIntegerMessage(const QString& text) {
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

}  // namespace pabx
