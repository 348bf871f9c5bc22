/*
 * Runs the login dialog, which also picks the language. FormCreate reads the start-up file into
 * the login state, the language list and the default language's texts, and choosing a language
 * reloads the dialog texts from that language's file. A passing start-up login fills MainState
 * with the manual, mail address, language file and default data file. An unlock or parameters
 * login leaves these alone. Problems with the start-up file or a language file are told at most
 * once for each key, through MainState.FileProblemsTold. After a passing login, an unhashed stored
 * password is rewritten in hashed form.
 */
#include "frmlanguage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "core/helpers.h"
#include "core/inifile.h"
#include "core/login.h"
#include "core/mainstate.h"
#include "core/programfolder.h"
#include "core/savedprogpasswords.h"
#include "core/startupfile.h"
#include "uitext/languagesections.h"
#include "uitext/texttable.h"
#include "widgets/dialogservice.h"
#include "widgets/plaintext.h"

namespace pabx {

namespace {
const QString kLoginParam = QStringLiteral("LoginParam");
const QString kLanguageItem = QStringLiteral("LoginLanguageItem");
const QString kLanguageItemFile = QStringLiteral("LoginLanguageItemFile");
const QString kSystemParam = QStringLiteral("SystemParam");
const QString kLoginForm = QStringLiteral("LoginForm");
const QString kError = QStringLiteral("Error");

// Each use gets a fresh IniFile on the start-up path; no IniFile is kept between steps.
IniFile startUpFile() {
    return IniFile(StartUpFilePath());
}

QString itemKey(int n) {
    return QStringLiteral("Item") + ThreeDigitText(n);
}

const QString kTextsReadError = QStringLiteral("The texts it should give read \"Error\".");

// Eight letter-or-digit positions; a position left blank reads as a blank, so a leading blank can be
// typed and counts. Shown as "*".
QLineEdit* loginEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(8);
    edit->setEchoMode(QLineEdit::Password);
    // Letters and digits of any script, plus blanks, up to eight characters; any other character
    // is refused as it is typed.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\p{L}\\p{N} ]{0,8}")), edit));
    return edit;
}

QLabel* label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
}  // namespace

QString FileInProgramFolder(const QString& folder, const QString& name) {
    // An entry that is not a plain file name gives an empty path, which the callers treat as no
    // file.
    if (!ProgramFolder::isPlainFileName(name)) return QString();
    return ProgramFolder::current().path(folder + QLatin1Char('\\') + name);
}

TfrmLanguage::TfrmLanguage(MainState& state, LoginState& login, TextTable& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_state(state),
      m_login(login),
      m_texts(texts) {
    setObjectName(QStringLiteral("frmLanguage"));
    setModal(true);

    imgLogo = label(this, "imgLogo");
    imgLogo->setFixedSize(32, 32);
    imgLogo->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));

    // The heading: a navy text over the same text in green, one pixel down and to the right.
    auto* heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("pnlHeading"));
    heading->setMinimumHeight(28);
    lblDown = label(heading, "lblDown");
    lblUp = label(heading, "lblUp");
    for (QLabel* l : {lblDown, lblUp}) {
        QFont bold = l->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.3);
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
    }
    lblUp->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
    lblDown->setStyleSheet(QStringLiteral("color: green; background: transparent;"));

    lblLoginName = label(this, "lblLoginName");
    lblPWD = label(this, "lblPWD");
    lblLang = label(this, "lblLang");
    mskLoginName = loginEdit(this, "mskLoginName");
    mskLoginPWD = loginEdit(this, "mskLoginPWD");
    CBLang = new QComboBox(this);
    CBLang->setObjectName(QStringLiteral("CBLang"));
    lblLoginName->setBuddy(mskLoginName);
    lblPWD->setBuddy(mskLoginPWD);
    lblLang->setBuddy(CBLang);

    spbCancel = new QPushButton(this);
    spbCancel->setObjectName(QStringLiteral("spbCancel"));
    // Neither button becomes the default when it takes focus, so Enter in an edit triggers neither
    // of them.
    spbCancel->setAutoDefault(false);
    spbLogin = new QPushButton(this);
    spbLogin->setObjectName(QStringLiteral("spbLogin"));
    spbLogin->setAutoDefault(false);

    // activated fires only on a user's choice and not on the setCurrentIndex in FormCreate, so
    // starting up does not run CBLangClick.
    connect(CBLang, &QComboBox::activated, this, &TfrmLanguage::CBLangClick);
    connect(spbLogin, &QPushButton::clicked, this, &TfrmLanguage::spbLoginClick);
    connect(spbCancel, &QPushButton::clicked, this, &TfrmLanguage::spbCancelClick);

    auto* top = new QHBoxLayout;
    top->addWidget(imgLogo);
    top->addWidget(heading, 1);
    auto* fields = new QGridLayout;
    fields->addWidget(lblLoginName, 0, 0);
    fields->addWidget(mskLoginName, 0, 1);
    fields->addWidget(lblPWD, 1, 0);
    fields->addWidget(mskLoginPWD, 1, 1);
    fields->addWidget(lblLang, 2, 0);
    fields->addWidget(CBLang, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(spbCancel);
    buttons->addWidget(spbLogin);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(mskLoginName, mskLoginPWD);
    setTabOrder(mskLoginPWD, CBLang);
    setTabOrder(CBLang, spbCancel);
    setTabOrder(spbCancel, spbLogin);

    // The remembered programming passwords are made ready before anyone can need them.
    if (!SavedProgPasswords::ensureExist())
        DialogService::current().error(this, QStringLiteral("Create Error"));

    ShowTextsPlain(*this);
    FormCreate();
    mskLoginName->setFocus();
}

