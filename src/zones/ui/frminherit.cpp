/*
 * Builds the settings-inheritance dialog from an InheritSource. It has read-only fields naming the
 * source station, editable groups for the 503 to 507 settings preset from its values, and a check
 * list of target stations. The constructor creates the controls and stores them in public members.
 * settings() and checkedRows() read those controls when called, so they include any edits made in
 * the dialog. Apply accepts only with at least one station checked, and sets InheritApplied first;
 * Cancel rejects.
 */
#include "frminherit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "uitext/texttable.h"
#include "widgets/dialogservice.h"
#include "widgets/tabpage.h"

namespace pabx {

namespace {
// A read-only line edit showing one fact about the source station.
QLineEdit* readOnly(const QString& name, const QString& text, QWidget* parent) {
    auto* edit = TabPage::named<QLineEdit>(name, parent);
    edit->setReadOnly(true);
    edit->setText(text);
    return edit;
}

// A group of eight nibble settings, each a label and a list "0" to "9".
QGroupBox* nibbleGroup(const QString& zone, const QString& caption, const std::array<QString, 8>& labels,
                       const std::array<int, 8>& values, std::array<QComboBox*, 8>& boxes, QWidget* parent) {
    auto* box = TabPage::named<QGroupBox>(QStringLiteral("GB_") + zone, parent);
    box->setTitle(caption);
    auto* layout = new QFormLayout(box);
    // Position k gets the label lbl<zone>_<k+1> and the list CB_<zone>_<k+1>, numbered from 1.
    for (size_t k = 0; k < 8; ++k) {
        auto* label = TabPage::named<QLabel>(QStringLiteral("lbl%1_%2").arg(zone).arg(k + 1), box);
        label->setText(labels[k]);
        boxes[k] = TabPage::dropDownList(QStringLiteral("CB_%1_%2").arg(zone).arg(k + 1), box,
                                         TabPage::digitItems());
        // A value the list cannot show selects no item. With a ten-item list, value 7 selects the
        // eighth item and value 12 selects none, which settings() then reads back as -1.
        boxes[k]->setCurrentIndex(values[k] < boxes[k]->count() ? values[k] : -1);
        layout->addRow(label, boxes[k]);
    }
    return box;
}

QGroupBox* flagGroup(const QString& zone, const QString& caption, const std::array<QString, 8>& captions,
                     const std::array<bool, 8>& values, std::array<QCheckBox*, 8>& checks, QWidget* parent) {
    auto* box = TabPage::named<QGroupBox>(QStringLiteral("GB_") + zone, parent);
    box->setTitle(caption);
    auto* layout = new QVBoxLayout(box);
    // Each check box starts in the state of its stored flag.
    for (size_t k = 0; k < 8; ++k) {
        checks[k] = TabPage::named<QCheckBox>(QStringLiteral("chk%1_%2").arg(zone).arg(k + 1), box);
        checks[k]->setText(captions[k]);
        checks[k]->setChecked(values[k]);
        layout->addWidget(checks[k]);
    }
    return box;
}
}  // namespace

TfrmInherit::TfrmInherit(const TextTable& texts, const InheritSource& source, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_texts(texts) {
    setObjectName(QStringLiteral("frmInherit"));
    setWindowTitle(texts.uiString(44));
    resize(TabPage::scaled(591), TabPage::scaled(500));

    auto* detail = TabPage::named<QGroupBox>(QStringLiteral("gpSTDetail"), this);
    auto* detailLayout = new QHBoxLayout(detail);
    // Each tuple pairs a caption and its text with the widget names and the address of the member
    // field to fill, so one loop builds all three caption-and-field pairs.
    for (auto [label, text, labelName, editName, edit] :
         {std::tuple{source.portCaption, source.portText, "lblPortNo", "edSTPort", &edSTPort},
          std::tuple{source.numberCaption, source.numberText, "lblSTNo", "edSTNo", &edSTNo},
          std::tuple{source.nameCaption, source.nameText, "lblSTName", "edSTName", &edSTName}}) {
        auto* caption = TabPage::named<QLabel>(QLatin1String(labelName), detail);
        caption->setText(label);
        *edit = readOnly(QLatin1String(editName), text, detail);
        detailLayout->addWidget(caption);
        detailLayout->addWidget(*edit);
    }

    auto* settings = TabPage::named<QGroupBox>(QStringLiteral("gpDetailSetting"), this);
    settings->setTitle(texts.uiString(43));
    auto* settingsLayout = new QGridLayout(settings);
    // The 503 and 504 lists sit side by side in row 0, the 505 and 506 check groups in row 1, and
    // the 507 limits span both columns of row 2.
    settingsLayout->addWidget(nibbleGroup(QStringLiteral("503"), source.zone503Caption, source.labels503,
                                          source.settings.zone503, CB_503, settings),
                              0, 0);
    settingsLayout->addWidget(nibbleGroup(QStringLiteral("504"), source.zone504Caption, source.labels504,
                                          source.settings.zone504, CB_504, settings),
                              0, 1);
    settingsLayout->addWidget(flagGroup(QStringLiteral("505"), source.zone505Caption, source.checks505,
                                        source.settings.zone505, chk505, settings),
                              1, 0);
    settingsLayout->addWidget(flagGroup(QStringLiteral("506"), source.zone506Caption, source.checks506,
                                        source.settings.zone506, chk506, settings),
                              1, 1);
    auto* limits = TabPage::named<QGroupBox>(QStringLiteral("GB_507"), settings);
    limits->setTitle(source.zone507Caption);
    auto* limitsLayout = new QFormLayout(limits);
    auto* label1 = TabPage::named<QLabel>(QStringLiteral("lbl507_1"), limits);
    label1->setText(source.label507_1);
    CB_507_1 = TabPage::dropDownList(QStringLiteral("CB_507_1"), limits, source.items507_1);
    // As with the nibble groups, a stored limit beyond the list leaves no item chosen.
    CB_507_1->setCurrentIndex(source.settings.timeLimit < CB_507_1->count() ? source.settings.timeLimit : -1);
    auto* label2 = TabPage::named<QLabel>(QStringLiteral("lbl507_2"), limits);
    label2->setText(source.label507_2);
    CB_507_2 = TabPage::dropDownList(QStringLiteral("CB_507_2"), limits, source.items507_2);
    CB_507_2->setCurrentIndex(source.settings.facGroup < CB_507_2->count() ? source.settings.facGroup : -1);
    limitsLayout->addRow(label1, CB_507_1);
    limitsLayout->addRow(label2, CB_507_2);
    settingsLayout->addWidget(limits, 2, 0, 1, 2);

    auto* list = TabPage::named<QGroupBox>(QStringLiteral("gbSTList"), this);
    list->setTitle(texts.uiString(45));
    auto* listLayout = new QVBoxLayout(list);
    chkList = TabPage::named<QListWidget>(QStringLiteral("chkList"), list);
    // List row i stands for source.stations[i]; checkedRows() returns these row numbers.
    for (const QString& station : source.stations) {
        auto* item = new QListWidgetItem(station, chkList);
        // Items can be checked but not selected, so the check state is the only state they carry.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    rbAll = TabPage::named<QRadioButton>(QStringLiteral("rbAll"), list);
    rbAll->setText(texts.uiString(46));
    rbNoneAll = TabPage::named<QRadioButton>(QStringLiteral("rbNoneAll"), list);
    rbNoneAll->setText(texts.uiString(47));
    btnApply = TabPage::named<QPushButton>(QStringLiteral("btnApply"), list);
    btnApply->setText(texts.uiString(48));
    btnCancel = TabPage::named<QPushButton>(QStringLiteral("btnCancel"), list);
    btnCancel->setText(texts.uiString(49));
    listLayout->addWidget(chkList, 1);
    listLayout->addWidget(rbAll);
    listLayout->addWidget(rbNoneAll);
    listLayout->addWidget(btnApply);
    listLayout->addWidget(btnCancel);
    // Both radio buttons share one slot, which looks at which of them is checked.
    connect(rbAll, &QRadioButton::clicked, this, &TfrmInherit::rbAllClick);
    connect(rbNoneAll, &QRadioButton::clicked, this, &TfrmInherit::rbAllClick);
    connect(btnApply, &QPushButton::clicked, this, &TfrmInherit::btnApplyClick);
    // Cancel rejects without touching InheritApplied, which stays false.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(detail, 0, 0, 1, 2);
    layout->addWidget(settings, 1, 0);
    layout->addWidget(list, 1, 1);
    // The settings column gets three fifths of the spare width and the station list two fifths.
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
}

InheritedSettings TfrmInherit::settings() const {
    // Values come from the controls at the time of the call; a list with no item chosen reads as
    // -1.
    InheritedSettings s;
    for (size_t k = 0; k < 8; ++k) {
        s.zone503[k] = CB_503[k]->currentIndex();
        s.zone504[k] = CB_504[k]->currentIndex();
        s.zone505[k] = chk505[k]->isChecked();
        s.zone506[k] = chk506[k]->isChecked();
    }
    s.timeLimit = CB_507_1->currentIndex();
    s.facGroup = CB_507_2->currentIndex();
    return s;
}

QList<int> TfrmInherit::checkedRows() const {
    QList<int> rows;
    // Rows come back in ascending order.
    for (int i = 0; i < chkList->count(); ++i)
        if (chkList->item(i)->checkState() == Qt::Checked) rows << i;
    return rows;
}

void TfrmInherit::rbAllClick() {
    // rbAll checked ticks every station; rbNoneAll checked clears every one.
    const Qt::CheckState state = rbAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    // With neither button checked nothing changes. A radio button stays checked after its click,
    // so later manual ticks can differ from it until it is clicked again.
    if (!rbAll->isChecked() && !rbNoneAll->isChecked()) return;
    for (int i = 0; i < chkList->count(); ++i) chkList->item(i)->setCheckState(state);
}

void TfrmInherit::btnApplyClick() {
    // Apply with nothing checked shows a message and leaves the dialog open.
    if (checkedRows().isEmpty()) {
        DialogService::current().inform(this, m_texts.messageString(48));
        return;
    }
    // The flag is set before accept(), so it is already true once the dialog has closed.
    InheritApplied = true;
    accept();
}

}  // namespace pabx
