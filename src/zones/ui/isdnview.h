#pragma once

#include <QObject>

#include "zones/isdnentries.h"

namespace pabx {

class CoLinePage2;
class ExtensionDirectory;
class Session;

// The ISDN entries of the second CO line page: the entry's digits (in the order of the model) and
// station, and the Zone618 call-back stations. Showing an entry writes nothing (PageFilling).
class IsdnView final : public QObject {
    Q_OBJECT
public:
    IsdnView(CoLinePage2& page, Session& session, const ExtensionDirectory& directory,
             QObject* parent = nullptr);

    // The ISDN steps of the page refresh: both entry lists, entry 1 of each.
    void refresh();
    // Showing the page: entry 1 of the numbers again, the call-back entry chosen as it is.
    void TabSheet8Show();
    const IsdnEntries& entries() const { return m_entries; }

    void CB_610611NoClick();
    void CB_618_NoClick();
    void CB_610Click(int box, int item);  // box 0 .. 2 for CB_610_1 .. CB_610_3
    void CB_611Click(int item);
    void CB_618Click(int item);

private:
    void showEntry();
    void showCallBack();
    void orderDigitBoxes();

    CoLinePage2& m_page;
    Session& m_session;
    const ExtensionDirectory& m_directory;
    IsdnEntries m_entries;
    bool PageFilling = false;
};

}  // namespace pabx
