// The pages' show handlers and the four record buttons that step the station or CO line list.
#include <QComboBox>

#include "frmmain.h"
#include "zones/recordnavigation.h"
#include "zones/ui/colineview.h"
#include "zones/ui/isdnview.h"

namespace pabx {

void TfrmMain::EnableRecordNavigation(bool enable) {
    for (const char* name : {"spbFirst", "spbPre", "spbNext", "spbLast"}) {
        if (QToolButton* b = toolButton(name)) b->setEnabled(enable);
    }
}

void TfrmMain::pageShown(int index) {
    using Handler = void (TfrmMain::*)();
    static constexpr Handler kShow[9] = {
        &TfrmMain::TabSheet1Show, &TfrmMain::TabSheet2Show, &TfrmMain::TabSheet3Show,
        &TfrmMain::TabSheet4Show, &TfrmMain::TabSheet5Show, &TfrmMain::TabSheet6Show,
        &TfrmMain::TabSheet7Show, &TfrmMain::TabSheet8Show, &TfrmMain::TabSheet9Show,
    };
    if (index >= 0 && index < 9) (this->*kShow[index])();
}

void TfrmMain::TabSheet1Show() {
    EnableRecordNavigation(false);
}

void TfrmMain::TabSheet2Show() {
    EnableRecordNavigation(false);
}

void TfrmMain::TabSheet3Show() {
    EnableRecordNavigation(false);
}

void TfrmMain::TabSheet4Show() {
    EnableRecordNavigation(false);
}

void TfrmMain::TabSheet5Show() {
    EnableRecordNavigation(false);
}

void TfrmMain::TabSheet6Show() {
    m_state.NavMode = 0;
    EnableRecordNavigation(true);
    // The station's extension number shows as many digit boxes as the exchange's numbers have.
    const int lengthAddress = m_model.Zone205Addr;
    const uint8_t length = DataImage::inside(lengthAddress) ? m_session.document().byte(lengthAddress) : 0;
    const std::array<bool, 4> visible = ExtensionDigitBoxesVisible(length);
    for (int i = 0; i < 4; ++i) {
        if (auto* box = findChild<QComboBox*>(QStringLiteral("CB_502_STNo%1").arg(i + 1)))
            box->setVisible(visible[size_t(i)]);
    }
}

void TfrmMain::TabSheet7Show() {
    m_state.NavMode = 1;
    EnableRecordNavigation(true);
}

void TfrmMain::TabSheet8Show() {
    EnableRecordNavigation(false);
    if (isdnView) isdnView->TabSheet8Show();
    // The CO line page's two ISDN settings of the chosen line, as stored.
    if (coLineView) coLineView->showIsdnSettings();
}

void TfrmMain::TabSheet9Show() {
    EnableRecordNavigation(false);
}

void TfrmMain::stepRecord(const char* button, int step) {
    writeToolStatus(button);
    QComboBox* list =
        findChild<QComboBox*>(m_state.NavMode == 1 ? QStringLiteral("CB_600CO") : QStringLiteral("CB_Port"));
    // An empty list (before the first page refresh) has no record to show.
    if (!list || list->count() == 0) return;
    const int target = RecordNavigationTarget(RecordStep(step), list->currentIndex(), list->count());
    if (target < 0) return;
    // Selecting by program runs no handler of the list; the record is shown once, as a click on the
    // list shows it: the list's click handlers (CB_PortClick, CB_600COClick) hang on its activated signal.
    list->setCurrentIndex(target);
    Q_EMIT list->activated(target);
}

void TfrmMain::spbFirstClick() {
    stepRecord("spbFirst", int(RecordStep::First));
}

void TfrmMain::spbPreClick() {
    stepRecord("spbPre", int(RecordStep::Previous));
}

void TfrmMain::spbNextClick() {
    stepRecord("spbNext", int(RecordStep::Next));
}

void TfrmMain::spbLastClick() {
    stepRecord("spbLast", int(RecordStep::Last));
}

}  // namespace pabx
