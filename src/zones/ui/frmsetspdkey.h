#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pabx {

struct TextTable;

// The special-format editor of a speed-dial number: an identification code, a start time, an end time
// and a prefix in fixed positions. It edits the text of one cell; the speed-dial table stores the cell
// once the editor has closed.
class TfrmSetSPDKey final : public QDialog {
    Q_OBJECT
public:
    // cellText: the text of the cell the editor works on.
    TfrmSetSPDKey(const TextTable& texts, const QString& cellText, QWidget* parent = nullptr);

    // The cell's text after the editor: the committed number, or the text it was given when the editor
    // was left with Escape.
    const QString& cellText() const { return m_cellText; }

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* lblInput = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QPushButton* BitBtnClose = nullptr;
    QPushButton* BitBtnClear = nullptr;

    // Enter and both buttons: the editor's number becomes the cell's text and the editor closes.
    void BitBtnClearClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    QString m_cellText;
};

}  // namespace pabx
