#include "frmmsg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace pabx {

TfrmMsg::TfrmMsg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("frmMsg"));
    setModal(false);
    setFixedSize(324, 80);
    lblMsg = new QLabel(QStringLiteral("Please Wait a moment....."), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setGeometry(0, 32, 321, 16);
    proBar = new QProgressBar(this);
    proBar->setObjectName(QStringLiteral("proBar"));
    proBar->setGeometry(21, 53, 289, 21);
    proBar->setRange(0, 100);
    proBar->setTextVisible(false);
    proBar->hide();
}

void TfrmMsg::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TfrmMsg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

WaitBox::WaitBox(const QString& caption, const QString& message, QWidget* parent) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_box = new TfrmMsg(parent);
    m_box->setAttribute(Qt::WA_DeleteOnClose, false);
    m_box->setWindowTitle(caption);
    m_box->lblMsg->setText(message);
    // Pending window messages run once, so that the box paints before the work starts.
    QCoreApplication::processEvents();
    m_box->show();
}

WaitBox::~WaitBox() {
    delete m_box;
    QApplication::restoreOverrideCursor();
}

}  // namespace pabx
