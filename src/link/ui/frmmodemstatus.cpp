/*
 * Builds the small modeless box that shows a dialled call's progress. The constructor lays out a
 * wrapping label above a centred button, takes the title and button caption from the text table,
 * and forwards the button and the single-shot timer to the class's own signals. The timer is only
 * given its interval here and is not started. Esc and the close box also end in
 * disconnectRequested, and neither closes the box.
 */
#include "frmmodemstatus.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "uitext/texttable.h"
#include "widgets/plaintext.h"

namespace pabx {

TfrmModemStatus::TfrmModemStatus(const TextTable& texts, int timeoutMs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmModemStatus"));
    setModal(false);
    lblModemStatus = new QLabel(this);
    lblModemStatus->setObjectName(QStringLiteral("lblModemStatus"));
    lblModemStatus->setMinimumWidth(320);
    lblModemStatus->setWordWrap(true);
    spbDisconnect = new QPushButton(this);
    spbDisconnect->setObjectName(QStringLiteral("spbDisconnect"));
    spbDisconnect->setAutoDefault(false);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single-shot, so each start of the timer can emit timedOut at most once.
    Timer1->setSingleShot(true);
    Timer1->setInterval(timeoutMs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(spbDisconnect);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblModemStatus);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(texts.HardWareSettingFormText[10]);
    spbDisconnect->setText(texts.HardWareSettingFormText[5]);
    ShowTextsPlain(*this);
    connect(spbDisconnect, &QPushButton::clicked, this, &TfrmModemStatus::disconnectRequested);
    connect(Timer1, &QTimer::timeout, this, &TfrmModemStatus::timedOut);
    // Centres the box over the parent window; without a parent the window system places it.
    if (parent) move(parent->geometry().center() - rect().center());
}

// QDialog::reject is not called, so Esc never hides the box.
void TfrmModemStatus::reject() {
    emit disconnectRequested();
}

void TfrmModemStatus::closeEvent(QCloseEvent* event) {
    // The close is refused so the box stays up; whoever handles disconnectRequested decides what
    // happens next.
    event->ignore();
    emit disconnectRequested();
}

}  // namespace pabx
