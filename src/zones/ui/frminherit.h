#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>

#include "zones/inheritance.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pabx {

class TextTable;

// What the station page hands the inheritance dialog: the source station, the captions of its
// setting controls, their lists and values, and the stations that may receive the settings.
struct InheritSource {
    QString portCaption, portText, numberCaption, numberText, nameCaption, nameText;
    QString zone503Caption, zone504Caption, zone505Caption, zone506Caption, zone507Caption;
    std::array<QString, 8> labels503, labels504, checks505, checks506;
    QString label507_1, label507_2;
    QStringList items507_1, items507_2;
    InheritedSettings settings;
    QStringList stations;  // one item per list row
};

// The settings inheritance dialog: the settings shown for one station, which may be changed here, and
// the check list of the stations that receive them on Apply.
class TfrmInherit final : public QDialog {
    Q_OBJECT
public:
    TfrmInherit(const TextTable& texts, const InheritSource& source, QWidget* parent = nullptr);

    // Set by Apply with at least one station checked, just before the dialog closes.
    bool InheritApplied = false;
    // The settings as the dialog's controls hold them, and the checked rows.
    InheritedSettings settings() const;
    QList<int> checkedRows() const;

    QLineEdit* edSTPort = nullptr;
    QLineEdit* edSTNo = nullptr;
    QLineEdit* edSTName = nullptr;
    std::array<QComboBox*, 8> CB_503{};
    std::array<QComboBox*, 8> CB_504{};
    std::array<QCheckBox*, 8> chk505{};
    std::array<QCheckBox*, 8> chk506{};
    QComboBox* CB_507_1 = nullptr;
    QComboBox* CB_507_2 = nullptr;
    QListWidget* chkList = nullptr;
    QRadioButton* rbAll = nullptr;
    QRadioButton* rbNoneAll = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnCancel = nullptr;

    void rbAllClick();
    void btnApplyClick();

private:
    const TextTable& m_texts;
};

}  // namespace pabx
