/*
 * Edits the start-up file Init\StartUp.ini: the default language, the default define (.ini) and
 * data (.qvr) files, and the login name and password, and shows the manual entry of the chosen
 * language. The constructor builds the widgets and connections, then FormCreate fills the lists
 * from the folders define and dbf and from the start-up file, recording what it showed in the
 * m_shown fields. The change handlers only refresh the summary labels in the right-hand group;
 * nothing is written until OK. OK compares each field with its recorded value, writes only the
 * differences, saves once and updates the login state. A key chord anywhere in the dialog toggles
 * a hidden button that opens the program password dialog through a hook.
 */
#include "frmparams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/folderlisting.h"
#include "core/helpers.h"
#include "core/inifile.h"
#include "core/login.h"
#include "core/programfolder.h"
#include "session/keychords.h"
#include "uitext/texttable.h"
#include "widgets/dialogservice.h"
#include "widgets/plaintext.h"

namespace pabx {

namespace {
// Section names of the start-up file.
const QString kLoginParam = QStringLiteral("LoginParam");
const QString kDefaultIni = QStringLiteral("DefaultIni");
// The summary never shows the login name or password, only this mask.
const QString kHidden = QStringLiteral("********");

// Login values are compared and stored without trailing blanks, since blanks are allowed inside
// the field. For example, "ABC  " and "ABC" count as the same name.
QString withoutTrailingBlanks(QString s) {
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

// Item keys are 1-based: entry n of a list is "Item" followed by ThreeDigitText(n).
QString itemKey(int n) {
    return QStringLiteral("Item") + ThreeDigitText(n);
}

// Login name and password: up to eight letters, digits or blanks (as the login dialog takes them),
// shown as "*".
QLineEdit* loginEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(8);
    edit->setEchoMode(QLineEdit::Password);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\p{L}\\p{N} ]{0,8}")), edit));
    return edit;
}

template <typename W>
W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}
}  // namespace

