#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <optional>

namespace pabx {

struct TextTable;

// The range dialog of the Zone226 pair: two speed-dial codes, "from" and "to", each chosen from "000"
// (none) and the codes of the speed-dial table. It is kept for the whole run and shown without
// blocking the main window; OK applies the pair to whatever row of the System page is current then.
class TfrmZ226 final : public QDialog {
    Q_OBJECT
public:
    TfrmZ226(const TextTable& texts, QWidget* parent = nullptr);

    // Runs with the chosen pair when OK is pressed.
    std::function<void(int first, int second)> onApply;

    // Offers "000" and the given codes in both lists and selects the pair given ("000" for 0 or a code
    // the lists do not hold).
    void offer(const QStringList& codes, int first, int second);

    QLabel* lblFrom = nullptr;
    QComboBox* CBFrom = nullptr;
    QLabel* lblTo = nullptr;
    QComboBox* CBTo = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOK = nullptr;

    void FormShow();
    void btnOKClick();
    void btnCancelClick() { hide(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The code a list's text stands for: 0 for "000", the code for one of the offered items; nothing
    // for a typed text the list does not offer.
    std::optional<int> codeOf(const QComboBox* list) const;

    const TextTable& m_texts;
};

}  // namespace pabx
