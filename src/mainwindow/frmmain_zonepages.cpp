// The Zone400 pages, the station page and the CO line pages: their views, their sections of the page
// refresh, the rebuild of the station lists and the two detail lists.
#include "frmmain.h"
#include "keypad/keystationlist.h"
#include "keypad/ui/keypadpage.h"
#include "zones/ui/codegridsview.h"
#include "zones/ui/colineview.h"
#include "zones/ui/frmcodetail.h"
#include "zones/ui/frmextdetail.h"
#include "zones/ui/isdnview.h"
#include "zones/ui/pagerefresh.h"
#include "zones/ui/stationview.h"
#include "zones/ui/zone400view.h"

namespace pabx {

void TfrmMain::attachZonePages() {
    zone400View = new Zone400View(*zone400Page1, *zone400Page2, m_session, m_directory, this);
    codeGridsView = new CodeGridsView(*zone400Page1, *zone400Page2, m_session, this);
    stationView = new StationView(*stationPage, m_session, m_directory, this);
    coLineView = new CoLineView(*coLinePage1, *coLinePage2, m_session, m_directory, this);
    isdnView = new IsdnView(*coLinePage2, m_session, m_directory, this);

    StationViewHooks hooks;
    hooks.rebuildStationLists = [this] { RebuildStationLists(); };
    hooks.dssConsoles = [this] { return !keyPadPage->spdZ501->isHidden(); };
    stationView->setHooks(std::move(hooks));

    zoneSections.zone400 = [this] { zone400View->showZone400(); };
    zoneSections.zone403 = [this] { codeGridsView->showFacCodes(); };
    zoneSections.zone405 = [this] { zone400View->showZone405(); };
    zoneSections.zone406411 = [this] { codeGridsView->showPasswords(); };
    zoneSections.stationPage = [this] { stationView->refresh(codeGridsView->facRows()); };
    zoneSections.coLinePages = [this] { coLineView->refresh(); };
    zoneSections.isdnEntries = [this] { isdnView->refresh(); };

    // The two detail lists are made once and kept; each fills itself whenever it is shown.
    dialogFactories.extensionList = [this](Session&, QWidget* parent) -> QWidget* {
        if (!m_extensionList)
            m_extensionList = new TfrmExtDetail([this] { return stationView->extensionRows(); }, parent);
        return m_extensionList;
    };
    dialogFactories.coLineList = [this](Session&, QWidget* parent) -> QWidget* {
        if (!m_coLineList)
            m_coLineList = new TfrmCODetail([this] { return coLineView->coLineRows(); }, parent);
        return m_coLineList;
    };
}

void TfrmMain::RebuildStationLists() {
    m_directory.rebuild(document().image(), StationLayout::of(m_model, m_state.ModelCode));
    ShowRebuiltStationLists(this, m_directory, m_state.CBZero);
    zone400View->showStationCells();
    coLineView->showStationCells();
    keyPadPage->setStationList(KeyStationList::of(m_directory));
    keyPadPage->spdZ500Click();
}

}  // namespace pabx
