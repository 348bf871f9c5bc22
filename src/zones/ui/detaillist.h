#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class QPushButton;

namespace pabx {

class StringGrid;

// What a detail list shows: its caption, the OK button's text, the column headers and one row per
// station or CO line.
struct DetailRows {
    QString caption;
    QString okText;
    QStringList headers;
    QList<QStringList> rows;
};

// A read-only list window kept for the whole run and shown without blocking the main window. Showing
// it while hidden fills it afresh from its source; showing it while open only brings it to the front,
// so it keeps the rows it was filled with until it is closed and shown again.
class DetailList : public QDialog {
    Q_OBJECT
public:
    using Source = std::function<DetailRows()>;

    DetailList(const QString& gridName, const QList<int>& columnWidths, const QSize& size, Source source,
               QWidget* parent);

    StringGrid* grid() const { return m_grid; }
    QPushButton* btnOK = nullptr;

    void FormShow();
    void btnOKClick() { hide(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    StringGrid* m_grid = nullptr;
    Source m_source;
};

}  // namespace pabx
