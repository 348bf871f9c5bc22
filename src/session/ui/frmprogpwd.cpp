/*
 * Keeps the ten programming passwords, first in a working copy and then in storage through
 * SavedProgPasswords. FormShow runs once, on the first show, and makes sure the storage exists;
 * FormActivate runs on every show, reloads all ten entries into PwdSlot and rebuilds the list. The
 * list, the read-only index field and the UpDown always point at the same entry: moving one moves
 * the others. "Set" (btnClear) and "Apply" both check the two edits against each other first.
 * Apply then writes all ten slots, so it also stores entries that were only Set before.
 */
#include "frmprogpwd.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/savedprogpasswords.h"
#include "widgets/dialogservice.h"

namespace pabx {

namespace {
// Both edits are reset to these eight blanks, which fill the eight-character limit of
// passwordEdit; untouched edits therefore compare equal in confirmationMatches.
const QString kEightBlanks(8, QLatin1Char(' '));
const QString kSet = QStringLiteral("Password is Set");
const QString kNull = QStringLiteral("Password is Null");
const QString kSetHere = QStringLiteral("Password is Set (*)");
const QString kDifferent =
    QStringLiteral("Password and Confirmed Password are Different! Please Key In Again!");
const QString kCreateError = QStringLiteral("Create Error");

QLabel* blueLabel(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: blue;"));
    return l;
}

QLineEdit* passwordEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(8);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}
}  // namespace

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_position(minimum) {
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    // clicked is emitted at the bounds as well, with the position unchanged, so the dialog still
    // resyncs and resets the edits.
    connect(up, &QToolButton::clicked, this, [this] {
        if (m_position < m_maximum) ++m_position;
        emit clicked();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        if (m_position > m_minimum) --m_position;
        emit clicked();
    });
}

// Out-of-range input is pulled to a bound: FormActivate with an empty list passes 0, which becomes
// 1.
void UpDown::setPosition(int position) {
    m_position = std::clamp(position, m_minimum, m_maximum);
}

// A function-local static, so every TfrmProgPWD shares one array, created on first use.
std::array<QString, 10>& TfrmProgPWD::PwdSlot() {
    static std::array<QString, 10> entries;
    return entries;
}

QString TfrmProgPWD::ListLine(int n, const QString& state) {
    // Pads to two digits: n = 3 gives "(03)Password is Set" and n = 10 gives "(10)Password is
    // Set".
    return (n < 10 ? QStringLiteral("(0%1)").arg(n) : QStringLiteral("(%1)").arg(n)) + state;
}

