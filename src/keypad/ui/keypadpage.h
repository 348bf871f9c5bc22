#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <array>
#include <optional>

#include "keypad/keycodec.h"
#include "keypad/keykind.h"
#include "keypad/keystationlist.h"
#include "keypad/padlayouts.h"
#include "keypadsource.h"
#include "widgets/tabpage.h"

class QStringListModel;

namespace pabx {

class KeyPicture;

// The key pad page (TabSheet5, "KeyPad"): one group of key-telephone keys (Zone500) or DSS console
// keys (Zone501) on an 8 x 8 pad of key pictures and value lists. Painting a group shows every key
// with its kind's picture, list, selection and hints and keeps the key's kind in its picture's Tag;
// clicking a picture steps the key's kind and choosing in a list sets its value, both written at
// once. The pad keeps nothing of a group but what it shows: every paint reads the data again.
class KeyPadPage final : public TabPage {
    Q_OBJECT
public:
    explicit KeyPadPage(QWidget* parent = nullptr);
    ~KeyPadPage() override;

    // The program's data and texts; until then the pad shows nothing and edits nothing.
    void attach(KeyPadSource* source) { m_source = source; }

    // The station list that station keys copy (cboSTNo and its two maps), as the station lists are
    // rebuilt. A key already shown keeps its list until it is presented again.
    void setStationList(const KeyStationList& stations);
    const KeyStationList& stationList() const { return m_stations; }

    // What every refresh of the zone pages does to the pad: the telephone types again from the model,
    // the 64-key console chosen and its list hidden, then the key telephones' first group.
    void RefreshKeyPad();

    // The view switches.
    void spdZ500Click();
    void spdZ501Click();
    // The lists' choices.
    void CB_500_GroupClick();
    void CB_PHONETYPEClick();
    void CB_DSS_PHONEClick();
    // The painters: one group in the view's arrangement as it stands.
    void ShowKeyPhoneKeys(uint8_t group);
    void ShowDssConsoleKeys(uint8_t group);
    void ApplyDssPhoneLayout(uint8_t console);
    // The key editor, as the pictures' and lists' clicks run it: writes the key at (row, column)
    // with the kind in its picture's Tag and the value of item (only its low byte counts).
    void StoreKeyAssignment(uint8_t view, int row, int column, int item);
    void imgClick(int row, int column);
    void cbClick(int row, int column);

    // 0 while the pad shows key telephones, 1 while it shows DSS consoles.
    uint8_t KeyView = 0;
    int EditRow = 0;
    int EditCol = 0;

    // Places on the pad, row and column from 0, row 0 at the bottom.
    static QRect imageGeometry(int row, int col) { return {12 + 88 * col, 408 - 48 * row, 80, 30}; }
    static QRect listGeometry(int row, int col) { return {37 + 88 * col, 412 - 48 * row, 51, 21}; }

    // The pictures of the four key kinds (80 x 30): station, CO line, function, speed dial.
    static QPixmap keyPicture(const QColor& colour, const QString& label);

    QFrame* pnlKeyPad = nullptr;
    QToolButton* spdZ500 = nullptr;  // key telephones
    QToolButton* spdZ501 = nullptr;  // DSS consoles, flat at first
    QComboBox* CB_500_Group = nullptr;
    QComboBox* CB_PHONETYPE = nullptr;
    QComboBox* CB_DSS_PHONE = nullptr;
    QComboBox* CB_KeyFunc = nullptr;
    QLabel* imgST = nullptr;
    QLabel* imgCO = nullptr;
    QLabel* imgSPD = nullptr;
    QLabel* imgFN = nullptr;
    // img11 .. img88 and cb11 .. cb88: [row][column], row 0 the bottom row.
    std::array<std::array<QLabel*, 8>, 8> img{};
    std::array<std::array<QComboBox*, 8>, 8> cb{};
    QComboBox* cboSTNo = nullptr;  // never shown: the station list that station keys copy

private:
    // The items of a kind's list, rebuilt only when what they hold changes. Each key's list holds its
    // own copy, so a key presented before keeps the items it was given.
    struct KindList {
        QString signature;
        QStringList items;
    };

    QLabel* picture(int position) const { return img[size_t(position / 8)][size_t(position % 8)]; }
    QComboBox* list(int position) const { return cb[size_t(position / 8)][size_t(position % 8)]; }
    bool dssViewActive() const { return spdZ500->autoRaise(); }
    // The layout code of the chosen telephone type; nothing without a type in the model's table.
    std::optional<int> chosenLayout() const;
    int speedDialCount() const;
    void arrange(const PadArrangement& pad);
    void hideKeys();
    void fillGroups(int count);
    void setView(KeyZone zone);
    // Shows a key of a kind with value on the controls of a position, its list selecting item (the
    // value's own item when not given). The speed-dial list runs to speedDialEntries.
    void present(int position, KeyKind kind, uint8_t value, int speedDialEntries,
                 std::optional<int> item = std::nullopt);
    const QStringList& kindItems(KeyKind kind, int speedDialEntries);
    // The key shown at a position in the view in use, with its zone's codec; nothing when no key of
    // an existing group is there.
    struct KeyAt {
        KeyZone zone;
        int key;
    };
    std::optional<KeyAt> keyAt(uint8_t view, int position) const;

    KeyPadSource* m_source = nullptr;
    KeyStationList m_stations;
    int m_stationGeneration = 0;  // counts the station lists set, so a new one gets new items
    std::array<QPixmap, 4> m_pictures;
    std::array<KindList, 4> m_lists;
};

}  // namespace pabx
