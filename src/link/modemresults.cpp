/*
 * Finds the modem's result texts in a received chunk.
 */
#include "modemresults.h"

#include <array>
#include <utility>

namespace pabx {

QList<ModemResult> ModemResultsIn(const QByteArray& chunk) {
    // A chunk of fewer than two bytes skips the header check and is searched as text.
    if (chunk.size() >= 2) {
        const uint8_t b0 = uint8_t(chunk[0]), b1 = uint8_t(chunk[1]);
        if ((b0 == 0x01 && b1 == 0xFE) || (b0 == 0x02 && b1 == 0xFD)) return {};
    }
    const qsizetype end = chunk.indexOf('\0');
    const QByteArrayView text(chunk.constData(), end < 0 ? chunk.size() : end);
    static const std::array<std::pair<const char*, ModemResult>, 5> kTexts{{
        {"CONNECT ", ModemResult::Connect},
        {"NO DIALTONE", ModemResult::NoDialtone},
        {"NO CARRIER", ModemResult::NoCarrier},
        {"BUSY", ModemResult::Busy},
        {"NO ANSWER", ModemResult::NoAnswer},
    }};
    QList<ModemResult> found;
    // Results follow the table's order, not their place in the chunk: "BUSY" and then "NO CARRIER"
    // in one chunk gives NoCarrier before Busy.
    for (const auto& [needle, result] : kTexts)
        if (text.contains(QByteArrayView(needle))) found.append(result);
    return found;
}

}  // namespace pabx