TfrmParams::TfrmParams(LoginState& login, const TextTable& texts, PasswordHasher hashPassword,
                       ProgPwdOpener openProgPwd, QWidget* owner)
    : QDialog(owner),
      m_login(login),
      m_texts(texts),
      m_hashPassword(std::move(hashPassword)),
      m_openProgPwd(std::move(openProgPwd)) {
    setObjectName(QStringLiteral("frmParams"));
    // Adds stay-on-top and a minimise button, and removes the context-help button from the usual
    // dialog flags.
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint) &
                   ~Qt::WindowContextHelpButtonHint);

    gbLanguage = named<QGroupBox>(this, "gbLanguage");
    lblLang = named<QLabel>(gbLanguage, "lblLang");
    cbDefaultLang = named<QComboBox>(gbLanguage, "cbDefaultLang");
    auto* languageLayout = new QHBoxLayout(gbLanguage);
    languageLayout->addWidget(lblLang);
    languageLayout->addWidget(cbDefaultLang, 1);

    gbIniFile = named<QGroupBox>(this, "gbIniFile");
    lblIniFile = named<QLabel>(gbIniFile, "lblIniFile");
    cbDefaultIni = named<QComboBox>(gbIniFile, "cbDefaultIni");
    lblIniQVR = named<QLabel>(gbIniFile, "lblIniQVR");
    cbDefaultQvr = named<QComboBox>(gbIniFile, "cbDefaultQvr");
    // Editable but with no inserting: a typed name that is not in the folder can become the
    // current text, yet is never added to the list.
    for (QComboBox* box : {cbDefaultIni, cbDefaultQvr}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    auto* fileLayout = new QGridLayout(gbIniFile);
    fileLayout->addWidget(lblIniFile, 0, 0);
    fileLayout->addWidget(cbDefaultIni, 0, 1);
    fileLayout->addWidget(lblIniQVR, 1, 0);
    fileLayout->addWidget(cbDefaultQvr, 1, 1);
    fileLayout->setColumnStretch(1, 1);

    gbLoginParams = named<QGroupBox>(this, "gbLoginParams");
    lblLoginName = named<QLabel>(gbLoginParams, "lblLoginName");
    lblLoginPWD = named<QLabel>(gbLoginParams, "lblLoginPWD");
    mskLoginName = loginEdit(gbLoginParams, QStringLiteral("mskLoginName"));
    mskPassword = loginEdit(gbLoginParams, QStringLiteral("mskPassword"));
    // Without it a stored password could never be removed, since an empty field keeps it.
    chkNoPassword = named<QCheckBox>(gbLoginParams, "chkNoPassword");
    chkNoPassword->setText(QStringLiteral("No password"));
    // Ticking No password empties and locks the password field. Unticking unlocks it, still empty.
    connect(chkNoPassword, &QCheckBox::toggled, mskPassword, [this](bool on) {
        mskPassword->setEnabled(!on);
        if (on) mskPassword->clear();
    });
    auto* loginLayout = new QGridLayout(gbLoginParams);
    loginLayout->addWidget(lblLoginName, 0, 0);
    loginLayout->addWidget(mskLoginName, 0, 1);
    loginLayout->addWidget(lblLoginPWD, 1, 0);
    loginLayout->addWidget(mskPassword, 1, 1);
    loginLayout->addWidget(chkNoPassword, 2, 1);

    gbHelp = named<QGroupBox>(this, "gbHelp");
    lblUserManual = named<QLabel>(gbHelp, "lblUserManual");
    mskManual = named<QLineEdit>(gbHelp, "mskManual");
    // The manual name comes from the start-up file for each language, so only the language choice
    // changes it.
    mskManual->setReadOnly(true);
    mskManual->setMaxLength(20);
    auto* helpLayout = new QHBoxLayout(gbHelp);
    helpLayout->addWidget(lblUserManual);
    helpLayout->addWidget(mskManual, 1);

    gbDetail = named<QGroupBox>(this, "gbDetail");
    auto* detailLayout = new QVBoxLayout(gbDetail);
    // The six summary labels are created in this order, which is also their top-to-bottom order in
    // the detail group.
    for (QLabel** label : {&lblDefaultLang, &lblDefaultIniFile, &lblDefaultQVR, &lblDefaultLoginName,
                           &lblDefaultLoginPWD, &lblManual}) {
        *label = new QLabel(gbDetail);
        detailLayout->addWidget(*label);
    }
    lblDefaultLang->setObjectName(QStringLiteral("lblDefaultLang"));
    lblDefaultIniFile->setObjectName(QStringLiteral("lblDefaultIniFile"));
    lblDefaultQVR->setObjectName(QStringLiteral("lblDefaultQVR"));
    lblDefaultLoginName->setObjectName(QStringLiteral("lblDefaultLoginName"));
    lblDefaultLoginPWD->setObjectName(QStringLiteral("lblDefaultLoginPWD"));
    lblManual->setObjectName(QStringLiteral("lblManual"));

    btnPWD = named<QPushButton>(this, "btnPWD");
    // The program password button starts hidden, and only the ProgPwd key chord shows it (see
    // FormKeyUp).
    btnPWD->setText(QStringLiteral("SetPWD"));
    btnPWD->setAutoDefault(false);
    btnPWD->hide();
    btnCancel = named<QPushButton>(this, "btnCancel");
    btnCancel->setAutoDefault(false);
    btnOK = named<QPushButton>(this, "btnOK");
    // OK is the default button, so Enter confirms. The other buttons have auto-default off, so
    // focus never moves the default to them.
    btnOK->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(gbLanguage);
    left->addWidget(gbIniFile);
    left->addWidget(gbLoginParams);
    left->addWidget(gbHelp);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(gbDetail, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnPWD);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(cbDefaultLang, &QComboBox::activated, this, &TfrmParams::cbDefaultLangClick);
    connect(cbDefaultIni, &QComboBox::activated, this, &TfrmParams::cbDefaultIniClick);
    connect(cbDefaultQvr, &QComboBox::activated, this, &TfrmParams::cbDefaultQvrClick);
    connect(mskLoginName, &QLineEdit::editingFinished, this, &TfrmParams::mskLoginNameExit);
    connect(mskPassword, &QLineEdit::editingFinished, this, &TfrmParams::mskPasswordExit);
    connect(mskManual, &QLineEdit::editingFinished, this, &TfrmParams::mskManualExit);
    connect(btnPWD, &QPushButton::clicked, this, &TfrmParams::btnPWDClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOK, &QPushButton::clicked, this, &TfrmParams::btnOKClick);

    // The chord works wherever the focus is, as the dialog sees its keys before its controls.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    ShowTextsPlain(*this);
    // FormCreate runs last because it needs every widget to exist. It fills their texts and values
    // from ParamsFormText and the start-up file.
    FormCreate();
}

QString TfrmParams::text(int key) const {
    // Keys index ParamsFormText directly. The keys used in this file run from 1 to 20.
    return m_texts.ParamsFormText.at(size_t(key));
}

