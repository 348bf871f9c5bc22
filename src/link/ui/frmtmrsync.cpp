/*
 * Sets the exchange's clock from a small dialog. A one-second timer keeps m_now and the "now"
 * label on the injected clock. The radio choice decides whether the date, time and weekday fields
 * or m_now are packed into ClockValues. btnManualClick sends them with SendClockSetting and awaits
 * the answer. m_sending disables both buttons and blocks reject meanwhile, and a QPointer guards
 * every resume against the dialog having been destroyed.
 */
#include "frmtmrsync.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "link/clocksetting.h"
#include "uitext/texttable.h"
#include "widgets/dialogservice.h"
#include "widgets/plaintext.h"

namespace pabx {

namespace {
template <typename W>
W* named(const QString& name, QWidget* parent) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}
}  // namespace

TfrmTmrSync::TfrmTmrSync(Link& link, const TextTable& texts, QWidget* parent, Clock clock)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_link(link),
      m_texts(texts),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })) {
    setObjectName(QStringLiteral("frmTmrSync"));
    // ADJUSTTIME key k is held at entry k - 1.
    const auto text = [&texts](int key) { return texts.AdjustTimeText.at(size_t(key - 1)); };

    lblNow = named<QLabel>(QStringLiteral("lblNow"), this);
    optManual = named<QRadioButton>(QStringLiteral("optManual"), this);
    dtDate = named<QDateEdit>(QStringLiteral("dtDate"), this);
    dtDate->setCalendarPopup(true);
    dtDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dtTime = named<QTimeEdit>(QStringLiteral("dtTime"), this);
    dtTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    lblDOW = named<QLabel>(QStringLiteral("lblDOW"), this);
    cboDOW = named<QComboBox>(QStringLiteral("cboDOW"), this);
    optPC = named<QRadioButton>(QStringLiteral("optPC"), this);
    btnManual = named<QPushButton>(QStringLiteral("btnManual"), this);
    btnCancel = named<QPushButton>(QStringLiteral("btnCancel"), this);
    btnManual->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto* entry = new QGridLayout;
    entry->addWidget(optManual, 0, 0, 1, 2);
    entry->addWidget(dtDate, 1, 0);
    entry->addWidget(dtTime, 1, 1);
    entry->addWidget(lblDOW, 2, 0);
    entry->addWidget(cboDOW, 2, 1);
    entry->addWidget(optPC, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnManual);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNow);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(text(1));
    optManual->setText(text(2));
    lblDOW->setText(text(3));
    // Keys 4 to 10 fill the seven weekday entries as items 0 to 6.
    for (int key = 4; key <= 10; ++key) cboDOW->addItem(text(key));
    optPC->setText(text(11));
    btnManual->setText(text(13));
    btnCancel->setText(text(14));
    ShowTextsPlain(*this);

    tmrNow = new QTimer(this);
    tmrNow->setObjectName(QStringLiteral("tmrNow"));
    tmrNow->setInterval(1000);
    connect(tmrNow, &QTimer::timeout, this, &TfrmTmrSync::tmrNowTimer);
    // One tick runs before the timer starts, so m_now is set for the field defaults below.
    tmrNowTimer();
    tmrNow->start();
    optManual->setChecked(true);
    // dayOfWeek gives 1 for Monday through 7 for Sunday, and % 7 makes Sunday item 0. So a
    // Wednesday (3) selects the entry from key 7.
    cboDOW->setCurrentIndex(m_now.date().dayOfWeek() % 7);
    dtDate->setDate(m_now.date());
    dtTime->setTime(m_now.time());

    connect(btnManual, &QPushButton::clicked, this,
            [this] { QCoro::connect(btnManualClick(), this, [] {}); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmTmrSync::reject);
    if (parent) move(parent->geometry().center() - rect().center());
}

void TfrmTmrSync::tmrNowTimer() {
    m_now = m_clock();
    // Entry 11 is key 12 by the rule above and serves as the label's prefix; ddd is the locale's
    // short day name.
    lblNow->setText(m_texts.AdjustTimeText.at(11) +
                    QLocale().toString(m_now, QStringLiteral("yyyy/MM/dd ddd HH:mm:ss")));
}

void TfrmTmrSync::reject() {
    // Not while the exchange's answer is awaited: the dialog closes when it is in.
    if (!m_sending) QDialog::reject();
}

QCoro::Task<> TfrmTmrSync::btnManualClick() {
    // A second click while a send is awaited is ignored.
    if (m_sending) co_return;
    ClockValues values;
    // The manual choice passes the weekday as the combo index, in the Sunday-first order set at
    // construction.
    if (optManual->isChecked())
        values = ClockValuesOf(dtDate->date(), dtTime->time(), cboDOW->currentIndex());
    else if (optPC->isChecked())
        values = ClockValuesOf(m_now);
    else
        co_return;
    // The dialog may be destroyed during an await; self turns null then, and each resume checks it
    // before touching members.
    const QPointer<TfrmTmrSync> self(this);
    m_sending = true;
    // With both buttons off and reject refusing while m_sending is set, only the exchange's answer
    // or the end of the wait ends this state.
    btnManual->setEnabled(false);
    btnCancel->setEnabled(false);
    const bool set = co_await SendClockSetting(m_link, values);
    if (!self) co_return;
    // Controls are restored before any message box, so a failed setting can be retried at once.
    m_sending = false;
    btnManual->setEnabled(true);
    btnCancel->setEnabled(true);
    if (!set) {
        // On failure the dialog warns and stays open.
        co_await DialogService::current().ask(this, Severity::Warning, windowTitle(),
                                              m_texts.messageString(20), Buttons::Ok);
        co_return;
    }
    co_await DialogService::current().ask(this, Severity::Information, windowTitle(),
                                          m_texts.AdjustTimeText.at(14), Buttons::Ok);
    // Checked again because the message box's await may outlive the dialog.
    if (self) accept();
}

}  // namespace pabx
