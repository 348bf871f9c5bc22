#pragma once

#include <QObject>

#include "zones/speeddial.h"

namespace pabx {

class Session;
class SpeedDialPage;

// The speed-dial table's behaviour on its page: the fill from the data image (ShowSpeedDialTable) and
// the editors of SG_SPD and CB_SPD. Every edit is written into the data image at once.
class SpeedDialView final : public QObject {
    Q_OBJECT
public:
    SpeedDialView(SpeedDialPage& page, Session& session, QObject* parent = nullptr);

    // Fills the table from the data image. A Zone225 value that selects no size shows no entries and
    // says so, once for as long as the value stays.
    void ShowSpeedDialTable();

    void SG_SPDSetEditText(int col, int row, const QString& text);
    void CB_SPDClick(int index);
    void SG_SPDSelectCell(int col, int row);
    void SG_SPDExit();
    // The right mouse button: the special-format editor for the cell last selected.
    void SG_SPDMouseUp(Qt::MouseButton button);

    int SpdEditCol = 2;
    int SpdEditRow = 1;
    int SPDCount = 0;
    int lastEditedRow() const { return m_lastEditedRow; }
    const SpeedDialLayout& layout() const { return m_layout; }

signals:
    void beeped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isEntryRow(int row) const { return row >= 1 && row <= SPDCount; }
    uint8_t routeOf(int row) const;
    QString routeText(uint8_t route) const;
    QString numberText(int row) const;
    void showRoute(int row);
    void redrawNumber(int row);

    SpeedDialPage& m_page;
    QObject* m_viewport = nullptr;
    Session& m_session;
    SpeedDialLayout m_layout;
    int m_lastEditedRow = 0;
    bool m_toldSizeUnknown = false;
};

}  // namespace pabx
