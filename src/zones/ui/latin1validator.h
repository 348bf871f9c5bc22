#pragma once

#include <QValidator>

namespace pabx {

// Texts the data image keeps one Latin-1 character per byte: a character outside Latin-1 is refused
// where it is typed or pasted, never replaced by another.
class Latin1Validator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace pabx
