#include "dialogservice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace pabx {

namespace {
DialogService*& installed() {
    static DialogService* service = nullptr;
    return service;
}

QString titleOr(const QString& title) {
    return title.isEmpty() ? QApplication::applicationDisplayName() : title;
}
}  // namespace

bool DialogService::confirm(QWidget* parent, const QString& text) {
    return message(parent, Severity::Question, QString(), text, Buttons::YesNo) == Answer::Yes;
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
    return installed() ? *installed() : real;
}

void DialogService::install(DialogService* service) {
    installed() = service;
}

Answer QtDialogService::message(QWidget* parent, Severity severity, const QString& title, const QString& text,
                                Buttons buttons) {
    QMessageBox box(parent);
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
    switch (box.exec()) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

int QtDialogService::exec(QDialog& dialog) {
    return dialog.exec();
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
