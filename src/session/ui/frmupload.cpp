/*
 * A dialog that picks which parts of the exchange's data to upload or download. The upper group
 * holds whole-transfer boxes (All Data, Speed Dial, Force Account Code), the Zone100 to Zone600
 * group boxes and SMDR with its eight-character code; the lower group holds one box per zone, kept
 * in m_details. Each box's toggled handler applies its rule by checking zones and enabling or
 * disabling the other boxes, and because toggled also fires on changes made in code, one rule can
 * set off another. The model definition decides which boxes are visible, and FormActivate reloads
 * the texts and the SMDR code from the document on construction, on each show and on each
 * activation. Upload and download are coroutines: they disable the dialog, pass a Choice, or a
 * TransferList built from the checked zones, to m_hooks.transfer, and use a QPointer to check
 * after each await that the dialog still exists.
 */
#include "frmupload.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/modeldefinition.h"
#include "link/frames.h"
#include "link/link.h"
#include "session/keychords.h"
#include "session/session.h"
#include "widgets/dialogservice.h"
#include "widgets/overwriteedit.h"
#include "widgets/plaintext.h"

namespace pabx {

namespace {
// The zones of the lower group, column by column: the 300s, the 400s, the 500s, 600 to 609, 610 to 618.
const QList<QList<int>> kDetailColumns = {
    {301, 302, 303, 305, 306, 307, 308, 309, 310},
    {400, 401, 402, 403, 405, 406, 407, 408, 409, 410, 411},
    {500, 501, 502, 503, 504, 505, 506, 507, 508, 509},
    {600, 601, 602, 603, 604, 605, 606, 607, 608, 609},
    {610, 611, 612, 613, 614, 615, 616, 618},
};

// The [ZoneSetting] switch that shows each zone's own box; zones not listed are always shown (604) or
// shown by the chord (309).
QString zoneSettingKeyOf(int zone) {
    // Several zones share one switch: 408 gives "Zone406411" and 612 gives "ISDN", while an
    // unlisted zone such as 305 gives "Zone305".
    if (zone >= 406 && zone <= 411) return QStringLiteral("Zone406411");
    if (zone == 500) return QStringLiteral("KeyPad");
    if (zone == 501) return QStringLiteral("DSSKeyPad");
    if (zone == 600 || zone == 601) return QStringLiteral("Zone600601");
    if (zone >= 610 && zone <= 613) return QStringLiteral("ISDN");
    // The empty key tells FormShow to leave these two boxes as they are: 604 stays visible and 309
    // keeps whatever the chord set.
    if (zone == 604 || zone == 309) return {};
    return QStringLiteral("Zone%1").arg(zone);
}

QCheckBox* box(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

// The SMDR code is eight bytes of the document, starting at the model's SMDRAddr.
constexpr int kSmdrLength = 8;
constexpr uint8_t kSmdrFiller = 0x1E;  // a position past the typed text
}  // namespace

TfrmUpload::TfrmUpload(Session& session, Hooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_session(session),
      m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("frmUpload"));

