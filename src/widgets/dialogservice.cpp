/*
 * Carries out the message boxes, modal dialogs, file dialogs and desktop opens through a
 * replaceable service. current() returns the service install() last set, or else a built-in Qt
 * one. The convenience forms each call message() or ask() with an empty title, which becomes the
 * application's name. prepare() and answerOf() share the box setup and the reading of the closing
 * button between the blocking and awaited boxes. The awaited forms wait on the finished signal
 * instead of running exec().
 */
#include "dialogservice.h"

#include <QApplication>
#include <QCoroSignal>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace pabx {

namespace {
// A function-local static, so the pointer is null before any install() or current() call, whatever
// the order of static construction.
DialogService*& installed() {
    static DialogService* service = nullptr;
    return service;
}

// Every convenience method passes an empty title, so their boxes carry the application's display
// name.
QString titleOr(const QString& title) {
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}

// Fills a message box: title, text, icon and buttons.
void prepare(QMessageBox& box, Severity severity, const QString& title, const QString& text,
             Buttons buttons) {
    // Messages are plain text, whatever a language file puts in them.
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(titleOr(title));
    box.setText(text);
    switch (severity) {
        case Severity::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Severity::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Severity::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case Severity::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
}

// The answer of a closed box; a box closed without a button (Esc, the close box) is No or Cancel.
Answer answerOf(QMessageBox::StandardButton button, Buttons buttons) {
    switch (button) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            // For example, a YesNoCancel box closed with Esc gives Cancel, since only a pure YesNo
            // box lacks a Cancel answer.
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}
}  // namespace

bool DialogService::confirm(QWidget* parent, const QString& text) {
    // Esc or the close box on this Yes/No box count as No, so confirm returns false for them.
    return message(parent, Severity::Question, QString(), text, Buttons::YesNo) == Answer::Yes;
}

QCoro::Task<bool> DialogService::askYesNo(QWidget* parent, QString text) {
    // The text is taken by value because the coroutine frame outlives the caller's arguments past
    // the first suspension.
    co_return co_await ask(parent, Severity::Question, QString(), std::move(text), Buttons::YesNo) ==
        Answer::Yes;
}

void DialogService::inform(QWidget* parent, const QString& text) {
    message(parent, Severity::Information, QString(), text, Buttons::Ok);
}

void DialogService::warn(QWidget* parent, const QString& text) {
    message(parent, Severity::Warning, QString(), text, Buttons::Ok);
}

void DialogService::error(QWidget* parent, const QString& text) {
    message(parent, Severity::Error, QString(), text, Buttons::Ok);
}

DialogService& DialogService::current() {
    static QtDialogService real;
    // The real service is built on the first call and used whenever no service is installed.
    return installed() ? *installed() : real;
}

void DialogService::install(DialogService* service) {
    installed() = service;
}

Answer QtDialogService::message(QWidget* parent, Severity severity, const QString& title, const QString& text,
                                Buttons buttons) {
    QMessageBox box(parent);
    prepare(box, severity, title, text, buttons);
    // exec() returns the clicked standard button's value, so the cast gives back the enum that
    // answerOf reads.
    return answerOf(QMessageBox::StandardButton(box.exec()), buttons);
}

QCoro::Task<Answer> QtDialogService::ask(QWidget* parent, Severity severity, QString title, QString text,
                                         Buttons buttons) {
    // On the heap and deleted later: the caller resumes from the box's own signal.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    prepare(*box, severity, title, text, buttons);
    box->open();
    // Suspends until the box emits finished while the event loop keeps running.
    co_await qCoro(box.data(), &QMessageBox::finished);
    // A box closed without a standard button falls into answerOf's default branch.
    const Answer answer = answerOf(box->standardButton(box->clickedButton()), buttons);
    box->deleteLater();
    co_return answer;
}

int QtDialogService::exec(QDialog& dialog) {
    return dialog.exec();
}

QCoro::Task<int> QtDialogService::open(QDialog& dialog) {
    dialog.open();
    // A dialog that closed itself while it was being shown has nothing left to await.
    if (!dialog.isVisible()) co_return dialog.result();
    co_return co_await qCoro(&dialog, &QDialog::finished);
}

QCoro::Task<int> QtDialogService::show(QDialog& dialog) {
    // Set before show(), since a window's modality takes effect when it is shown.
    dialog.setWindowModality(Qt::NonModal);
    dialog.show();
    if (!dialog.isVisible()) co_return dialog.result();
    co_return co_await qCoro(&dialog, &QDialog::finished);
}

bool QtDialogService::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

QString QtDialogService::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                         const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtDialogService::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                         const QString& filter) {
    // The program asks its own overwrite question, with the file's password where it has one.
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

}  // namespace pabx
