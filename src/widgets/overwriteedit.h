#pragma once

#include <QLineEdit>

namespace pabx {

// A line edit that is typed over, position by position, as a masked edit is: a character typed where
// the text already has one takes its place, so a full field can be typed into and keeps its length.
// Entered by the program, the edit selects its whole text, and what is typed first replaces it.
class OverwriteLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace pabx