QString TfrmParams::startUpPath() const {
    // Resolved against the current program folder on each call, so every read and the write on OK
    // use the same rule.
    return ProgramFolder::current().path(QStringLiteral("Init\\StartUp.ini"));
}

// position is the 0-based combo index and entries are 1-based, hence the +1; index -1 (no language
// chosen) asks for item 0. A missing entry reads as the default text, and field 2 of the
// comma-separated entry is taken as the manual.
QString TfrmParams::manualOf(int position) const {
    const IniFile startUp(startUpPath());
    const QString entry = startUp.readString(QStringLiteral("LoginLanguageItemFile"), itemKey(position + 1),
                                             QStringLiteral("Error"));
    return GetDelimitedField(2, entry, QStringLiteral(","));
}

void TfrmParams::FormCreate() {
    setWindowTitle(text(1));
    gbLanguage->setTitle(text(2));
    lblLang->setText(text(3));
    gbIniFile->setTitle(text(4));
    lblIniFile->setText(text(5));
    lblIniQVR->setText(text(6));
    gbLoginParams->setTitle(text(7));
    lblLoginName->setText(text(8));
    lblLoginPWD->setText(text(9));
    gbDetail->setTitle(text(10));
    btnCancel->setText(text(16));
    btnOK->setText(text(17));
    gbHelp->setTitle(text(18));
    lblUserManual->setText(text(19));

    const IniFile startUp(startUpPath());
    // The lists are cleared first, so running FormCreate again does not duplicate items.
    cbDefaultLang->clear();
    cbDefaultIni->clear();
    cbDefaultQvr->clear();
    const ProgramFolder& folder = ProgramFolder::current();
    for (const QString& name :
         ListFolderFiles(folder.path(QStringLiteral("define")), QStringLiteral("*.ini")))
        cbDefaultIni->addItem(name.toUpper());
    for (const QString& name : ListFolderFiles(folder.path(QStringLiteral("dbf")), QStringLiteral("*.qvr")))
        cbDefaultQvr->addItem(name.toUpper());
    // SelectItem gives the number of LoginLanguageItem entries. For example, 3 reads Item keys 1
    // to 3, and any missing entry appears as ERROR after upper-casing.
    const int languages = startUp.readCount(kLoginParam, QStringLiteral("SelectItem"), 0);
    QStringList languageNames;
    for (int i = 1; i <= languages; ++i) {
        languageNames << startUp
                             .readString(QStringLiteral("LoginLanguageItem"), itemKey(i),
                                         QStringLiteral("Error"))
                             .toUpper();
    }
    cbDefaultLang->addItems(languageNames);
    // DefaultItem is 1-based: 2 selects index 1, while 0 or a number past the list leaves no
    // selection (-1).
    const int defaultItem = startUp.readInteger(kLoginParam, QStringLiteral("DefaultItem"), 0);
    cbDefaultLang->setCurrentIndex(defaultItem >= 1 && defaultItem <= cbDefaultLang->count() ? defaultItem - 1
                                                                                             : -1);
    // On an editable combo, setCurrentText shows the stored name even when it is not in the list.
    // A missing key shows 0.
    cbDefaultIni->setCurrentText(
        startUp.readString(kDefaultIni, QStringLiteral("IniDefine"), QStringLiteral("0")).toUpper());
    cbDefaultQvr->setCurrentText(
        startUp.readString(kDefaultIni, QStringLiteral("IniData"), QStringLiteral("0")).toUpper());
    mskLoginName->setText(startUp.readString(kLoginParam, QStringLiteral("UID"), QString()));
    // The stored password is never shown. The field starts empty, and an empty field on OK keeps
    // the stored value.
    mskPassword->clear();
    chkNoPassword->setChecked(false);
    mskManual->setText(manualOf(cbDefaultLang->currentIndex()));

    lblDefaultLang->setText(text(11) + cbDefaultLang->currentText());
    lblDefaultIniFile->setText(text(12) + cbDefaultIni->currentText());
    lblDefaultQVR->setText(text(13) + cbDefaultQvr->currentText());
    lblDefaultLoginName->setText(text(14) + kHidden);
    lblDefaultLoginPWD->setText(text(15) + kHidden);
    lblManual->setText(text(20) + mskManual->text());

    // These values are the baseline for btnOKClick: each setting is written only if it differs
    // from what was shown here.
    m_shownLanguage = cbDefaultLang->currentIndex();
    m_shownIni = cbDefaultIni->currentText();
    m_shownQvr = cbDefaultQvr->currentText();
    m_shownLoginName = withoutTrailingBlanks(mskLoginName->text());
}

