#pragma once

#include "reports/reportsource.h"

class QWidget;

namespace pabx {

// The page texts of the main window, found among its children by their object names. A control the
// window lacks reads as empty (no caption, no rows, no items, hidden).
class WindowPageTexts final : public PageTexts {
public:
    explicit WindowPageTexts(const QWidget& window) : m_window(window) {}

    QString caption(const QString& control) const override;
    QString cell(const QString& grid, int col, int row) const override;
    int rowCount(const QString& grid) const override;
    int colCount(const QString& grid) const override;
    QStringList items(const QString& combo) const override;
    bool visible(const QString& control) const override;

private:
    const QWidget& m_window;
};

}  // namespace pabx
