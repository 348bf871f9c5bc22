#include "overwriteedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

namespace pabx {

void OverwriteLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing && !isReadOnly() && !hasSelectedText()) {
        // The characters under the cursor are selected, and the typed ones replace them.
        const qsizetype at = cursorPosition();
        const qsizetype over = std::min(typed.size(), text().size() - at);
        if (over > 0) setSelection(int(at), int(over));
    }
    QLineEdit::keyPressEvent(event);
}

void OverwriteLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Tab already selects the text; a click places the cursor where it falls.
    if (event->reason() == Qt::OtherFocusReason) selectAll();
}

}  // namespace pabx
