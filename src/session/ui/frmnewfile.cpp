/*
 * Builds and drives the new-file wizard dialog. The constructor lays out a text panel, four step
 * group boxes each holding one action button, and Cancel, Previous and Next, then FormShow resets
 * to step 0 and fills in the WizardFormText texts. ShowStep shows one group at a time and decides
 * which navigation buttons work, while Next and Previous move WizardStep within 0 to 3. Each load
 * button runs loadStep as a coroutine, which disables the dialog while the load hook runs, reports
 * the outcome and, for the system parameters, unlocks Next on step 0. Only Cancel and the set-up
 * step set m_closing, which is what lets the wizard close.
 */
#include "frmnewfile.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "session/session.h"
#include "widgets/dialogservice.h"
#include "widgets/plaintext.h"

namespace pabx {

namespace {
// Auto-default is off so that a button does not become the default when it has focus, and Enter
// does not press it.
QPushButton* button(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The action button is passed back through the reference, so one call sets both the caller's group
// and button members.
QGroupBox* step(const QString& name, QPushButton*& action, const QString& actionName, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    action = button(actionName, group);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(action);
    layout->addStretch();
    return group;
}
}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
// maximise box. The dialog has a fixed size and stays on top.
TfrmNewFile::TfrmNewFile(Session& session, Hooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      m_session(session),
      m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("frmNewFile"));
    imgWizard = new QLabel(this);
    imgWizard->setObjectName(QStringLiteral("imgWizard"));
    imgWizard->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(64, 64));
    imgWizard->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sized for five text lines plus 12 pixels of frame, with no vertical scroll bar.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 5 + 12);
    Memo1->setMinimumWidth(380);
    gpStep1 = step(QStringLiteral("gpStep1"), btnLoadSys, QStringLiteral("btnLoadSys"), this);
    gpStep2 = step(QStringLiteral("gpStep2"), btnLoadAll, QStringLiteral("btnLoadAll"), this);
    gpStep3 = step(QStringLiteral("gpStep3"), btnLoadSPD, QStringLiteral("btnLoadSPD"), this);
    gpStep4 = step(QStringLiteral("gpStep4"), btnSetupData, QStringLiteral("btnSetupData"), this);
    btnCancel = button(QStringLiteral("btnCancel"), this);
    btnPre = button(QStringLiteral("btnPre"), this);
    btnNext = button(QStringLiteral("btnNext"), this);

    auto* right = new QVBoxLayout;
    right->addWidget(Memo1);
    for (QGroupBox* g : {gpStep1, gpStep2, gpStep3, gpStep4}) right->addWidget(g);
    auto* body = new QHBoxLayout;
    body->addWidget(imgWizard);
    body->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    buttons->addWidget(btnPre);
    buttons->addWidget(btnNext);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // SetFixedSize keeps the window at its layout's size, so it refits whenever step groups are
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowTextsPlain(*this);

    connect(btnNext, &QPushButton::clicked, this, &TfrmNewFile::btnNextClick);
    connect(btnPre, &QPushButton::clicked, this, &TfrmNewFile::btnPreClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmNewFile::btnCancelClick);
    // Each click starts the load coroutine and returns at once. QCoro::connect with an empty
    // continuation keeps the task going with the dialog as context, and its completion is ignored.
    connect(btnLoadSys, &QPushButton::clicked, this,
            [this] { QCoro::connect(btnLoadSysClick(), this, [] {}); });
    connect(btnLoadAll, &QPushButton::clicked, this,
            [this] { QCoro::connect(btnLoadAllClick(), this, [] {}); });
    connect(btnLoadSPD, &QPushButton::clicked, this,
            [this] { QCoro::connect(btnLoadSPDClick(), this, [] {}); });
    connect(btnSetupData, &QPushButton::clicked, this,
            [this] { QCoro::connect(btnSetupDataClick(), this, [] {}); });
    FormShow();
    if (parent) move(parent->geometry().center() - rect().center());
}

void TfrmNewFile::FormShow() {
    WizardStep = 0;
    SysLoaded = false;
    ShowStep(0);
    // Fixed text indices: 1 title, 4 Cancel, 5 Previous, then a group title and button text for
    // each step (8/9, 11/12, 14/15, 17/18).
    const auto& t = m_session.texts().WizardFormText;
    setWindowTitle(t[1]);
    btnCancel->setText(t[4]);
    btnPre->setText(t[5]);
    gpStep1->setTitle(t[8]);
    btnLoadSys->setText(t[9]);
    gpStep2->setTitle(t[11]);
    btnLoadAll->setText(t[12]);
    gpStep3->setTitle(t[14]);
    btnLoadSPD->setText(t[15]);
    gpStep4->setTitle(t[17]);
    btnSetupData->setText(t[18]);
}

