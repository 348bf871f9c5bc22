/*
 * Runs the data-file password dialog in one of two modes, which Tag selects before the dialog is
 * shown. Ask takes one password; SetNew takes a password and its confirmation. OK writes the typed
 * text into the caller's string and sets Tag to the outcome, while Cancel or Esc sets Tag to
 * Cancelled. CheckFilePassword and AskNewFilePassword build the dialog, run it and read its
 * result. Both edits accept only text that IsStorableFilePassword accepts, up to
 * FilePasswordMaxLength characters.
 */
#include "frmcode.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QValidator>

#include "uitext/texttable.h"
#include "widgets/dialogservice.h"
#include "widgets/plaintext.h"

namespace pabx {

namespace {
// Only what a data file can store: up to eight single-byte (Latin-1) characters.
class Latin1Validator final : public QValidator {
public:
    using QValidator::QValidator;
    // Each edit is judged whole. Text that cannot be stored is Invalid rather than Intermediate,
    // so the keystroke that would make it is refused.
    State validate(QString& input, int&) const override {
        return IsStorableFilePassword(input) ? Acceptable : Invalid;
    }
};

QLineEdit* passwordEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(FilePasswordMaxLength);
    edit->setEchoMode(QLineEdit::Password);
    edit->setValidator(new Latin1Validator(edit));
    return edit;
}
}  // namespace

// The window flags ask for a title bar without a close button, so the dialog ends through OK,
// Cancel or Esc.
TfrmCode::TfrmCode(const TextTable& texts, QString& filePasswordText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_texts(texts),
      m_filePasswordText(filePasswordText) {
    setObjectName(QStringLiteral("frmCode"));
    setModal(true);

    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    lblPassword = new QLabel(this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    edPassword = passwordEdit(this, "edPassword");
    lblConfirm = new QLabel(this);
    lblConfirm->setObjectName(QStringLiteral("lblConfirm"));
    edConfirm = passwordEdit(this, "edConfirm");
    lblPassword->setBuddy(edPassword);
    lblConfirm->setBuddy(edConfirm);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Cancel never becomes the default when it takes focus, so Enter in either edit presses OK.
    BitBtn2->setAutoDefault(false);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmCode::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmCode::BitBtn2Click);

    auto* fields = new QGridLayout;
    fields->addWidget(lblPassword, 0, 0);
    fields->addWidget(edPassword, 0, 1);
    fields->addWidget(lblConfirm, 1, 0);
    fields->addWidget(edConfirm, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowTextsPlain(*this);
}

void TfrmCode::showConfirmation(bool shown) {
    lblConfirm->setVisible(shown);
    edConfirm->setVisible(shown);
}

void TfrmCode::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmCode::FormActivate() {
    lblPrompt->setText(m_texts.messageString(40));
    lblPassword->setText(m_texts.messageString(41));
    lblConfirm->setText(m_texts.messageString(42));
    BitBtn1->setText(m_texts.messageString(46));
    BitBtn2->setText(m_texts.messageString(47));
    edPassword->setFocus();
}

void TfrmCode::BitBtn1Click() {
    // An empty password is refused in both modes: the prompt text is shown and the dialog stays
    // open.
    if (edPassword->text().isEmpty()) {
        DialogService::current().inform(this, m_texts.messageString(40));
        edPassword->setFocus();
        return;
    }
    if (Tag == FilePasswordTag::SetNew) {
        // The confirmation is compared only in SetNew mode. For example, "abc" and "abd" bring
        // message string 44 and leave Tag at SetNew for another try.
        if (edConfirm->text() != edPassword->text()) {
            DialogService::current().warn(this, m_texts.messageString(44));
            edPassword->setFocus();
            return;
        }
        m_filePasswordText = edPassword->text();
        Tag = FilePasswordTag::NewPasswordSet;
    } else if (Tag == FilePasswordTag::Ask) {
        m_filePasswordText = edPassword->text();
        Tag = FilePasswordTag::PasswordEntered;
    }
    accept();
}

void TfrmCode::BitBtn2Click() {
    Tag = FilePasswordTag::Cancelled;
    // QDialog::reject is called directly, because this class's reject is routed here and calling
    // it would loop.
    QDialog::reject();
}

void TfrmCode::reject() {
    // Esc and the window system's close both come through reject, so they end as Cancelled, just
    // like the Cancel button.
    BitBtn2Click();
}

bool CheckFilePassword(QWidget* parent, const TextTable& texts, QString& filePasswordText,
                       const PasswordRecord& record, const QString& caption) {
    TfrmCode dialog(texts, filePasswordText, parent);
    dialog.Tag = FilePasswordTag::Ask;
    dialog.showConfirmation(false);
    dialog.setWindowTitle(caption);
    DialogService::current().exec(dialog);
    // The outcome is judged even after a Cancel. JudgeFilePassword receives the text of the last
    // OK, plus a flag that tells whether this dialog ended with an entry, and chooses between
    // passed, wrong and cancelled.
    switch (JudgeFilePassword(record, filePasswordText, dialog.Tag == FilePasswordTag::PasswordEntered)) {
        case FilePasswordCheck::Passed:
            return true;
        case FilePasswordCheck::Wrong:
            DialogService::current().warn(parent, texts.messageString(43));
            return false;
        case FilePasswordCheck::Cancelled:
            return false;
    }
    return false;
}

FilePasswordTag AskNewFilePassword(QWidget* parent, const TextTable& texts, QString& filePasswordText,
                                   const QString& caption) {
    TfrmCode dialog(texts, filePasswordText, parent);
    dialog.Tag = FilePasswordTag::SetNew;
    dialog.showConfirmation(true);
    dialog.setWindowTitle(caption);
    DialogService::current().exec(dialog);
    // Tag is NewPasswordSet after a confirmed OK and Cancelled after Cancel or Esc;
    // filePasswordText changes only in the first case.
    return dialog.Tag;
}

}  // namespace pabx
