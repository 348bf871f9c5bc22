/*
 * Shows and edits the ISDN entries of the second CO line page. refresh rebuilds m_entries from the
 * session's model and model code, fills the entry and call-back number lists, orders the digit
 * boxes and shows entry 1; the page's combo boxes then reach the handlers below. Showing runs with
 * PageFilling set, so the edit handlers write nothing meanwhile. Each edit marks the document
 * modified and writes one bit place or one station byte for the entry chosen in CB_610611No or
 * CB_618_No. Station bytes hold ports, which the extension directory maps to and from list items.
 */
#include "isdnview.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QScopedValueRollback>

#include "colinepage2.h"
#include "comboitem.h"
#include "core/datadocument.h"
#include "core/model.h"
#include "core/modeldefinition.h"
#include "session/session.h"
#include "widgets/tabpage.h"
#include "zones/extensiondirectory.h"

namespace pabx {

IsdnView::IsdnView(CoLinePage2& page, Session& session, const ExtensionDirectory& directory, QObject* parent)
    : QObject(parent), m_page(page), m_session(session), m_directory(directory) {
    connect(page.CB_610611No, &QComboBox::activated, this, &IsdnView::CB_610611NoClick);
    connect(page.CB_618_No, &QComboBox::activated, this, &IsdnView::CB_618_NoClick);
    // The box index is captured in the lambda, so one handler serves all three digit boxes.
    for (int box = 0; box < 3; ++box)
        connect(page.CB_610[size_t(box)], &QComboBox::activated, this,
                [this, box](int item) { CB_610Click(box, item); });
    connect(page.CB_611, &QComboBox::activated, this, &IsdnView::CB_611Click);
    connect(page.CB_618, &QComboBox::activated, this, &IsdnView::CB_618Click);
}

void IsdnView::orderDigitBoxes() {
    auto* places = qobject_cast<QBoxLayout*>(m_page.digitSlots->layout());
    const QList<int> order = m_entries.digitOrder();
    // Box 0's visibility is set before the layout check, so it follows the model even when the
    // boxes cannot be reordered.
    m_page.CB_610[0]->setVisible(order.contains(0));
    if (!places) return;
    for (QComboBox* box : m_page.CB_610) places->removeWidget(box);
    int slot = 0;
    // The boxes go back in the model's digit order; order {1, 2} puts CB_610[1] and CB_610[2] in
    // slots 0 and 1, and box 0 is placed after them.
    for (int box : order) places->insertWidget(slot++, m_page.CB_610[size_t(box)]);
    // A box left out keeps a place after the others, hidden.
    if (!order.contains(0)) places->insertWidget(slot, m_page.CB_610[0]);
}

void IsdnView::refresh() {
    const Model& model = m_session.model();
    m_entries = IsdnEntriesOf(model, model.definition(), m_session.state().ModelCode);
    // The rollback keeps PageFilling true until refresh returns, so clearing and refilling the
    // lists writes nothing to the data.
    const QScopedValueRollback filling(PageFilling, true);
    m_page.CB_610611No->clear();
    m_page.CB_618_No->clear();
    m_page.CB_610611No->addItems(TabPage::numberItems(1, m_entries.entryCount));
    m_page.CB_618_No->addItems(TabPage::numberItems(1, m_entries.callBackCount));
    // An empty list gets index -1, so no entry is chosen and the show steps see index -1.
    m_page.CB_610611No->setCurrentIndex(m_page.CB_610611No->count() > 0 ? 0 : -1);
    m_page.CB_618_No->setCurrentIndex(m_page.CB_618_No->count() > 0 ? 0 : -1);
    orderDigitBoxes();
    // Boxes 1 and 2 are always shown; only box 0 depends on the model.
    m_page.CB_610[1]->show();
    m_page.CB_610[2]->show();
    showEntry();
    // The call-back entry is shown here only when the model gives the call-back entries an offset.
    if (m_entries.callBackOffset != 0) showCallBack();
}

void IsdnView::TabSheet8Show() {
    const QScopedValueRollback filling(PageFilling, true);
    m_page.CB_610611No->setCurrentIndex(m_page.CB_610611No->count() > 0 ? 0 : -1);
    showEntry();
    showCallBack();
}

void IsdnView::showEntry() {
    const DataImage& image = m_session.document().image();
    const int k = m_page.CB_610611No->currentIndex();
    // Box 0 is shown and read only for models with an extra digit; otherwise it keeps its current
    // state.
    if (m_entries.usesExtraDigit()) {
        m_page.CB_610[0]->show();
        ShowStoredItem(m_page.CB_610[0], ReadPlace(image, m_entries.extraDigit(k)));
    }
    ShowStoredItem(m_page.CB_610[1], ReadPlace(image, m_entries.highDigit(k)));
    ShowStoredItem(m_page.CB_610[2], ReadPlace(image, m_entries.lowDigit(k)));
    // A model without a station byte for this entry passes no value to ShowStoredItem.
    const std::optional<int> station = m_entries.stationByte(k);
    ShowStoredItem(m_page.CB_611,
                   station ? std::optional(m_directory.itemOfPort(image.byte(*station))) : std::nullopt);
}

void IsdnView::showCallBack() {
    const std::optional<int> station = m_entries.callBackByte(m_page.CB_618_No->currentIndex());
    ShowStoredItem(
        m_page.CB_618,
        station ? std::optional(m_directory.itemOfPort(m_session.document().byte(*station))) : std::nullopt);
}

void IsdnView::CB_610611NoClick() {
    const QScopedValueRollback filling(PageFilling, true);
    showEntry();
}

void IsdnView::CB_618_NoClick() {
    const QScopedValueRollback filling(PageFilling, true);
    showCallBack();
}

void IsdnView::CB_610Click(int box, int item) {
    const int k = m_page.CB_610611No->currentIndex();
    // Writes are skipped while the page is being filled, when no entry is chosen, or when no item
    // is chosen.
    if (PageFilling || k < 0 || item < 0) return;
    m_session.document().setModified(true);
    // The box chooses the bit place: 0 the extra digit, 1 the high digit, any other the low digit;
    // the item index is the value written.
    const std::optional<BitPlace> place = box == 0   ? m_entries.extraDigit(k)
                                          : box == 1 ? m_entries.highDigit(k)
                                                     : m_entries.lowDigit(k);
    WritePlace(m_session.document(), place, item);
}

void IsdnView::CB_611Click(int item) {
    const std::optional<int> station = m_entries.stationByte(m_page.CB_610611No->currentIndex());
    // The station byte is looked up before the guard; with no station byte for the entry nothing
    // is written.
    if (PageFilling || !station || item < 0) return;
    m_session.document().setModified(true);
    // The chosen list item is stored as its port, not as its index.
    m_session.document().setByte(*station, m_directory.portOfItem(item));
}

void IsdnView::CB_618Click(int item) {
    const std::optional<int> station = m_entries.callBackByte(m_page.CB_618_No->currentIndex());
    if (PageFilling || !station || item < 0) return;
    m_session.document().setModified(true);
    m_session.document().setByte(*station, m_directory.portOfItem(item));
}

}  // namespace pabx
