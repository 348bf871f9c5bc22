/*
 * Builds the progress box and ties it to a transfer's events. watch() routes started,
 * progressChanged, statusChanged and finished to the gauge, the status label and the show and hide
 * steps. m_running is true between transferStarted and transferEnded. While it is true, the
 * button, Esc and the close box only emit disconnectRequested. After it, Esc and close behave as
 * in any dialog. FormActivate reloads every caption from the text table on construction, at each
 * start and on each activation.
 */
#include "frmprocess.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "uitext/texttable.h"
#include "widgets/plaintext.h"

namespace pabx {

TfrmProcess::TfrmProcess(const TextTable& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      m_texts(texts) {
    setObjectName(QStringLiteral("frmProcess"));
    setModal(false);

    lblProcess = new QLabel(this);
    lblProcess->setObjectName(QStringLiteral("lblProcess"));
    PBar1 = new QProgressBar(this);
    PBar1->setObjectName(QStringLiteral("PBar1"));
    PBar1->setTextVisible(false);
    PBar1->setMinimumWidth(260);
    PBar1->setStyleSheet(
        QStringLiteral("QProgressBar { background: rgb(85, 130, 93); border: 1px solid gray; }"
                       "QProgressBar::chunk { background: blue; }"));
    gbStatus = new QGroupBox(this);
    gbStatus->setObjectName(QStringLiteral("gbStatus"));
    lblStatus = new QLabel(gbStatus);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    auto* statusLayout = new QVBoxLayout(gbStatus);
    statusLayout->addWidget(lblStatus);
    spdDisconnect = new QPushButton(this);
    spdDisconnect->setObjectName(QStringLiteral("spdDisconnect"));
    spdDisconnect->setAutoDefault(false);

    auto* gauge = new QHBoxLayout;
    gauge->addWidget(lblProcess);
    // Stretch factor 1 gives the gauge all spare width beside its caption.
    gauge->addWidget(PBar1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(spdDisconnect);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gauge);
    layout->addWidget(gbStatus);
    layout->addLayout(buttons);

    ShowTextsPlain(*this);
    connect(spdDisconnect, &QPushButton::clicked, this, &TfrmProcess::spdDisconnectClick);
    // Called here as well, so the captions are in place before the first activation.
    FormActivate();
}

void TfrmProcess::watch(TransferEvents& events) {
    // The lambda drops started's second bool argument, which this box does not use.
    connect(&events, &TransferEvents::started, this, [this](int maximum, bool) { transferStarted(maximum); });
    connect(&events, &TransferEvents::progressChanged, this, &TfrmProcess::transferProgress);
    connect(&events, &TransferEvents::statusChanged, lblStatus, &QLabel::setText);
    connect(&events, &TransferEvents::finished, this, &TfrmProcess::transferEnded);
}

void TfrmProcess::FormActivate() {
    // Set on every activation, so that a change of language shows in the next transfer.
    setWindowTitle(m_texts.ProcessFormText[1]);
    lblProcess->setText(m_texts.ProcessFormText[2]);
    gbStatus->setTitle(m_texts.ProcessFormText[3]);
    spdDisconnect->setText(m_texts.messageString(25));
}

void TfrmProcess::changeEvent(QEvent* event) {
    // Only on becoming active, not on losing activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QDialog::changeEvent(event);
}

void TfrmProcess::spdDisconnectClick() {
    // After the transfer has ended, the button does nothing.
    if (m_running) emit disconnectRequested();
}

void TfrmProcess::reject() {
    // Esc: as Disconnect, and the box stays until the transfer has unwound.
    if (m_running) {
        spdDisconnectClick();
        return;
    }
    // With no transfer running, Esc hides the box as usual.
    QDialog::reject();
}

void TfrmProcess::closeEvent(QCloseEvent* event) {
    if (m_running) {
        spdDisconnectClick();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmProcess::transferProgress(int value, int maximum) {
    // The maximum is reapplied on every report, so a total that changes during the transfer is
    // followed.
    PBar1->setMaximum(maximum);
    PBar1->setValue(value);
}

void TfrmProcess::transferStarted(int maximum) {
    // Set first, so an Esc or close arriving while the box appears already turns into a disconnect
    // request.
    m_running = true;
    PBar1->setMaximum(maximum);
    PBar1->setValue(0);
    FormActivate();
    // A box that is already visible keeps its place; only a hidden one is sized and centred.
    if (!isVisible()) {
        // Sizing comes before the move so that rect() holds the final size. For example, a 300x120
        // box on a 1920x1040 available area gets centre (149,59) against (959,519) and lands at
        // (810,460).
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
    }
    // Above the window that started the transfer, with or without a window manager to keep it there.
    raise();
}

void TfrmProcess::transferEnded() {
    m_running = false;
    // The box hides before closed is emitted, so listeners never see it still showing.
    hide();
    emit closed();
}

}  // namespace pabx