// Choosing a language reads the start-up file again for that language's manual and refreshes both
// its field and the summary.
void TfrmParams::cbDefaultLangClick() {
    lblDefaultLang->setText(text(11) + cbDefaultLang->currentText());
    mskManual->setText(manualOf(cbDefaultLang->currentIndex()));
    lblManual->setText(text(20) + mskManual->text());
}

void TfrmParams::cbDefaultIniClick() {
    lblDefaultIniFile->setText(text(12) + cbDefaultIni->currentText());
}

void TfrmParams::cbDefaultQvrClick() {
    lblDefaultQVR->setText(text(13) + cbDefaultQvr->currentText());
}

void TfrmParams::mskManualExit() {
    lblManual->setText(text(20) + mskManual->text());
}

// Only renews the masked summary, which never shows the typed characters.
void TfrmParams::mskLoginNameExit() {
    lblDefaultLoginName->setText(text(14) + kHidden);
}

void TfrmParams::mskPasswordExit() {
    lblDefaultLoginPWD->setText(text(15) + kHidden);
}

void TfrmParams::btnOKClick() {
    IniFile startUp(startUpPath());
    // If nothing changed, save is not called at all and the file is left untouched.
    bool changed = false;

    // File names are found without regard to case, so a name that differs only in case is no change.
    const QString ini = cbDefaultIni->currentText().toUpper();
    if (ini.compare(m_shownIni, Qt::CaseInsensitive) != 0) {
        startUp.writeString(kDefaultIni, QStringLiteral("IniDefine"), ini);
        changed = true;
    }
    const QString qvr = cbDefaultQvr->currentText().toUpper();
    if (qvr.compare(m_shownQvr, Qt::CaseInsensitive) != 0) {
        startUp.writeString(kDefaultIni, QStringLiteral("IniData"), qvr);
        changed = true;
    }
    // Stores the 1-based item, so choosing the first language writes 1. If there was no selection
    // and there still is none, nothing is written.
    if (cbDefaultLang->currentIndex() != m_shownLanguage) {
        startUp.writeInteger(kLoginParam, QStringLiteral("DefaultItem"), cbDefaultLang->currentIndex() + 1);
        changed = true;
    }
    // Compared after trimming, so adding trailing blanks to the name is no change.
    const QString uid = withoutTrailingBlanks(mskLoginName->text());
    if (uid != m_shownLoginName) {
        startUp.writeString(kLoginParam, QStringLiteral("UID"), uid);
        changed = true;
    }
    const QString typed = withoutTrailingBlanks(mskPassword->text());
    // There are three cases. No password writes an empty PWD even if it was already empty; a typed
    // password is stored as m_hashPassword's result; an empty field leaves PWD as it was.
    if (chkNoPassword->isChecked()) {
        startUp.writeString(kLoginParam, QStringLiteral("PWD"), QString());
        changed = true;
    } else if (!typed.isEmpty()) {
        startUp.writeString(kLoginParam, QStringLiteral("PWD"), m_hashPassword(typed));
        changed = true;
    }

    // If the save fails, the dialog stays open and the login state is left as it was.
    if (changed && !startUp.save()) {
        DialogService::current().error(
            this, QStringLiteral("The settings could not be written to %1: %2. Nothing was changed.")
                      .arg(startUp.path(), startUp.errorString()));
        return;
    }
    // The login state takes the trimmed name and the PWD now held by the start-up object: the new
    // hash, the empty value, or the unchanged stored one.
    m_login.UID = uid;
    m_login.PWD = startUp.readString(kLoginParam, QStringLiteral("PWD"), QString());
    accept();
}

void TfrmParams::btnPWDClick() {
    // Without a hook the button does nothing.
    if (m_openProgPwd) m_openProgPwd(this);
}

bool TfrmParams::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    // Each press of the chord flips the button between hidden and shown. Any other key is passed
    // on unhandled.
    if (KeyChordOf(key, modifiers) != KeyChord::ProgPwd) return false;
    btnPWD->setHidden(!btnPWD->isHidden());
    return true;
}

bool TfrmParams::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases are ignored, so holding the chord toggles the button only once. A
        // handled chord is consumed before the focused control sees it.
        if (!key->isAutoRepeat() && FormKeyUp(key->key(), key->modifiers())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmParams::keyReleaseEvent(QKeyEvent* event) {
    // Handles key releases that reach the dialog itself rather than a filtered child.
    if (!event->isAutoRepeat() && FormKeyUp(event->key(), event->modifiers())) return;
    QDialog::keyReleaseEvent(event);
}

}  // namespace pabx
