/*
 * Builds the about box once with empty labels. FormActivate fills its texts from the text table,
 * the stored version and the stored address; it runs at the end of construction and again on each
 * activation. The address label works as a link through an event filter: a left-button release on
 * it hands the address on as a web target. The single button only accepts the dialog.
 */
#include "aboutbox.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "uitext/texttable.h"
#include "widgets/plaintext.h"
#include "widgets/shellopener.h"

namespace pabx {

TAboutBox::TAboutBox(const TextTable& texts, QString versionText, QString urlAddress, QWidget* owner)
    : QDialog(owner),
      m_texts(texts),
      m_versionText(std::move(versionText)),
      m_urlAddress(std::move(urlAddress)) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);

    auto* programIcon = new QLabel(panel);
    programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    programIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    programIcon->setAlignment(Qt::AlignTop);

    ProductName = new QLabel(panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont bold = ProductName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    ProductName->setFont(bold);
    Version = new QLabel(panel);
    Version->setObjectName(QStringLiteral("Version"));
    lblCopyright = new QLabel(panel);
    lblCopyright->setObjectName(QStringLiteral("Copyright"));
    lblComments = new QLabel(panel);
    lblComments->setObjectName(QStringLiteral("Comments"));
    lblComments->setWordWrap(true);
    // Reserves the height of two lines, so a short comment cannot shrink the fixed-size box below
    // that.
    lblComments->setMinimumHeight(2 * lblComments->fontMetrics().lineSpacing());
    lblURL = new QLabel(panel);
    lblURL->setObjectName(QStringLiteral("lblURL"));
    lblURL->setAlignment(Qt::AlignCenter);
    lblURL->setCursor(Qt::PointingHandCursor);
    lblURL->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    // A QLabel has no clicked signal, so eventFilter turns a left-button release on this label
    // into lblURLClick.
    lblURL->installEventFilter(this);

    auto* lines = new QVBoxLayout;
    lines->addWidget(ProductName);
    lines->addWidget(Version);
    lines->addWidget(lblCopyright);
    lines->addWidget(lblComments);
    auto* top = new QHBoxLayout;
    top->addWidget(programIcon);
    top->addLayout(lines, 1);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(top);
    panelLayout->addWidget(lblURL);

    spbTransfer = new QPushButton(this);
    spbTransfer->setObjectName(QStringLiteral("spbTransfer"));
    spbTransfer->setDefault(true);
    connect(spbTransfer, &QPushButton::clicked, this, &TAboutBox::spbTransferClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(spbTransfer);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized by the user; longer texts after a
    // language change make it grow.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowTextsPlain(*this);
    // Filled once here, so the box has its texts before it is first shown and not only after its
    // first activation.
    FormActivate();
}

void TAboutBox::FormActivate() {
    setWindowTitle(m_texts.AboutFormText[1]);
    ProductName->setText(m_texts.AboutFormText[2]);
    Version->setText(m_texts.AboutFormText[3] + QLatin1Char(' ') + m_versionText);
    lblCopyright->setText(m_texts.AboutFormText[4]);
    lblComments->setText(m_texts.AboutFormText[5]);
    spbTransfer->setText(m_texts.HardWareSettingFormText[7]);
    lblURL->setText(m_urlAddress);
}

void TAboutBox::lblURLClick() {
    // The address is handed to OpenShellTarget as a web target rather than opened directly.
    OpenShellTarget(this, ShellTarget::Web, m_urlAddress);
}

void TAboutBox::spbTransferClick() {
    accept();
}

void TAboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Refills the texts when the box becomes the active window, so a text table changed since the
    // box was made shows up. Losing activation also arrives as ActivationChange; the
    // isActiveWindow test skips it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblURL && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblURLClick();
        // Returning true consumes the release, so the label does nothing more with it; every other
        // event goes on to the base filter.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace pabx
