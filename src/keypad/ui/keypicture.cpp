#include "keypicture.h"

#include <QMouseEvent>

namespace pabx {

void KeyPicture::mousePressEvent(QMouseEvent* event) {
    // The press is taken so that the release comes here too.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void KeyPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace pabx
