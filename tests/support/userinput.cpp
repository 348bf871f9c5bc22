#include "userinput.h"

#include <qpa/qwindowsysteminterface.h>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace pabx::test {

namespace {
QWindow* windowOf(QWidget* widget) {
    QWidget* top = widget->window();
    return top ? top->windowHandle() : nullptr;
}
}  // namespace

void ClickThroughWindow(QWidget* widget) {
    QWindow* window = windowOf(widget);
    if (!window) return;
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

void KeyThroughWindow(QWidget* widget, Qt::Key key) {
    if (QWindow* window = windowOf(widget)) QTest::keyClick(window, key);
}

void CloseRequest(QWidget* widget) {
    // Not QWindow::close(): that one is the program's own close and passes a modal dialog by.
    if (QWindow* window = windowOf(widget))
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
}

}  // namespace pabx::test
