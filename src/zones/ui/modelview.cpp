/*
 * Puts model-dependent content onto controls found by object name under a root object: the System
 * page's labels and product picture, the phone-type list, and the visibility of zone controls and
 * actions. Every function skips a name it cannot find.
 */
#include "modelview.h"

#include <QAction>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace pabx {

bool ShowSystemPage(QObject* root, const SystemPageTexts& page) {
    // Each label name is paired with the address of its text, so one loop sets them all.
    const std::pair<const char*, const QString*> labels[] = {
        {"lblType", &page.lblType},       {"lblVersion", &page.lblVersion},       {"lblPort", &page.lblPort},
        {"lblStation", &page.lblStation}, {"lblMaxStation", &page.lblMaxStation}, {"lblMode", &page.lblMode},
        {"lblCO", &page.lblCO},           {"lblMaxCO", &page.lblMaxCO},
    };
    for (const auto& [name, text] : labels)
        if (auto* label = root->findChild<QLabel*>(QLatin1String(name))) label->setText(*text);

    auto* picture = root->findChild<QLabel*>(QStringLiteral("imgProduct"));
    QPixmap pixmap;
    // An empty path or an image that cannot be read leaves the pixmap null.
    if (!page.picturePath.isEmpty()) {
        QImageReader reader(page.picturePath);
        const QImage image = reader.read();
        if (!image.isNull()) pixmap = QPixmap::fromImage(image);
    }
    if (picture) {
        // A null pixmap clears imgProduct, so no earlier picture stays on show.
        if (pixmap.isNull())
            picture->clear();
        else
            picture->setPixmap(pixmap);
    }
    // The result tells whether a picture was read, even when imgProduct itself does not exist.
    return !pixmap.isNull();
}

void ShowPhoneTypes(QObject* root, const QStringList& names) {
    auto* list = root->findChild<QComboBox*>(QStringLiteral("CB_PHONETYPE"));
    if (!list) return;
    list->clear();
    list->addItems(names);
    list->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void ApplyZoneVisibility(QObject* root, const QList<ControlVisibility>& controls) {
    for (const ControlVisibility& control : controls) {
        // A widget is looked for first; an action is tried only when no widget has the name.
        if (auto* widget = root->findChild<QWidget*>(control.objectName)) {
            widget->setVisible(control.visible);
        } else if (auto* action = root->findChild<QAction*>(control.objectName)) {
            action->setVisible(control.visible);
        }
    }
}

}  // namespace pabx