    GB_Zone = new QGroupBox(this);
    GB_Zone->setObjectName(QStringLiteral("GB_Zone"));
    chkSPD = box(QStringLiteral("chkSPD"), QStringLiteral("Speed Dial Code"), GB_Zone);
    chkAll = box(QStringLiteral("chkAll"), QStringLiteral("All Data"), GB_Zone);
    chkFAC = box(QStringLiteral("chkFAC"), QStringLiteral("Force Account Code"), GB_Zone);
    chkZ100 = box(QStringLiteral("chkZ100"), QStringLiteral("Zone100"), GB_Zone);
    chkZ200 = box(QStringLiteral("chkZ200"), QStringLiteral("Zone200"), GB_Zone);
    chkZ300 = box(QStringLiteral("chkZ300"), QStringLiteral("Zone300"), GB_Zone);
    chkZ400 = box(QStringLiteral("chkZ400"), QStringLiteral("Zone400"), GB_Zone);
    chkZ500 = box(QStringLiteral("chkZ500"), QStringLiteral("Zone500"), GB_Zone);
    chkZ600 = box(QStringLiteral("chkZ600"), QStringLiteral("Zone600"), GB_Zone);
    chkSMDR = box(QStringLiteral("chkSMDR"), QStringLiteral("SMDRLCR"), GB_Zone);
    // The code is typed over position by position: the field always holds its eight positions.
    mskSMDR = new OverwriteLineEdit(GB_Zone);
    mskSMDR->setObjectName(QStringLiteral("mskSMDR"));
    mskSMDR->setMaxLength(kSmdrLength);
    // Starts as eight blanks and stays disabled until chkSMDR is checked.
    mskSMDR->setText(QString(kSmdrLength, QLatin1Char(' ')));
    mskSMDR->setEnabled(false);
    auto* upper = new QGridLayout(GB_Zone);
    upper->addWidget(chkAll, 0, 0);
    upper->addWidget(chkSPD, 0, 1);
    upper->addWidget(chkFAC, 0, 2);
    const QList<QCheckBox*> groupBoxes = groups();
    // Three group boxes to a row under the first row: i = 4 (Zone500) goes to row 1 + 4 / 3 = 2,
    // column 4 % 3 = 1.
    for (int i = 0; i < int(groupBoxes.size()); ++i) upper->addWidget(groupBoxes.at(i), 1 + i / 3, i % 3);
    upper->addWidget(chkSMDR, 3, 0);
    upper->addWidget(mskSMDR, 3, 1);

    GBDetail = new QGroupBox(this);
    GBDetail->setObjectName(QStringLiteral("GBDetail"));
    auto* lower = new QGridLayout(GBDetail);
    for (int column = 0; column < int(kDetailColumns.size()); ++column) {
        const QList<int>& zones = kDetailColumns.at(column);
        for (int row = 0; row < int(zones.size()); ++row) {
            const int zone = zones.at(row);
            QCheckBox* b =
                box(QStringLiteral("chk%1").arg(zone), QStringLiteral("Zone %1").arg(zone), GBDetail);
            m_details.insert(zone, b);
            lower->addWidget(b, row, column);
        }
    }
    // The stretch goes to a row past the longest column (eleven rows), so the boxes stay packed at
    // the top.
    lower->setRowStretch(20, 1);
    // Zone 309 stays hidden until the Zone309 chord shows it.
    detail(309)->hide();

