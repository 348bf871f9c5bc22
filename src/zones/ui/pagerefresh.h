#pragma once

#include <QString>
#include <functional>

#include "zones/extensiondirectory.h"

class QObject;

namespace pabx {

// The sections of the page refresh that the pages fill, in the order the refresh runs them after the
// System page's. Each page puts its own in; a section not put in is skipped.
//
// How a page joins: TfrmMain::createPages makes the page's view and sets its member here once, for
// instance zoneSections.zone300 = [this] { zone300View->refresh(...); }. A section runs inside the wait
// box, after the shared lists and the extension directory's station step are built (the port lists
// come after zone406411), reads the data in force and the model's counts, and shows them; it writes
// nothing into the data image itself (a check box it sets runs its handler as a click would). A
// failure it throws ends the refresh (the wait box and cursor still go).
// A zone that needs a section of its own gets a member here, in its place in the order, and one line
// in TfrmMain::RefreshAllZoneViews.
struct ZoneRefreshSections {
    std::function<void()> zone300;     // Zone301 .. Zone310, with the Zone309 and Zone310 offsets
    std::function<void()> zone400;     // Zone400, Zone401, Zone402
    std::function<void()> zone403;     // the force account codes
    std::function<void()> zone405;     // Zone405
    std::function<void()> zone406411;  // the Zone406 .. Zone411 passwords
    // The station page after the directory's port step: telephone types, the key pad, the DSS groups
    // and the first listed station.
    std::function<void()> stationPage;
    std::function<void()> coLinePages;  // Zone600 .. Zone609
    std::function<void()> isdnEntries;  // Zone610 .. Zone618
};

// The CO lists, found under root by name: CB_600CO holds "CO.01" .. for every CO line; CB_603 and
// CB_608 hold the none-item first, CB_SPD the speed-dial page's own none-item.
void ShowCoLists(QObject* root, int maxCo, const QString& noneItem, const QString& speedDialNoneItem);

// The station lists of the directory's station step, found under root by name.
void ShowStationLists(QObject* root, const ExtensionDirectory& directory, const QString& noneItem);
// The lists a rebuild renews (CB_611 and CB_618 keep the last full build's items).
void ShowRebuiltStationLists(QObject* root, const ExtensionDirectory& directory, const QString& noneItem);
// The station page's CB_Port and CB_STNo, item 0 chosen.
void ShowPortLists(QObject* root, const ExtensionDirectory& directory, StationListForm form);

}  // namespace pabx
