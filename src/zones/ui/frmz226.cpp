/*
 * A non-modal, stay-on-top dialog for picking two codes, each from an editable list of the offered
 * codes. offer() fills both lists and preselects two codes, and the texts are set again at every
 * showing. OK accepts only texts that exactly match a list item. It passes both as numbers to
 * onApply and hides the dialog, keeping it for the next use.
 */
#include "frmz226.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "uitext/texttable.h"
#include "widgets/dialogservice.h"

namespace pabx {

TfrmZ226::TfrmZ226(const TextTable& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_texts(texts) {
    setObjectName(QStringLiteral("frmZ226"));
    setModal(false);
    lblFrom = new QLabel(this);
    lblFrom->setObjectName(QStringLiteral("lblFrom"));
    lblFrom->setTextFormat(Qt::PlainText);
    CBFrom = new QComboBox(this);
    CBFrom->setObjectName(QStringLiteral("CBFrom"));
    CBFrom->setEditable(true);
    // Typed text is never added as an item, so codeOf can tell a listed code from a typed one.
    CBFrom->setInsertPolicy(QComboBox::NoInsert);
    CBFrom->setMinimumWidth(73);
    lblTo = new QLabel(this);
    lblTo->setObjectName(QStringLiteral("lblTo"));
    lblTo->setTextFormat(Qt::PlainText);
    CBTo = new QComboBox(this);
    CBTo->setObjectName(QStringLiteral("CBTo"));
    CBTo->setEditable(true);
    CBTo->setInsertPolicy(QComboBox::NoInsert);
    CBTo->setMinimumWidth(73);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Cancel takes focus only by mouse, not by Tab.
    btnCancel->setFocusPolicy(Qt::ClickFocus);
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFrom, 0, 0);
    layout->addWidget(CBFrom, 0, 1);
    layout->addWidget(lblTo, 0, 2);
    layout->addWidget(CBTo, 0, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOK);
    layout->addLayout(buttons, 1, 0, 1, 4);

    connect(btnOK, &QPushButton::clicked, this, &TfrmZ226::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmZ226::btnCancelClick);
}

void TfrmZ226::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmZ226::FormShow() {
    setWindowTitle(m_texts.uiString(38));
    lblFrom->setText(m_texts.uiString(39));
    lblTo->setText(m_texts.uiString(40));
    btnCancel->setText(m_texts.ParamsFormText[16]);
    btnOK->setText(m_texts.ParamsFormText[17]);
    // The labels take their new texts' width.
    layout()->activate();
    adjustSize();
}

void TfrmZ226::offer(const QStringList& codes, int first, int second) {
    for (QComboBox* list : {CBFrom, CBTo}) {
        list->clear();
        list->addItems(codes);
    }
    const auto select = [&codes](QComboBox* list, int code) {
        // Code 0, and any code not among the items, selects the first item. With items "0", "5",
        // "12", code 12 selects item 2 and code 7 selects item 0.
        const int item = code == 0 ? 0 : int(codes.indexOf(QString::number(code)));
        list->setCurrentIndex(item < 0 ? 0 : item);
    };
    select(CBFrom, first);
    select(CBTo, second);
}

std::optional<int> TfrmZ226::codeOf(const QComboBox* list) const {
    const QString text = list->currentText();
    // Only text that matches an item exactly counts. Such text goes through toInt(), which gives 0
    // for text that is not a number.
    if (list->findText(text, Qt::MatchExactly) < 0) return std::nullopt;
    return text.toInt();
}

void TfrmZ226::btnOKClick() {
    const std::optional<int> first = codeOf(CBFrom);
    const std::optional<int> second = codeOf(CBTo);
    if (!first || !second) {
        // A typed code the lists do not offer stores nothing; the dialog stays for a choice.
        QComboBox* wrong = first ? CBTo : CBFrom;
        DialogService::current().warn(
            this, QStringLiteral("\"%1\" is not a speed-dial code of the table: choose one from the list.")
                      .arg(wrong->currentText()));
        wrong->setFocus();
        return;
    }
    // Without an onApply callback, OK only hides the dialog.
    if (onApply) onApply(*first, *second);
    hide();
}

}  // namespace pabx
