#pragma once

#include <QObject>

#include "zones/zone300layout.h"

class QCheckBox;
class QComboBox;

namespace pabx {

class DigitGridBinding;
class IniFile;
class Session;
class StringGrid;
class Zone300Page;

// The Zone300 page's behaviour: its section of the page refresh and the editors of every control.
// Every edit is written into the data image at once, inside its zone.
class Zone300View final : public QObject {
    Q_OBJECT
public:
    Zone300View(Zone300Page& page, Session& session, QObject* parent = nullptr);

    // The Zone300 section of the page refresh, with the language file the refresh has open. Sets the
    // start of the Zone309 numbers and of the Zone310 text for the editors that use them.
    void refresh(const IniFile& language);
    // The layout of the last refresh; the Zone309 numbers are known only after a first refresh.
    const Zone300Layout& layout() const { return m_layout; }
    bool refreshed() const { return m_refreshed; }

    void CB_302ItemClick(int index);
    void CB_302Change(int index);
    void CB_303ItemClick(int index);
    void CB_303HiLowClick(int index);
    void CB_303Click(int index);
    void CB_307_1Click(int index);
    // chk307_2 .. chk307_5: checkBox 2 to 5.
    void chk307Click(int checkBox, bool checked);
    void CB_307_6Click(int index);
    void CB_307_7Click(int index);
    void CB_307_8Click(int index);
    void mskZ310Change(const QString& text);

signals:
    void beeped();

private:
    // A time grid (Zone305, Zone306, Zone308) with the combo box of each data column.
    struct TimeGrid {
        StringGrid* grid = nullptr;
        QList<QComboBox*> combos;  // column 1, 2, ...
        QList<bool> hours;         // whether column 1, 2, ... holds an hour
        std::optional<int> (Zone300Layout::*byteAt)(int row, int column) const = nullptr;
    };
    void selectTimeRow(const TimeGrid& grid);
    void timeComboClick(const TimeGrid& grid, int column, int index);
    void fillTimeGrid(const TimeGrid& grid, int rows);
    QString timeCellText(const TimeGrid& grid, int row, int column) const;
    void writeByte(std::optional<int> offset, int value);
    void showByte(QComboBox* combo, std::optional<int> offset, int lo = 0, int hi = 7);

    Zone300Page& m_page;
    Session& m_session;
    Zone300Layout m_layout;
    DigitGridBinding* m_passwords = nullptr;
    TimeGrid m_305, m_306, m_308;
    bool m_refreshed = false;
    bool m_showingZone310 = false;
};

}  // namespace pabx
