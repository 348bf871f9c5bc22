#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include <functional>
#include <optional>

#include "widgets/stringgrid.h"
#include "widgets/tabpage.h"
#include "zones/systemzones.h"

namespace pabx {

class Session;
class TfrmZ226;

// What the System page's editors set off beyond their own bytes.
struct SystemPageHooks {
    // The extension-digit count changed: every page is built again (the numbers all changed).
    std::function<void()> extensionDigitsChanged;
    // The speed-dial table's size or its names switch changed.
    std::function<void()> speedDialTableChanged;
    // A Zone200 row was chosen: the station page shows as many extension digit boxes as the count.
    std::function<void(int digitCount)> showExtensionDigitBoxes;
};

// The System page (TabSheet1): the exchange's identification and the Zone100 and Zone200 system
// parameters.
class SystemPage final : public TabPage {
    Q_OBJECT
public:
    explicit SystemPage(QWidget* parent = nullptr);

    // Identification panel: the model's values follow the language file's captions.
    QFrame* PG1_SysInfo = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblPort = nullptr;
    QLabel* lblStation = nullptr;
    QLabel* lblMaxStation = nullptr;
    QLabel* lblMode = nullptr;
    QLabel* lblCO = nullptr;
    QLabel* lblMaxCO = nullptr;
    QLabel* imgProduct = nullptr;  // picture of the model
    QLabel* imgStatus = nullptr;   // link-state picture

    QGroupBox* GB_100 = nullptr;
    StringGrid* SG_100 = nullptr;
    QComboBox* CB_Z100 = nullptr;

    QGroupBox* GB_200 = nullptr;
    StringGrid* SG_200 = nullptr;
    QComboBox* CB_Z200 = nullptr;

    // The range dialog of the Zone226 pair, kept for the whole run.
    TfrmZ226* frmZ226 = nullptr;

    // The data the page shows and edits; once, before the first refresh.
    void attach(Session& session, SystemPageHooks hooks);

    // The page's sections of the page refresh, by the model in force.
    void showZone100();
    void showZone200();

    // The editors. Rows count from 1.
    void SG_100Click();
    void CB_Z100Click(int item);
    void SG_100SetEditText(int col, int row, const QString& text);
    void SG_200Click();
    void CB_Z200Click(int item);
    // Stores the Zone226 pair (OK of the range dialog) and shows it in its row.
    void SetZone226Pair(int first, int second);

private:
    void writeValue(const SystemValuePlace& place, int value);
    // What CB_Z200 shows, as the page last set it (a choice, or the value of the row clicked), and
    // putting that back over a typed text or a choice that was refused.
    void rememberZone200Shown();
    void showZone200Remembered();
    void CB_Z200EditingFinished();

    Session* m_session = nullptr;
    SystemPageHooks m_hooks;
    std::optional<Zone100Layout> m_zone100;
    std::optional<Zone200Layout> m_zone200;
    bool m_filling = false;  // the refresh is writing the cells: no handler runs
    int m_zone200ShownItem = -1;
    QString m_zone200ShownText;
};

}  // namespace pabx
