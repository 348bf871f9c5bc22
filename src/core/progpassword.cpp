#include "progpassword.h"

namespace pabx {

namespace {
int digitCode(QChar c) {
    switch (c.unicode()) {
        case '#':
            return 12;
        case '*':
            return 11;
        case '0':
            return 10;
        case '_':
            return 15;
        case 'd':
            return 0;
        default:
            break;
    }
    // Characters are single bytes; one outside that range has no code and matches nothing.
    if (c.unicode() > 0xFF) return -1;
    return int(int8_t(uint8_t(c.unicode() - 48)));
}
}  // namespace

bool MatchProgPassword(const ProgPasswordCode& expected, const QString& text) {
    if (text.isEmpty()) return false;
    for (int p = 0; p < 8; ++p) {
        const uint8_t want = expected[size_t(p)];
        if (want == ProgPasswordWildcard) continue;
        if (p >= text.size()) return false;
        if (digitCode(text[p]) != int(want)) return false;
    }
    return true;
}

}  // namespace pabx
