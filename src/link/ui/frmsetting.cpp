#include "frmsetting.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoroTimer>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "core/mainstate.h"
#include "link/comportmap.h"
#include "link/link.h"
#include "link/loadersettings.h"
#include "link/modemcommands.h"
#include "portopening.h"
#include "uitext/texttable.h"
#include "widgets/dialogservice.h"
#include "widgets/plaintext.h"

namespace pabx {

namespace {
constexpr int kModemBaudRate = 115200;
constexpr std::array<int, 3> kSpeeds{2400, 4800, 9600};

// The pauses around reopening the port stand for the time the port needs to settle; they are not
// waits for the exchange, so the user's Disconnect of a transfer does not shorten them.
QCoro::Task<> settle(int ms) {
    if (ms > 0) co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
}

// A port or mode button. A click (of the mouse, of the space bar, of an arrow key moving through its
// group) is told by the button's clicked signal; a change of its checked state that comes from no
// click (an assistive tool's toggle) is told apart here, so that it is a choice as well.
class ChoiceButton final : public QToolButton {
public:
    using QToolButton::QToolButton;
    bool inClick() const { return m_inClick; }

protected:
    void nextCheckState() override {
        m_inClick = true;
        QToolButton::nextCheckState();
        m_inClick = false;
    }

private:
    bool m_inClick = false;
};

ChoiceButton* choiceButton(const QString& name, const QString& caption, QButtonGroup* group,
                           QWidget* parent) {
    auto* button = new ChoiceButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    group->addButton(button);
    return button;
}

QLabel* label(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

QPushButton* pushButton(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

TfrmSetting::TfrmSetting(Link& link, MainState& state, const TextTable& texts, QString startUpFile,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      m_link(link),
      m_state(state),
      m_texts(texts),
      m_startUpFile(std::move(startUpFile)) {
    setObjectName(QStringLiteral("frmSetting"));

    gbComPort = new QGroupBox(this);
    gbComPort->setObjectName(QStringLiteral("gbComPort"));
    auto* ports = new QGridLayout(gbComPort);
    // One port and one mode are chosen at a time; the groups also let the arrow keys move the choice.
    auto* portGroup = new QButtonGroup(this);
    for (int n = 1; n <= 8; ++n) {
        ChoiceButton* b =
            choiceButton(QStringLiteral("spbCom%1").arg(n), ComPortName(n), portGroup, gbComPort);
        spbCom.at(size_t(n - 1)) = b;
        ports->addWidget(b, (n - 1) / 4, (n - 1) % 4);
        const auto choose = [this, n] {
            // Only the button's look changes at once; the port change decides what it shows.
            raisePort(m_state.ComPortNumber);
            QCoro::connect(spbComClick(n), this, [] {});
        };
        connect(b, &QToolButton::clicked, this, choose);
        connect(b, &QToolButton::toggled, this, [this, b, choose](bool checked) {
            if (checked && !b->inClick() && !m_showingChoice) choose();
        });
    }
    lblSpeed = label(QStringLiteral("lblSpeed"), gbComPort);
    cbSpeed = new QComboBox(gbComPort);
    cbSpeed->setObjectName(QStringLiteral("cbSpeed"));
    for (const int speed : kSpeeds) cbSpeed->addItem(QString::number(speed));
    ports->addWidget(lblSpeed, 2, 0, 1, 2);
    ports->addWidget(cbSpeed, 2, 2, 1, 2);
    // A choice of the user's, not a change made by the dialog itself.
    connect(cbSpeed, &QComboBox::activated, this,
            [this](int item) { QCoro::connect(cbSpeedClick(item), this, [] {}); });

    gbMode = new QGroupBox(this);
    gbMode->setObjectName(QStringLiteral("gbMode"));
    auto* modeGroup = new QButtonGroup(this);
    for (const int mode : {0, 1}) {
        ChoiceButton* b =
            mode == 0 ? choiceButton(QStringLiteral("spbRs232"), QStringLiteral("RS232"), modeGroup, gbMode)
                      : choiceButton(QStringLiteral("spbModem"), QStringLiteral("Modem"), modeGroup, gbMode);
        (mode == 0 ? spbRs232 : spbModem) = b;
        const auto handler = mode == 0 ? &TfrmSetting::spbRs232Click : &TfrmSetting::spbModemClick;
        connect(b, &QToolButton::clicked, this, handler);
        connect(b, &QToolButton::toggled, this, [this, b, handler](bool checked) {
            if (checked && !b->inClick() && !m_showingChoice) (this->*handler)();
        });
    }
    lblDialType = label(QStringLiteral("lblDialType"), gbMode);
    cbDialType = new QComboBox(gbMode);
    cbDialType->setObjectName(QStringLiteral("cbDialType"));
    lblTelNo = label(QStringLiteral("lblTelNo"), gbMode);
    mskTelNo = new QLineEdit(gbMode);
    mskTelNo->setObjectName(QStringLiteral("mskTelNo"));
    // Each field is known by its caption, to assistive tools as well.
    lblSpeed->setBuddy(cbSpeed);
    lblDialType->setBuddy(cbDialType);
    lblTelNo->setBuddy(mskTelNo);
    auto* mode = new QGridLayout(gbMode);
    mode->addWidget(spbRs232, 0, 0);
    mode->addWidget(spbModem, 0, 1);
    mode->addWidget(lblDialType, 1, 0);
    mode->addWidget(cbDialType, 1, 1);
    mode->addWidget(lblTelNo, 2, 0);
    mode->addWidget(mskTelNo, 2, 1);

    spbDisconnect = pushButton(QStringLiteral("spbDisconnect"), this);
    spbCancel = pushButton(QStringLiteral("spbCancel"), this);
    spbOK = pushButton(QStringLiteral("spbOK"), this);
    connect(spbDisconnect, &QPushButton::clicked, this,
            [this] { QCoro::connect(spbDisconnectClick(), this, [] {}); });
    connect(spbCancel, &QPushButton::clicked, this, &TfrmSetting::reject);
    connect(spbOK, &QPushButton::clicked, this, [this] { QCoro::connect(spbOKClick(), this, [] {}); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(spbDisconnect);
    buttons->addStretch();
    buttons->addWidget(spbCancel);
    buttons->addWidget(spbOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbComPort);
    layout->addWidget(gbMode);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowTextsPlain(*this);
    FormActivate();
    if (parent) move(parent->geometry().center() - rect().center());
}

bool TfrmSetting::isRaised(const QToolButton* button) {
    return !button->autoRaise();
}

void TfrmSetting::changeEvent(QEvent* event) {
    // The dialog shows the line as it stands whenever it becomes active again (after a message box,
    // or after the main window changed it).
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_busy) FormActivate();
    QDialog::changeEvent(event);
}

void TfrmSetting::FormActivate() {
    const auto& t = m_texts.HardWareSettingFormText;
    setWindowTitle(t[1]);
    gbComPort->setTitle(t[2]);
    gbMode->setTitle(t[3]);
    lblTelNo->setText(t[4]);
    spbDisconnect->setText(t[5]);
    spbCancel->setText(t[6]);
    spbOK->setText(t[7]);
    lblSpeed->setText(t[13]);
    lblDialType->setText(t[14]);
    // The dial type the user chose stays chosen when the dialog comes back from a message box.
    const int dialType = cbDialType->count() == 2 ? cbDialType->currentIndex() : 1;
    cbDialType->clear();
    cbDialType->addItems({t[15], t[16]});
    cbDialType->setCurrentIndex(dialType);

    cbSpeed->setCurrentIndex(cbSpeed->findText(QString::number(m_state.SavedBaudRate)));
    if (m_state.ComPortNumber >= 1 && m_state.ComPortNumber <= 8) raisePort(m_state.ComPortNumber);
    if (m_state.LinkMode == 0) {
        showChosen(spbRs232);
        cbDialType->setEnabled(false);
        mskTelNo->setEnabled(false);
    } else if (m_state.LinkMode == 1) {
        showChosen(spbModem);
        cbDialType->setEnabled(true);
        mskTelNo->setEnabled(true);
        spbOK->setEnabled(!m_link.state().ModemBusy);
    }
    spbDisconnect->setEnabled(m_link.state().LinkUp);
}

void TfrmSetting::raisePort(int number) {
    if (number >= 1 && number <= 8) showChosen(spbCom.at(size_t(number - 1)));
}

void TfrmSetting::showChosen(QToolButton* chosen) {
    // The dialog's own showing of the choice is no choice of the user's.
    const QScopedValueRollback showing(m_showingChoice, true);
    chosen->setChecked(true);  // its group unchecks the one chosen before
    for (QAbstractButton* b : chosen->group()->buttons())
        static_cast<QToolButton*>(b)->setAutoRaise(b != chosen);
}

void TfrmSetting::setBusy(bool busy) {
    m_busy = busy;
    setEnabled(!busy);
}

void TfrmSetting::reject() {
    // Nothing closes the dialog while it works on the port; it closes itself when that is done.
    if (!m_busy) QDialog::reject();
}

void TfrmSetting::closeEvent(QCloseEvent* event) {
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool TfrmSetting::openPort(int number, int baudRate, const QString& afterwards) {
    return OpenComPort(m_link, m_state, m_startUpFile, number, baudRate, this, afterwards);
}

QCoro::Task<> TfrmSetting::spbComClick(int number) {
    if (m_busy || number < 1 || number > 8) co_return;
    const QPointer<TfrmSetting> self(this);
    setBusy(true);
    const int old = m_state.ComPortNumber;
    const int baudRate = m_link.port().baudRate();
    m_link.port().close();
    co_await settle(m_link.timing().portChangePauseMs);
    if (!self) co_return;
    if (openPort(number, baudRate, m_texts.messageString(56).arg(ComPortName(old)))) {
        emit portCaptionChanged(m_state.ComPortCaption + QLatin1Char(' ') + ComPortName(number));
        m_state.ComPortNumber = uint8_t(number);
    } else {
        // The port in force stays: opened again as it was, with its button and the window's label.
        openPort(old, baudRate, m_texts.messageString(55));
    }
    raisePort(m_state.ComPortNumber);
    setBusy(false);
}

QCoro::Task<> TfrmSetting::cbSpeedClick(int item) {
    const int baudRate = cbSpeed->itemText(item).toInt();
    if (m_busy || baudRate <= 0) co_return;
    const QPointer<TfrmSetting> self(this);
    setBusy(true);
    const int oldRate = m_link.port().baudRate();
    m_link.port().close();
    co_await settle(m_link.timing().reopenPauseMs);
    if (!self) co_return;
    if (openPort(m_state.ComPortNumber, baudRate, m_texts.messageString(57).arg(oldRate))) {
        m_state.SavedBaudRate = baudRate;
        emit loaderAllowed(baudRate == kLoaderBaudRate);
    } else {
        openPort(m_state.ComPortNumber, oldRate, m_texts.messageString(55));
    }
    cbSpeed->setCurrentIndex(cbSpeed->findText(QString::number(m_state.SavedBaudRate)));
    setBusy(false);
}

void TfrmSetting::setLinkMode(int mode) {
    if (m_busy) return;
    m_state.LinkMode = uint8_t(mode);
    const bool modem = mode == 1;
    showChosen(modem ? spbModem : spbRs232);
    spbDisconnect->setEnabled(modem);
    cbDialType->setEnabled(modem);
    mskTelNo->setEnabled(modem);
    emit modeCaptionChanged(m_state.ModeCaption +
                            (modem ? QStringLiteral(" Modem") : QStringLiteral(" RS232")));
    m_link.setReadInterval(m_link.timing().readIntervalMs(m_state.LinkMode));
    m_link.port().setBaudRate(modem ? kModemBaudRate : m_state.SavedBaudRate);
    emit linkModeChanged(mode);
    emit linkPictureChanged(LinkPicture::Disconnected);
}

QCoro::Task<> TfrmSetting::spbDisconnectClick() {
    if (m_busy) co_return;
    const QPointer<TfrmSetting> self(this);
    setBusy(true);
    const LinkTiming& timing = m_link.timing();
    // The hang-up text goes out in either mode; through a connected modem it reaches the exchange as
    // data, and the call really ends with the port's close below.
    m_link.port().send(ModemHangUpCommand(false));
    co_await settle(timing.hangUpPauseMs);
    if (!self) co_return;
    m_link.SendControlFrame(ControlCode::EndSession);
    co_await settle(timing.disconnectPauseMs);
    if (!self) co_return;
    const int baudRate = m_link.port().baudRate();
    m_link.port().close();
    co_await settle(timing.disconnectPauseMs);
    if (!self) co_return;
    openPort(m_state.ComPortNumber, baudRate, m_texts.messageString(58));
    m_link.setModemBusy(false);
    m_link.setLinkUp(false);
    m_link.abort();
    if (m_state.LinkMode == 1) emit linkPictureChanged(LinkPicture::Disconnected);
    setBusy(false);
    accept();
}

QCoro::Task<> TfrmSetting::spbOKClick() {
    if (m_busy) co_return;
    if (m_state.LinkMode == 1 && m_dialer) {
        const QPointer<TfrmSetting> self(this);
        setBusy(true);
        const bool done = co_await m_dialer(mskTelNo->text(), cbDialType->currentIndex());
        if (!self) co_return;
        setBusy(false);
        if (!done) co_return;
    }
    accept();
}

}  // namespace pabx