    spbCancel = new QPushButton(this);
    spbCancel->setObjectName(QStringLiteral("spbCancel"));
    spbUpload = new QPushButton(this);
    spbUpload->setObjectName(QStringLiteral("spbUpload"));
    spbDownload = new QPushButton(this);
    spbDownload->setObjectName(QStringLiteral("spbDownload"));
    // Without auto-default, Enter in the SMDR field does not press Upload, Download or Cancel.
    for (QPushButton* b : {spbCancel, spbUpload, spbDownload}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(spbUpload);
    buttons->addWidget(spbDownload);
    buttons->addWidget(spbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GB_Zone);
    layout->addWidget(GBDetail);
    layout->addLayout(buttons);
    // The dialog takes the layout's size, so it grows or shrinks as boxes are shown or hidden, for
    // example when 309 appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowTextsPlain(*this);

    // toggled, not clicked: a change a rule makes runs that box's rule as a user's click does.
    connect(chkAll, &QCheckBox::toggled, this, &TfrmUpload::chkAllClick);
    connect(chkSPD, &QCheckBox::toggled, this, &TfrmUpload::chkSPDClick);
    connect(chkFAC, &QCheckBox::toggled, this, &TfrmUpload::chkFACClick);
    connect(chkZ100, &QCheckBox::toggled, this, &TfrmUpload::chkZ100Click);
    connect(chkZ200, &QCheckBox::toggled, this, &TfrmUpload::chkZ200Click);
    connect(chkZ300, &QCheckBox::toggled, this, &TfrmUpload::chkZ300Click);
    connect(chkZ400, &QCheckBox::toggled, this, &TfrmUpload::chkZ400Click);
    connect(chkZ500, &QCheckBox::toggled, this, &TfrmUpload::chkZ500Click);
    connect(chkZ600, &QCheckBox::toggled, this, &TfrmUpload::chkZ600Click);
    connect(chkSMDR, &QCheckBox::toggled, this, &TfrmUpload::chkSMDRClick);
    // textEdited fires only for the user's typing, not for setText, so loading the code in
    // FormActivate does not write it back to the document.
    connect(mskSMDR, &QLineEdit::textEdited, this, &TfrmUpload::mskSMDRKeyUp);
    connect(spbCancel, &QPushButton::clicked, this, &TfrmUpload::reject);
    connect(spbUpload, &QPushButton::clicked, this,
            [this] { QCoro::connect(spbUploadClick(), this, [] {}); });
    connect(spbDownload, &QPushButton::clicked, this,
            [this] { QCoro::connect(spbDownloadClick(), this, [] {}); });
    // The chord works wherever the focus is in the dialog.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    installEventFilter(this);

    // Both run before the dialog is shown, so visibility, texts and the SMDR code are already in
    // place when the showEvent adds another FormActivate.
    FormShow();
    FormActivate();
    // Centres the dialog over the parent's frame.
    if (parent) move(parent->geometry().center() - rect().center());
}

QList<QCheckBox*> TfrmUpload::groups() const {
    // The order sets the layout positions in the constructor: 100, 200 and 300 on the first group
    // row, then 400, 500 and 600.
    return {chkZ100, chkZ200, chkZ300, chkZ400, chkZ500, chkZ600};
}

bool TfrmUpload::facModel() const {
    const uint8_t code = m_session.state().ModelCode;
    // True for ModelCode 17, or for ModelCode 3 when byte 2 of the document is 'F'; code 3 with
    // any other byte gives false.
    return (m_session.document().byte(2) == 'F' && code == 3) || code == 17;
}

bool TfrmUpload::fac403Apart() const {
    // Only the code-3 'F' case: for ModelCode 17, All and Zone400 leave zone 403 checked even
    // though FormActivate has disabled it.
    return m_session.state().ModelCode == 3 && m_session.document().byte(2) == 'F';
}

void TfrmUpload::FormShow() {
    // FAC and SMDR are not in this list, so they keep their state; unchecking a box that was
    // checked also runs its rule through toggled.
    for (QCheckBox* b : {chkSPD, chkAll, chkZ100, chkZ200, chkZ300, chkZ400, chkZ500, chkZ600})
        b->setChecked(false);
    const ModelDefinition& definition = m_session.model().definition();
    chkZ100->setVisible(definition.zoneSetting(QStringLiteral("Zone100")));
    chkZ200->setVisible(definition.zoneSetting(QStringLiteral("Zone200")));
    for (auto it = m_details.cbegin(); it != m_details.cend(); ++it) {
        const QString key = zoneSettingKeyOf(it.key());
        // Visibility is all that changes; a hidden box keeps its checked state, and choices()
        // still reads it.
        if (!key.isEmpty()) it.value()->setVisible(definition.zoneSetting(key));
    }
    const bool smdr = definition.zoneSetting(QStringLiteral("SMDR"));
    chkSMDR->setVisible(smdr);
    mskSMDR->setVisible(smdr);
}

void TfrmUpload::FormActivate() {
    const auto& t = m_session.texts().UploadFormText;
    // Fixed indices into the text tables: 1 to 5 of UploadFormText, and Cancel takes entry 6 of
    // the hardware setting texts.
    setWindowTitle(t[1]);
    GB_Zone->setTitle(t[2]);
    GBDetail->setTitle(t[3]);
    spbUpload->setText(t[4]);
    spbDownload->setText(t[5]);
    spbCancel->setText(m_session.texts().HardWareSettingFormText[6]);
    const bool fac = facModel();
    chkFAC->setVisible(fac);
    // Disables 403 on FAC models but does not uncheck it; unchecking happens only in the All and
    // Zone400 rules.
    detail(403)->setEnabled(!fac);
    const int smdrAddr = m_session.model().SMDRAddr;
    // When the eight bytes do not fit inside the image, the field keeps its previous text.
    if (DataImage::inside(smdrAddr, kSmdrLength)) {
        QString text;
        for (int i = 0; i < kSmdrLength; ++i) {
            const uint8_t b = m_session.document().byte(smdrAddr + i);
            // A zero byte shows as a blank; any other byte shows as the character of that code, so
            // 0x31 0x00 gives "1 ".
            text += b == 0 ? QLatin1Char(' ') : QChar(b);
        }
        mskSMDR->setText(text);
    }
}

void TfrmUpload::showEvent(QShowEvent* event) {
    // Runs before the base handler, so the new texts are set before the window appears.
    FormActivate();
    QDialog::showEvent(event);
}

void TfrmUpload::changeEvent(QEvent* event) {
    // Only when the dialog becomes active and is enabled: while a transfer runs it is disabled, so
    // reactivating it then does not reload anything.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isEnabled()) FormActivate();
    QDialog::changeEvent(event);
}

bool TfrmUpload::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeats are skipped so that holding the chord acts once; returning true consumes
        // the release so no child sees it.
        if (!key->isAutoRepeat() && FormKeyUp(key->key(), key->modifiers())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmUpload::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (KeyChordOf(key, modifiers) != KeyChord::Zone309) return false;
    // Nothing in this class hides 309 again, and FormShow leaves it alone because its key is
    // empty.
    detail(309)->show();
    return true;
}

void TfrmUpload::setChecked(std::initializer_list<int> zones, bool checked) {
    // Every zone passed in must be one of the kDetailColumns zones, since detail() looks it up in
    // m_details.
    for (const int zone : zones) detail(zone)->setChecked(checked);
}

void TfrmUpload::endOfGroupRule() {
    // Unchecking chkSMDR runs chkSMDRClick(false) only when it was checked, because toggled fires
    // only on a change.
    chkSMDR->setChecked(false);
    mskSMDR->setEnabled(false);
}

void TfrmUpload::chkAllClick(bool checked) {
    // Checking each group runs that group's own rule first, which checks its zones; the groups are
    // then disabled so they cannot be changed one by one.
    for (QCheckBox* group : groups()) group->setChecked(checked);
    for (QCheckBox* group : groups()) group->setEnabled(!checked);
    for (QWidget* w : {static_cast<QWidget*>(GBDetail), static_cast<QWidget*>(chkSPD),
                       static_cast<QWidget*>(chkFAC), static_cast<QWidget*>(chkSMDR)})
        w->setEnabled(!checked);
    // Removes 403 again after chkZ400Click has checked it.
    if (checked && fac403Apart()) detail(403)->setChecked(false);
    endOfGroupRule();
}

void TfrmUpload::chkSPDClick(bool checked) {
    // Speed Dial checks nothing itself; it only locks out every other choice until it is
    // unchecked.
    for (QCheckBox* group : groups()) group->setEnabled(!checked);
    for (QWidget* w : {static_cast<QWidget*>(GBDetail), static_cast<QWidget*>(chkAll),
                       static_cast<QWidget*>(chkFAC), static_cast<QWidget*>(chkSMDR)})
        w->setEnabled(!checked);
    endOfGroupRule();
}

void TfrmUpload::chkFACClick(bool checked) {
    for (QCheckBox* group : groups()) group->setEnabled(!checked);
    for (QWidget* w : {static_cast<QWidget*>(GBDetail), static_cast<QWidget*>(chkAll),
                       static_cast<QWidget*>(chkSPD), static_cast<QWidget*>(chkSMDR)})
        w->setEnabled(!checked);
    endOfGroupRule();
}

void TfrmUpload::chkZ100Click(bool checked) {
    chkSMDR->setEnabled(!checked);
    // Zone100 leaves the detail group alone but always locks the SMDR field.
    mskSMDR->setEnabled(false);
}

void TfrmUpload::chkZ200Click(bool checked) {
    chkSMDR->setEnabled(!checked);
    // Only on checking: unchecking Zone200 leaves 502 checked or unchecked as it was.
    if (checked) {
        // Changed extension digits touch every port's settings: Zone502 has to travel with Zone200.
        const bool digitsChanged = m_session.state().ExtDigitsChanged;
        detail(502)->setChecked(digitsChanged);
        detail(502)->setEnabled(!digitsChanged);
    }
    mskSMDR->setEnabled(false);
}

void TfrmUpload::chkZ300Click(bool checked) {
    GBDetail->setEnabled(!checked);
    chkSMDR->setEnabled(!checked);
    setChecked({301, 302, 303, 305, 306, 307, 308}, checked);
    // 309 is checked only once the chord has shown it.
    if (!detail(309)->isHidden()) detail(309)->setChecked(checked);
    detail(310)->setChecked(checked);
    endOfGroupRule();
}

void TfrmUpload::chkZ400Click(bool checked) {
    GBDetail->setEnabled(!checked);
    chkSMDR->setEnabled(!checked);
    setChecked({400, 401, 402, 403}, checked);
    // Checks 400 to 403 first and then takes 403 out on code-3 'F' models, so the order of these
    // lines matters.
    if (checked && fac403Apart()) detail(403)->setChecked(false);
    setChecked({405, 406, 407, 408, 409, 410, 411}, checked);
    endOfGroupRule();
}

void TfrmUpload::chkZ500Click(bool checked) {
    GBDetail->setEnabled(!checked);
    chkSMDR->setEnabled(!checked);
    setChecked({500, 501, 502, 503, 504, 505, 506, 507, 508, 509}, checked);
    endOfGroupRule();
}

void TfrmUpload::chkZ600Click(bool checked) {
    chkSMDR->setEnabled(!checked);
    GBDetail->setEnabled(!checked);
    setChecked({600, 601, 602, 603, 604, 605, 606, 607, 608, 609}, checked);
    // The state of 610 stands for 610 to 613, because all four use the "ISDN" switch.
    if (!detail(610)->isHidden()) setChecked({610, 611, 612, 613}, checked);
    for (const int zone : {614, 615, 616, 618})
        if (!detail(zone)->isHidden()) detail(zone)->setChecked(checked);
    endOfGroupRule();
}

void TfrmUpload::chkSMDRClick(bool checked) {
    if (checked) {
        GBDetail->setEnabled(false);
        mskSMDR->setEnabled(true);
        mskSMDR->setFocus();
        // SMDR is upload-only, and spbDownloadClick has no SMDR branch.
        spbDownload->setEnabled(false);
        // Unchecking these runs their rules through toggled, but in practice they are already
        // unchecked, because any of them being checked disables chkSMDR.
        for (QCheckBox* b : {chkSPD, chkAll, chkFAC}) b->setChecked(false);
        for (QCheckBox* group : groups()) group->setChecked(false);
        for (QCheckBox* b : {chkSPD, chkAll, chkFAC}) b->setEnabled(false);
        for (QCheckBox* group : groups()) group->setEnabled(false);
        return;
    }
    GBDetail->setEnabled(true);
    mskSMDR->setEnabled(false);
    spbDownload->setEnabled(true);
    for (QCheckBox* b : {chkSPD, chkAll, chkFAC}) b->setEnabled(true);
    for (QCheckBox* group : groups()) group->setEnabled(true);
}

void TfrmUpload::mskSMDRKeyUp() {
    const int smdrAddr = m_session.model().SMDRAddr;
    if (!DataImage::inside(smdrAddr, kSmdrLength)) return;
    const QString text = mskSMDR->text();
    // Positions past the end of the text keep the filler; since the field holds eight characters,
    // a typed blank is stored as 0x20, not as the zero that FormActivate shows as a blank.
    QByteArray bytes(kSmdrLength, char(kSmdrFiller));
    for (int i = 0; i < kSmdrLength && i < text.size(); ++i) {
        // One byte a character; a character outside Latin-1 is not stored.
        const char16_t c = text.at(i).unicode();
        // A character above 0xFF cancels the whole write, so none of the eight bytes change.
        if (c > 0xFF) return;
        bytes[i] = char(c);
    }
    // The document marks the data modified when a byte changes.
    m_session.document().setBytes(smdrAddr, bytes);
}

TransferChoices TfrmUpload::choices() const {
    TransferChoices c;
    c.chkZ100 = chkZ100->isChecked();
    c.chkZ200 = chkZ200->isChecked();
    // Hidden and disabled boxes are read like any other, so a disabled but checked 403 is still
    // counted.
    const auto on = [this](int zone) { return detail(zone)->isChecked(); };
    c.chk301 = on(301), c.chk302 = on(302), c.chk303 = on(303), c.chk305 = on(305), c.chk306 = on(306);
    c.chk307 = on(307), c.chk308 = on(308), c.chk309 = on(309), c.chk310 = on(310);
    c.chk400 = on(400), c.chk401 = on(401), c.chk402 = on(402), c.chk403 = on(403), c.chk405 = on(405);
    c.chk406 = on(406), c.chk407 = on(407), c.chk408 = on(408), c.chk409 = on(409), c.chk410 = on(410);
    c.chk411 = on(411);
    c.chk500 = on(500), c.chk501 = on(501), c.chk502 = on(502), c.chk503 = on(503), c.chk504 = on(504);
    c.chk505 = on(505), c.chk506 = on(506), c.chk507 = on(507), c.chk508 = on(508), c.chk509 = on(509);
    c.chk600 = on(600), c.chk601 = on(601), c.chk602 = on(602), c.chk603 = on(603), c.chk604 = on(604);
    c.chk605 = on(605), c.chk606 = on(606), c.chk607 = on(607), c.chk608 = on(608), c.chk609 = on(609);
    c.chk610 = on(610), c.chk611 = on(611), c.chk612 = on(612), c.chk613 = on(613), c.chk614 = on(614);
    c.chk615 = on(615), c.chk616 = on(616), c.chk618 = on(618);
    return c;
}

QCoro::Task<std::optional<TransferList>> TfrmUpload::transferList(QString directionText) {
    const TransferListModel model{m_session.model().definition(), m_session.state().ModelCode,
                                  m_session.document().byte(2)};
    std::optional<TransferList> list = BuildTransferList(choices(), model, directionText);
    QString error;
    if (!list) {
        // BuildTransferList gives nullopt when the list would exceed TransferList::MaxEntries, and
        // message 51 receives that limit.
        error = m_session.texts().messageString(51).arg(TransferList::MaxEntries);
    } else if (list->count() == 0) {
        error = m_session.texts().UploadFormText[6];
        // An empty list is turned into nullopt as well, so the caller sees a single "nothing to
        // send" value for both errors, each of which has already been shown in a warning.
        list.reset();
    }
    if (!list)
        co_await DialogService::current().ask(this, Severity::Warning, windowTitle(), error, Buttons::Ok);
    co_return list;
}

QCoro::Task<bool> TfrmUpload::transfer(Choice choice, bool upload, TransferList list) {
    // No hook means failure; a nullopt outcome also counts as failure.
    if (!m_hooks.transfer) co_return false;
    const std::optional<TransferOutcome> outcome = co_await m_hooks.transfer(choice, upload, std::move(list));
    co_return outcome == TransferOutcome::Succeeded;
}

QCoro::Task<> TfrmUpload::spbUploadClick() {
    const QPointer<TfrmUpload> self(this);
    const auto& t = m_session.texts().UploadFormText;
    // The question names the whole-data choice: with All checked it is t[10] followed by the
    // Upload text and " ?"; for other choices it is just the button text.
    const QString question = (chkSPD->isChecked()   ? t[9]
                              : chkAll->isChecked() ? t[10]
                                                    : QString()) +
                             spbUpload->text() + QStringLiteral(" ?");
    const bool yes = co_await DialogService::current().askYesNo(this, question);
    // The dialog can be deleted while the question is open, so this is checked before touching any
    // member.
    if (!self) co_return;
    if (!yes) {
        // Answering No closes the dialog without sending anything.
        reject();
        co_return;
    }
    setEnabled(false);
    m_session.link().setModemBusy(true);
    // Cleared before sending, whatever the outcome.
    m_session.state().ExtDigitsChanged = false;
    // First match wins: SMDR, then All, Speed Dial, FAC, and finally the checked zones.
    if (chkSMDR->isChecked()) {
        // One frame, no answer awaited.
        m_session.link().SendFrame(BuildSmdrFrame(m_session.document().image(), m_session.model().SMDRAddr));
    } else if (chkAll->isChecked()) {
        co_await transfer(Choice::AllData, true);
    } else if (chkSPD->isChecked()) {
        co_await transfer(Choice::SpeedDial, true);
    } else if (chkFAC->isChecked()) {
        co_await transfer(Choice::ForceAccountCodes, true);
    } else if (std::optional<TransferList> list = co_await transferList(t[7]); list && self) {
        co_await transfer(Choice::Zones, true, std::move(*list));
    }
    if (!self) co_return;
    setEnabled(true);
    // The upload button closes the dialog, whatever became of the upload.
    reject();
}

QCoro::Task<> TfrmUpload::spbDownloadClick() {
    const QPointer<TfrmUpload> self(this);
    // No question is asked, and the dialog stays open afterwards.
    m_session.link().setModemBusy(true);
    setEnabled(false);
    const auto refreshPages = [this] {
        if (m_hooks.RefreshAllZoneViews) m_hooks.RefreshAllZoneViews();
    };
    if (chkAll->isChecked()) {
        if (co_await transfer(Choice::AllData, false) && self) {
            refreshPages();
            if (m_hooks.ShowSpeedDialTable) m_hooks.ShowSpeedDialTable();
            if (m_hooks.showFirstStation) m_hooks.showFirstStation();
            // The document is marked modified only on success, because the download has replaced
            // its data.
            m_session.document().setModified(true);
        }
    } else if (chkSPD->isChecked()) {
        if (co_await transfer(Choice::SpeedDial, false) && self) {
            if (m_hooks.ShowSpeedDialTable) m_hooks.ShowSpeedDialTable();
            m_session.document().setModified(true);
        }
    } else if (chkFAC->isChecked()) {
        if (co_await transfer(Choice::ForceAccountCodes, false) && self) {
            refreshPages();
            m_session.document().setModified(true);
        }
    } else if (std::optional<TransferList> list = co_await transferList(m_session.texts().UploadFormText[8]);
               list && self) {
        if (co_await transfer(Choice::Zones, false, std::move(*list)) && self) {
            refreshPages();
            if (m_hooks.showFirstStation) m_hooks.showFirstStation();
            m_session.document().setModified(true);
        }
    }
    // Re-enabled whatever the outcome, as long as the dialog still exists.
    if (self) setEnabled(true);
}

}  // namespace pabx
