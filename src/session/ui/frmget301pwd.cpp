/*
 * Confirms the programming password against ExpectedPasswordCode: first with the remembered
 * passwords when the dialog is shown, then with each OK. FormCloseQuery gates closeEvent, reject
 * and done, so the dialog can end only once MainState.ProgPwdConfirmed is set or the ending after
 * too many tries has begun. The try count is a function-local static, so every dialog of the run
 * shares it, and only a confirmed close resets it.
 */
#include "frmget301pwd.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/mainstate.h"
#include "core/savedprogpasswords.h"
#include "widgets/dialogservice.h"

namespace pabx {

namespace {
const QString kCaption = QStringLiteral("Confirm the Programming Password");
}

TfrmGet301PWD::TfrmGet301PWD(MainState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_state(state) {
    setObjectName(QStringLiteral("frmGet301PWD"));
    setWindowTitle(kCaption);
    setModal(true);

    lblPassword = new QLabel(QStringLiteral("Please Key In Programming Password:"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    edPWD = new QLineEdit(this);
    edPWD->setObjectName(QStringLiteral("edPWD"));
    edPWD->setMaxLength(8);
    edPWD->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(edPWD);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(btnOK, &QPushButton::clicked, this, &TfrmGet301PWD::btnOKClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPassword);
    layout->addWidget(edPWD);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

int& TfrmGet301PWD::ProgPwdTries() {
    static int tries = 0;
    return tries;
}

void TfrmGet301PWD::setEndingHooks(std::function<void()> offerSave, std::function<void()> endProgram) {
    m_offerSave = std::move(offerSave);
    m_endProgram = std::move(endProgram);
}

bool TfrmGet301PWD::MatchProgPassword(const QString& text) const {
    // Delegates to the free function of the same name; the qualified name keeps this member from
    // calling itself.
    return pabx::MatchProgPassword(ExpectedPasswordCode, text);
}

void TfrmGet301PWD::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmGet301PWD::FormActivate() {
    // The first non-empty remembered password that matches confirms the password. If none matches,
    // or the list cannot be read, the edit is focused for typing.
    if (const auto remembered = SavedProgPasswords::readAll()) {
        for (const QString& password : *remembered) {
            if (password.isEmpty() || !MatchProgPassword(password)) continue;
            m_state.ProgPwdConfirmed = true;
            edPWD->hide();
            lblPassword->setText(QStringLiteral("Check PWD OK!! Click OK to Continue..."));
            // Closed once the dialog's own loop runs, without waiting for OK.
            QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
            return;
        }
    }
    edPWD->setFocus();
}

void TfrmGet301PWD::btnOKClick() {
    // After an automatic confirmation, OK only closes the dialog and counts no try.
    if (m_state.ProgPwdConfirmed) {
        close();
        return;
    }
    int& tries = ProgPwdTries();
    ++tries;
    // The title shows the running count; for example, after the third OK it reads the caption
    // followed by "( Try Times: 3)".
    setWindowTitle(QStringLiteral("%1  ( Try Times: %2)").arg(kCaption).arg(tries));
    if (MatchProgPassword(edPWD->text())) {
        m_state.ProgPwdConfirmed = true;
        close();
        return;
    }
    edPWD->clear();
    edPWD->setFocus();
    // The first wrong OK beyond ProgPasswordTryLimit starts the ending; with a limit of 10, that
    // is the eleventh. The save offer comes first, then the message, then m_ending, which opens
    // the close gate.
    if (tries > ProgPasswordTryLimit) {
        if (m_offerSave) m_offerSave();
        DialogService::current().error(this, QStringLiteral("Incorrect Password!! Exit QVR !!"));
        m_ending = true;
        if (m_endProgram) m_endProgram();
        // The base done is called directly, which bypasses this class's own done override.
        QDialog::done(QDialog::Rejected);
    }
}

bool TfrmGet301PWD::FormCloseQuery() {
    if (m_state.ProgPwdConfirmed) {
        // A confirmed close resets the shared count, so the next dialog starts from zero.
        ProgPwdTries() = 0;
        return true;
    }
    return m_ending;
}

void TfrmGet301PWD::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        QDialog::closeEvent(event);
    } else {
        // Ignoring the event keeps the dialog open when the window system asks it to close before
        // the password is confirmed.
        event->ignore();
    }
}

void TfrmGet301PWD::reject() {
    // Esc does nothing; only a confirmed password closes the dialog.
    if (FormCloseQuery()) QDialog::reject();
}

void TfrmGet301PWD::done(int result) {
    if (FormCloseQuery()) QDialog::done(result);
}

}  // namespace pabx
