// The View menu: a jump to any zone's page, with the zone's caption flashing red and black so that the
// eye finds it.
#include <QHash>
#include <QMenu>
#include <QTimer>

#include "frmmain.h"
#include "zones/viewmenu.h"

namespace pabx {

namespace {
void paintCaption(QWidget* widget, const QColor& colour) {
    if (!widget) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}
}  // namespace

void TfrmMain::createViewMenu() {
    mnuView = new QMenu(this);
    mnuView->setObjectName(QStringLiteral("mnuView"));
    QHash<QString, QMenu*> submenus;
    for (const ViewMenuEntry& entry : ViewMenuEntries()) {
        QMenu* parentMenu = entry.submenu ? submenus.value(QLatin1String(entry.submenu)) : mnuView;
        const QString name = QLatin1String(entry.name);
        switch (entry.kind) {
            case ViewMenuEntry::Submenu: {
                QMenu* submenu = parentMenu->addMenu(QLatin1String(entry.caption));
                submenu->setObjectName(QStringLiteral("mnu") + name);
                submenu->menuAction()->setObjectName(name);
                submenus.insert(name, submenu);
                break;
            }
            case ViewMenuEntry::Separator:
                parentMenu->addSeparator()->setObjectName(name);
                break;
            case ViewMenuEntry::Jump: {
                QAction* item = parentMenu->addAction(QLatin1String(entry.caption));
                item->setObjectName(name);
                connect(item, &QAction::triggered, this, [this, name] { jumpToZone(name); });
                break;
            }
        }
    }
    tmrFlash = new QTimer(this);
    tmrFlash->setObjectName(QStringLiteral("tmrFlash"));
    tmrFlash->setInterval(kFlashIntervalMs);
    connect(tmrFlash, &QTimer::timeout, this, &TfrmMain::tmrFlashTimer);
}

void TfrmMain::jumpToZone(const QString& item) {
    const ViewMenuEntry* entry = nullptr;
    for (const ViewMenuEntry& e : ViewMenuEntries()) {
        if (e.kind == ViewMenuEntry::Jump && item == QLatin1String(e.name)) entry = &e;
    }
    if (!entry) return;
    m_state.FlashCount = 0;
    tmrFlash->stop();
    // A page switch made by the program: the page's show handler runs, the page-tab change (and with it
    // the programming-password gate of the Zone300 page) does not.
    PageControl1->setCurrentIndex(entry->page);
    if (entry->zone < 0) return;  // the key pad: the flash stops and none starts
    StartZoneFlash(m_state, entry->zone);
    tmrFlash->start();
}

void TfrmMain::tmrFlashTimer() {
    if (AdvanceZoneFlash(m_state)) {
        FlashZoneCaption(m_state.FlashZone);
    } else {
        tmrFlash->stop();
    }
}

void TfrmMain::FlashZoneCaption(int zone) {
    for (const char* name : FlashResetList())
        paintCaption(findChild<QWidget*>(QLatin1String(name)), Qt::black);
    const FlashColour colour = ToggleFlashColour(m_state);
    if (const char* target = FlashTargetOfZone(zone))
        paintCaption(findChild<QWidget*>(QLatin1String(target)), colour == FlashRed ? Qt::red : Qt::black);
}

}  // namespace pabx
