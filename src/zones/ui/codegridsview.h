#pragma once

#include <QObject>

#include "zones/codetables.h"

namespace pabx {

class DigitGridBinding;
class Session;
class Zone400Page1;
class Zone400Page2;

// The digit-string grids of the Zone400 pages: the force account codes of Zone403 with their
// duplicate warning, and the Zone406 to Zone411 passwords, each zone with its own PWDLength.
class CodeGridsView final : public QObject {
    Q_OBJECT
public:
    CodeGridsView(Zone400Page1& page1, Zone400Page2& page2, Session& session, QObject* parent = nullptr);

    // The page refresh's Zone403 and Zone406-411 sections.
    void showFacCodes();
    void showPasswords();

    // The data rows of the force-account-code grid (the account-code groups of the station page).
    int facRows() const { return m_fac.rows; }

    // The duplicate warning after a code's commit (SG_403SetEditText goes on to it).
    void checkDuplicate(int col, int row, const QString& typed);

signals:
    void beeped();

private:
    Zone400Page1& m_page1;
    Zone400Page2& m_page2;
    Session& m_session;
    DigitGridBinding* m_codes = nullptr;
    DigitGridBinding* m_passwords = nullptr;
    FacCodes m_fac;
};

}  // namespace pabx
