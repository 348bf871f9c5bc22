#include "frmmsg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>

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

namespace {

// How long a new box waits at most for the window system to put it on the screen. Where that never
// comes (a window system that keeps the box off screen) the work starts after this all the same.
constexpr int kShowWaitMs = 500;

// Waits until the window system has put the box's window on the screen, letting only the window
// system's own events run (no clicks, no keys, no serial data), then paints the box there at once.
void PaintOnScreen(QWidget* box) {
    QWindow* window = box->windowHandle();
    const QDeadlineTimer deadline(kShowWaitMs);
    constexpr auto kOnlyWindowSystem =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;
    while (window && !window->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(kOnlyWindowSystem);
        if (!window->isExposed()) QThread::msleep(2);
    }
    box->repaint();
}

}  // namespace

WaitBox::WaitBox(const QString& caption, const QString& message, QWidget* parent, int progress) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_box = new TfrmMsg(parent);
    m_box->setAttribute(Qt::WA_DeleteOnClose, false);
    m_box->setWindowTitle(caption);
    m_box->lblMsg->setText(message);
    // Pending window messages run once before the box shows.
    QCoreApplication::processEvents();
    if (progress >= 0) {
        m_box->proBar->setRange(0, 100);
        m_box->proBar->setValue(progress);
        m_box->proBar->show();
    }
    m_box->show();
    PaintOnScreen(m_box);
}

void WaitBox::setProgress(int progress) {
    m_box->proBar->setValue(progress);
    m_box->proBar->repaint();
}

WaitBox::~WaitBox() {
    delete m_box;
    QApplication::restoreOverrideCursor();
}

}  // namespace pabx
