/*
 * Converts the twelve-byte name fields to text and back. Reading stops at the first zero byte;
 * writing pads with blanks and refuses any character above the Latin-1 range.
 */
#include "zonenames.h"

namespace pabx {

QString NameText(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

std::optional<QByteArray> NameBytes(const QString& text) {
    QByteArray bytes(NameLength, ' ');
    // Characters past the twelfth are dropped without being checked, so a character outside
    // Latin-1 there does not refuse the name.
    for (qsizetype k = 0; k < std::min<qsizetype>(text.size(), NameLength); ++k) {
        const char16_t u = text[k].unicode();
        if (u > 0xFF) return std::nullopt;
        bytes[k] = char(u);
    }
    return bytes;
}

}  // namespace pabx