TfrmProgPWD::TfrmProgPWD(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProgPWD"));
    setWindowTitle(QStringLiteral("Programming Password"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    lblPWDList = blueLabel(this, QStringLiteral("Password List:"));
    lblPWDList->setObjectName(QStringLiteral("lblPWDList"));
    lstPWD = new QListWidget(this);
    lstPWD->setObjectName(QStringLiteral("lstPWD"));
    edPwdIdx = new QLineEdit(this);
    edPwdIdx->setObjectName(QStringLiteral("edPwdIdx"));
    edPwdIdx->setReadOnly(true);
    udPwdIdx = new UpDown(1, 10, this);
    udPwdIdx->setObjectName(QStringLiteral("udPwdIdx"));
    edPWD = passwordEdit(this, "edPWD");
    edConfirm = passwordEdit(this, "edConfirm");
    btnClear = new QPushButton(QStringLiteral("Set"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnApply = new QPushButton(QStringLiteral("Apply"), this);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Without auto-default, Enter in a password edit does not press Set, Apply or Cancel.
    for (QPushButton* b : {btnClear, btnApply, btnCancel}) b->setAutoDefault(false);

    connect(lstPWD, &QListWidget::itemClicked, this, &TfrmProgPWD::lstPWDClick);
    connect(udPwdIdx, &UpDown::clicked, this, &TfrmProgPWD::udPwdIdxClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmProgPWD::btnClearClick);
    connect(btnApply, &QPushButton::clicked, this, &TfrmProgPWD::btnApplyClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmProgPWD::btnCancelClick);
    edPWD->installEventFilter(this);
    edConfirm->installEventFilter(this);

    auto* detail = new QGridLayout;
    detail->addWidget(blueLabel(this, QStringLiteral("Detail Setting:")), 0, 0, 1, 2);
    detail->addWidget(new QLabel(QStringLiteral("Item Index:"), this), 1, 0, 1, 2);
    detail->addWidget(edPwdIdx, 2, 0);
    detail->addWidget(udPwdIdx, 2, 1);
    detail->addWidget(new QLabel(QStringLiteral("Password:"), this), 3, 0, 1, 2);
    detail->addWidget(edPWD, 4, 0, 1, 2);
    detail->addWidget(new QLabel(QStringLiteral("Confirm Password:"), this), 5, 0, 1, 2);
    detail->addWidget(edConfirm, 6, 0, 1, 2);
    detail->setRowStretch(7, 1);
    auto* list = new QVBoxLayout;
    list->addWidget(lblPWDList);
    list->addWidget(lstPWD);
    auto* columns = new QHBoxLayout;
    columns->addLayout(list, 1);
    columns->addLayout(detail);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClear);
    buttons->addWidget(btnApply);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    setTabOrder(lstPWD, edPwdIdx);
    setTabOrder(edPwdIdx, udPwdIdx);
    setTabOrder(udPwdIdx, edPWD);
    setTabOrder(edPWD, edConfirm);
    setTabOrder(edConfirm, btnClear);
    setTabOrder(btnClear, btnApply);
    setTabOrder(btnApply, btnCancel);

    // Each new dialog starts with an empty working copy, so entries Set but not applied by an
    // earlier dialog are dropped here.
    PwdSlot().fill(QString());
}

void TfrmProgPWD::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_shownOnce keeps FormShow to the first show, while FormActivate still reloads on every
    // show.
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
    FormActivate();
}

bool TfrmProgPWD::eventFilter(QObject* watched, QEvent* event) {
    // Entering an edit selects its text, so that typing replaces the blanks.
    if (event->type() == QEvent::FocusIn && (watched == edPWD || watched == edConfirm)) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // Queued so that it runs after the edit has finished the focus change, including a mouse
        // click that would otherwise place the cursor and drop the selection.
        QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmProgPWD::FormShow() {
    if (!SavedProgPasswords::ensureExist()) DialogService::current().error(this, kCreateError);
}

void TfrmProgPWD::FormActivate() {
    lstPWD->clear();
    // When the read fails, the list stays empty, currentRow becomes -1 and the UpDown is clamped
    // to entry 1.
    if (const auto entries = SavedProgPasswords::readAll()) {
        for (int n = 1; n <= 10; ++n) {
            PwdSlot()[size_t(n - 1)] = (*entries)[size_t(n - 1)];
            lstPWD->addItem(ListLine(n, PwdSlot()[size_t(n - 1)].isEmpty() ? kNull : kSet));
        }
    }
    if (lstPWD->count() > 0) lstPWD->setCurrentRow(0);
    udPwdIdx->setPosition(lstPWD->currentRow() + 1);
    edPwdIdx->setText(QString::number(udPwdIdx->position()));
    setIdle();
}

int TfrmProgPWD::selectedEntry() const {
    return lstPWD->currentRow() + 1;
}

void TfrmProgPWD::setIdle() {
    edPWD->setText(kEightBlanks);
    edConfirm->setText(kEightBlanks);
}

void TfrmProgPWD::lstPWDClick() {
    udPwdIdx->setPosition(lstPWD->currentRow() + 1);
    edPwdIdx->setText(QString::number(udPwdIdx->position()));
    // The edits are reset only when the stored entries can be read.
    if (SavedProgPasswords::readAll()) setIdle();
}

void TfrmProgPWD::udPwdIdxClick() {
    edPwdIdx->setText(QString::number(udPwdIdx->position()));
    lstPWD->setCurrentRow(udPwdIdx->position() - 1);
    setIdle();
}

bool TfrmProgPWD::confirmationMatches() {
    // Both edits come from passwordEdit, so neither can hold more than eight characters.
    if (edPWD->text() == edConfirm->text()) return true;
    DialogService::current().warn(this, kDifferent);
    edPWD->setFocus();
    setIdle();
    return false;
}

void TfrmProgPWD::btnClearClick() {
    const int n = selectedEntry();
    // No row is selected when currentRow is -1, so n is 0 and nothing happens.
    if (n < 1 || n > 10) return;
    QListWidgetItem* line = lstPWD->item(n - 1);
    if (!confirmationMatches()) {
        // On a mismatch, an entry that is still empty has its line set back to "Null".
        if (PwdSlot()[size_t(n - 1)].isEmpty() && line) line->setText(ListLine(n, kNull));
        return;
    }
    // Changes only the working copy; the "(*)" in the line marks an entry that is set in this
    // session.
    PwdSlot()[size_t(n - 1)] = edPWD->text();
    if (line) line->setText(ListLine(n, kSetHere));
}

void TfrmProgPWD::btnApplyClick() {
    const int n = selectedEntry();
    if (n < 1 || n > 10) return;
    if (!confirmationMatches()) return;
    // The slot is changed before the write, so when the write fails the working copy keeps the new
    // value while the line keeps its old state.
    PwdSlot()[size_t(n - 1)] = edPWD->text();
    if (!SavedProgPasswords::writeAll(PwdSlot())) {
        DialogService::current().error(this, kCreateError);
        return;
    }
    if (QListWidgetItem* line = lstPWD->item(n - 1)) line->setText(ListLine(n, kSetHere));
    DialogService::current().inform(this, QStringLiteral("Password Set Complete!"));
}

void TfrmProgPWD::btnCancelClick() {
    reject();
}

}  // namespace pabx
