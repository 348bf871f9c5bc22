/*
 * Refuses any text that holds a character above code point 0xFF and accepts every other text.
 */
#include "latin1validator.h"

namespace pabx {

QValidator::State Latin1Validator::validate(QString& input, int&) const {
    for (QChar c : input) {
        if (c.unicode() > 0xFF) return Invalid;
    }
    return Acceptable;
}

}  // namespace pabx