void TfrmLanguage::setHeading(const QString& text) {
    lblUp->setText(text);
    lblDown->setText(text);
    // The heading is made one pixel larger than the text in each direction, which leaves room for
    // the offset green copy. Both labels are placed by hand because the heading widget has no
    // layout.
    const QSize size = lblUp->sizeHint();
    QWidget* heading = lblUp->parentWidget();
    heading->setMinimumSize(size.width() + 2, size.height() + 2);
    // The width is the larger of the heading's and the text's, so the centred text stays centred
    // in a heading wider than it.
    lblUp->setGeometry(0, 0, std::max(heading->width(), size.width()), size.height());
    lblDown->setGeometry(1, 1, std::max(heading->width(), size.width()), size.height());
}

void TfrmLanguage::tellOnce(const QString& key, const QString& message) {
    // The key is either a file path or the start-up path joined by "|" to an item key, so each
    // problem is told at most once while this MainState lives.
    if (m_state.FileProblemsTold.contains(key)) return;
    m_state.FileProblemsTold << key;
    DialogService::current().error(this, message);
}

QString TfrmLanguage::languageFileOf(const IniFile& startUp, const QString& key) {
    const QString entry = startUp.readString(kLanguageItemFile, key, QString());
    // The language file name is the first comma-separated field of the entry; the manual is read
    // from the second field elsewhere.
    const QString name = GetDelimitedField(1, entry, QStringLiteral(","));
    QString path = FileInProgramFolder(QStringLiteral("Init"), name);
    // A bad entry is told only while the start-up file passed its check; a start-up file already
    // reported as faulty adds no message for each item.
    if (path.isEmpty() && m_startUpUsable) {
        const QString problem =
            name.isEmpty()
                ? QStringLiteral("names no language file under [%1] %2").arg(kLanguageItemFile, key)
                : QStringLiteral("names \"%1\" under [%2] %3, which is no file name of the folder Init")
                      .arg(name, kLanguageItemFile, key);
        tellOnce(
            startUp.path() + QLatin1Char('|') + key,
            FileProblemMessage(QStringLiteral("start-up file"), startUp.path(), problem, kTextsReadError));
    }
    return path;
}

void TfrmLanguage::applyDialogTexts(const QString& languageFile) {
    const IniFile language(languageFile);
    // An empty path means no language file was found, which languageFileOf has already told; only
    // a named file is checked here.
    if (!languageFile.isEmpty()) {
        const QString problem = LanguageFileProblem(language);
        if (!problem.isEmpty())
            tellOnce(languageFile, FileProblemMessage(QStringLiteral("language file"), languageFile, problem,
                                                      kTextsReadError));
    }
    // Each dialog text is read from the LoginForm section by its key, and "Error" stands in for a
    // missing key.
    auto text = [&](const char* key) { return language.readString(kLoginForm, QLatin1String(key), kError); };
    setWindowTitle(text("001"));
    setHeading(text("002"));
    lblLoginName->setText(text("003"));
    lblPWD->setText(text("004"));
    lblLang->setText(text("005"));
    spbCancel->setText(text("006"));
    spbLogin->setText(text("007"));
    // Item 008 becomes the failure message that spbLoginClick shows, and MessageString 030 of the
    // same file is copied into the text table.
    m_login.LoginFailText = text("008");
    m_texts.MessageStringText[30] =
        language.readString(QStringLiteral("MessageString"), QStringLiteral("030"), kError);
}