void TfrmNewFile::ShowStep(int n) {
    const auto& t = m_session.texts().WizardFormText;
    const QList<QGroupBox*> steps{gpStep1, gpStep2, gpStep3, gpStep4};
    for (int i = 0; i < int(steps.size()); ++i) steps.at(i)->setVisible(i == n);
    // Every step's text is intro 2 followed by the step's own entry. For example, step 2 shows
    // t[2], a blank line, then t[13].
    static constexpr int kStepText[4] = {3, 10, 13, 16};
    // For an out-of-range step the loop above has already hidden every group, and the texts and
    // buttons stay as they were.
    if (n < 0 || n > 3) return;
    Memo1->setPlainText(t[2] + QStringLiteral("\n\n") + t[size_t(kStepText[n])]);
    // Cancel is off only on step 3, but Previous still goes back to step 2, where Cancel works
    // again.
    btnCancel->setEnabled(n != 3);
    btnPre->setEnabled(n != 0);
    // On step 0, Next waits for SysLoaded. On step 3 it is disabled and shows text 7 instead of 6.
    btnNext->setEnabled(n == 0 ? SysLoaded : n != 3);
    btnNext->setText(n == 3 ? t[7] : t[6]);
}

void TfrmNewFile::btnNextClick() {
    // The clamp keeps WizardStep within the 0 to 3 range that ShowStep handles.
    WizardStep = std::min(WizardStep + 1, 3);
    ShowStep(WizardStep);
}

void TfrmNewFile::btnPreClick() {
    WizardStep = std::max(WizardStep - 1, 0);
    ShowStep(WizardStep);
}

void TfrmNewFile::btnCancelClick() {
    // Marks this close as the wizard's own, the only case in which closeEvent lets a close
    // through.
    m_closing = true;
    QDialog::reject();
}

// Because this override is empty, every other reject() call is swallowed too. Only btnCancelClick,
// which calls QDialog::reject directly, rejects.
void TfrmNewFile::reject() {
    // Esc does not close the wizard: only its own buttons do.
}

void TfrmNewFile::closeEvent(QCloseEvent* event) {
    // A close from the title bar or the system menu is ignored unless a wizard button has set
    // m_closing.
    if (!m_closing) event->ignore();
}

void TfrmNewFile::keyPressEvent(QKeyEvent* event) {
    // Esc is dropped here before QDialog's handler can turn it into reject().
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

QCoro::Task<> TfrmNewFile::tell(QString text) {
    co_await DialogService::current().ask(this, Severity::Information, windowTitle(), text, Buttons::Ok);
}

QCoro::Task<> TfrmNewFile::loadStep(Load load, QPushButton* used, int successKey) {
    // The dialog is disabled while a load runs, so a second click during a load, or a click with
    // no hook, does nothing.
    if (!m_hooks.load || !isEnabled()) co_return;
    // The QPointer tells whether the dialog was destroyed while the load was awaited. After that
    // no member may be touched.
    const QPointer<TfrmNewFile> self(this);
    setEnabled(false);
    const std::optional<TransferOutcome> outcome = co_await m_hooks.load(load);
    if (!self) co_return;
    setEnabled(true);
    // A declined model question is a failure too: nothing of the exchange has been taken.
    if (outcome != TransferOutcome::Succeeded) {
        // Both an empty optional (the load could not start) and any outcome other than Succeeded
        // show message 24 and leave the button usable for another try.
        co_await tell(m_session.texts().messageString(24));
        co_return;
    }
    // A step that succeeded cannot be run again from this wizard.
    used->setEnabled(false);
    // Only the system parameters unlock Next. ShowStep runs again so that step 0's Next is enabled
    // at once.
    if (load == Load::SystemParameters) {
        SysLoaded = true;
        ShowStep(WizardStep);
    }
    // The success message key comes from the button: 20 for system parameters, 21 for all
    // parameters, 22 for speed dial.
    co_await tell(m_session.texts().WizardFormText[size_t(successKey)]);
}

QCoro::Task<> TfrmNewFile::btnSetupDataClick() {
    const QPointer<TfrmNewFile> self(this);
    // setUpData runs synchronously before the confirmation text 23. The dialog is accepted only
    // once that message is dismissed, and only if the dialog still exists.
    if (m_hooks.setUpData) m_hooks.setUpData();
    co_await tell(m_session.texts().WizardFormText[23]);
    if (!self) co_return;
    m_closing = true;
    accept();
}

}  // namespace pabx
