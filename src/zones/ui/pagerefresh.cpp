/*
 * Fills the shared combo lists of the page refresh, each found under root by object name. fill
 * replaces a list's items and does nothing when the list is missing; select sets a list's current
 * item. ShowStationLists does the full build; ShowRebuiltStationLists renews the same lists except
 * CB_611 and CB_618, then the port lists, which ShowPortLists fills with item 0 chosen.
 */
#include "pagerefresh.h"

#include <QComboBox>
#include <QObject>

#include "core/helpers.h"

namespace pabx {

namespace {
void fill(QObject* root, const char* name, const QStringList& items) {
    auto* list = root->findChild<QComboBox*>(QLatin1String(name));
    if (!list) return;
    list->clear();
    list->addItems(items);
}

void select(QObject* root, const char* name, int item) {
    if (auto* list = root->findChild<QComboBox*>(QLatin1String(name))) list->setCurrentIndex(item);
}

// The five zone lists that all get the same station items.
const char* const kZoneLists[] = {"CB_400", "CB_401", "CB_600601", "CB_602", "CB_607"};
}  // namespace

void ShowCoLists(QObject* root, int maxCo, const QString& noneItem, const QString& speedDialNoneItem) {
    QStringList lines;
    // One item per CO line from 1 to maxCo; a maxCo of 0 or less leaves CB_600CO empty and the
    // other lists with only their none-items.
    for (int n = 1; n <= maxCo; ++n) lines << QStringLiteral("CO.") + TwoDigitText(n);
    fill(root, "CB_600CO", lines);
    fill(root, "CB_603", QStringList{noneItem} + lines);
    fill(root, "CB_608", QStringList{noneItem} + lines);
    fill(root, "CB_SPD", QStringList{speedDialNoneItem} + lines);
}

void ShowStationLists(QObject* root, const ExtensionDirectory& directory, const QString& noneItem) {
    // The station items are built once and shared by every zone list, CB_611 and CB_618.
    const QStringList stations = directory.zoneListItems(noneItem, StationListForm::FullBuild);
    for (const char* name : kZoneLists) fill(root, name, stations);
    fill(root, "CB_611", stations);
    fill(root, "CB_618", stations);
    fill(root, "cboSTNo", directory.templateItems(noneItem));
    fill(root, "cboDSS", directory.dssItems(noneItem));
}

void ShowRebuiltStationLists(QObject* root, const ExtensionDirectory& directory, const QString& noneItem) {
    fill(root, "cboDSS", directory.dssItems(noneItem));
    // The rebuild form of the station items; CB_611 and CB_618 are not refilled from them.
    const QStringList stations = directory.zoneListItems(noneItem, StationListForm::Rebuild);
    for (const char* name : kZoneLists) fill(root, name, stations);
    fill(root, "cboSTNo", directory.templateItems(noneItem));
    // The rebuild ends with the port lists in their rebuild form, CB_Port and CB_STNo set to item
    // 0.
    ShowPortLists(root, directory, StationListForm::Rebuild);
}

void ShowPortLists(QObject* root, const ExtensionDirectory& directory, StationListForm form) {
    fill(root, "CB_Port", directory.portItems());
    fill(root, "CB_STNo", directory.stationNumberItems(form));
    select(root, "CB_Port", 0);
    select(root, "CB_STNo", 0);
}

}  // namespace pabx
