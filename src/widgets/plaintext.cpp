/*
 * Sets the root and every QLabel beneath it to plain text, so no label renders markup.
 */
#include "plaintext.h"

#include <QLabel>

namespace pabx {

void ShowTextsPlain(QWidget& root) {
    if (auto* label = qobject_cast<QLabel*>(&root)) label->setTextFormat(Qt::PlainText);
    for (QLabel* label : root.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

}  // namespace pabx