void TfrmLanguage::FormCreate() {
    const IniFile startUp = startUpFile();
    const QString problem = IniFileProblem(startUp, StartUpFileSections());
    m_startUpUsable = problem.isEmpty();
    if (!m_startUpUsable)
        tellOnce(
            startUp.path(),
            FileProblemMessage(QStringLiteral("start-up file"), startUp.path(), problem,
                               QStringLiteral("The languages, the login and the start-up data file come "
                                              "from it: what it lacks reads as empty, texts as \"Error\".")));
    // The stored user id and password are kept for CheckLogin; the password may be a hash or plain
    // text, which replaceLegacyPassword deals with.
    m_login.UID = startUp.readString(kLoginParam, QStringLiteral("UID"), QString());
    m_login.PWD = startUp.readString(kLoginParam, QStringLiteral("PWD"), QString());
    m_state.URLAddress = startUp.readString(kSystemParam, QStringLiteral("URLAddress"), QString());

    CBLang->clear();
    // The list takes as many LanguageItem entries as SelectItem says. A missing entry shows as
    // "Error", and a count of zero leaves the list empty.
    const int count = startUp.readCount(kLoginParam, QStringLiteral("SelectItem"), 0);
    QStringList languages;
    for (int i = 1; i <= count; ++i) languages << startUp.readString(kLanguageItem, itemKey(i), kError);
    CBLang->addItems(languages);

    const int defaultItem = startUp.readInteger(kLoginParam, QStringLiteral("DefaultItem"), 1);
    // The texts follow DefaultItem's file entry whether or not that number is inside the list. For
    // example, DefaultItem 3 with two items loads texts from the third item's entry, if it exists,
    // and selects nothing.
    applyDialogTexts(languageFileOf(startUp, itemKey(defaultItem)));
    // A default outside the list selects nothing.
    CBLang->setCurrentIndex(defaultItem >= 1 && defaultItem <= CBLang->count() ? defaultItem - 1 : -1);
}

void TfrmLanguage::CBLangClick() {
    const IniFile startUp = startUpFile();
    const QString key = itemKey(CBLang->currentIndex() + 1);
    const QString entry = startUp.readString(kLanguageItemFile, key, kError);
    // The manual is taken from the entry's second comma-separated field on every choice, so it
    // follows the chosen language.
    m_state.ManualFile = GetDelimitedField(2, entry, QStringLiteral(","));
    applyDialogTexts(languageFileOf(startUp, key));
}

void TfrmLanguage::spbCancelClick() {
    m_login.LoginCancelled = true;
    // QDialog::reject is called directly, because this class's reject is routed here; Esc and the
    // title bar's close also end as a cancelled login.
    QDialog::reject();
}

void TfrmLanguage::reject() {
    spbCancelClick();
}

void TfrmLanguage::spbLoginClick() {
    const IniFile startUp = startUpFile();
    // CheckLogin compares the typed name and password with those read from the start-up file. A
    // failure clears both fields and keeps the dialog open.
    if (!CheckLogin(mskLoginName->text(), mskLoginPWD->text(), m_login.UID, m_login.PWD)) {
        DialogService::current().warn(this, m_login.LoginFailText);
        mskLoginName->clear();
        mskLoginPWD->clear();
        mskLoginName->setFocus();
        Tag = Outcome::NotPassed;
        return;
    }
    Tag = Outcome::Passed;
    replaceLegacyPassword(LoginFieldText(mskLoginPWD->text()));
    // Once used for the rewrite, the typed password is cleared from the edit.
    mskLoginPWD->clear();

    // An unlock or parameters login only checks the user: its flag is cleared and MainState is
    // left alone. Only the start-up login takes the language, manual, mail address and data file.
    if (m_login.UnlockLogin) {
        m_login.UnlockLogin = false;
    } else if (m_login.ParamsLogin) {
        m_login.ParamsLogin = false;
    } else {
        const QString key = itemKey(CBLang->currentIndex() + 1);
        const QString entry = startUp.readString(kLanguageItemFile, key, kError);
        m_state.ManualFile = GetDelimitedField(2, entry, QStringLiteral(","));
        m_state.MailAddress = startUp.readString(kSystemParam, QStringLiteral("MailAddress"), kError);
        // A key the start-up file lacks is no file name: the language and the data file stay unnamed.
        m_state.LanguageFile = languageFileOf(startUp, key);
        // The language is applied through the hook held in m_applyLanguage, and only when one has
        // been set.
        if (m_applyLanguage) m_applyLanguage(m_state.LanguageFile);
        // The default data file is IniData under DefaultIni, looked up in the dbf folder; a
        // missing name or one that is not plain leaves the path empty.
        m_state.DataFilePath = FileInProgramFolder(
            QStringLiteral("dbf"),
            startUp.readString(QStringLiteral("DefaultIni"), QStringLiteral("IniData"), QString()));
    }
    accept();
}

void TfrmLanguage::replaceLegacyPassword(const QString& typedPassword) {
    // A start-up file from before passwords were hashed: the password that just logged in is
    // stored in its hashed form, every other key kept as it is.
    if (m_login.PWD.isEmpty() || IsLoginPasswordHash(m_login.PWD)) return;
    IniFile startUp = startUpFile();
    const QString hashed = HashLoginPassword(typedPassword);
    startUp.writeString(kLoginParam, QStringLiteral("PWD"), hashed);
    // The hash replaces the stored password in memory only after the file was saved. Otherwise the
    // plain password stays in force, and the rewrite is tried again at the next passing login.
    if (startUp.save()) {
        m_login.PWD = hashed;
    } else {
        DialogService::current().warn(
            this, QStringLiteral("The login password could not be stored in its protected form in %1: %2")
                      .arg(startUp.path(), startUp.errorString()));
    }
}

}  // namespace pabx
