#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

class QDialog;
class QWidget;

namespace pabx {

enum class Severity { Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Every message box, modal dialog and shell "open" of the program goes through here, so that
// headless tests can answer them. The program installs the real one; tests install their own.
//
// A box or dialog shown while the link waits (a question in the middle of a transfer, the closing
// question) uses the awaitable forms, ask() and open(): they show it window-modal and suspend the
// caller until it is closed, without a nested event loop, so the link's waits go on meanwhile.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual Answer message(QWidget* parent, Severity severity, const QString& title, const QString& text,
                           Buttons buttons) = 0;
    // Shows the dialog modally; the dialog's result code.
    virtual int exec(QDialog& dialog) = 0;
    // Hands an address to the desktop; only called with addresses already checked as safe to open.
    virtual bool openUrl(const QUrl& url) = 0;
    // The file dialogs: the chosen path, or an empty text when cancelled. The filter is in Qt's form,
    // as "Data files (*.qvr)".
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;

    // The awaitable forms of message() and exec(). If the parent goes before the box or dialog is
    // closed, the caller is not resumed.
    virtual QCoro::Task<Answer> ask(QWidget* parent, Severity severity, QString title, QString text,
                                    Buttons buttons) = 0;
    virtual QCoro::Task<int> open(QDialog& dialog) = 0;
    // The dialog shown modeless, awaited until it is closed: for a dialog that starts line dialogues,
    // whose owner keeps the windows behind it from input itself, so that no modality stands between
    // the user and the progress box or the main window's close box while the line is busy.
    virtual QCoro::Task<int> show(QDialog& dialog) = 0;

    // A Yes/No question; true for Yes.
    bool confirm(QWidget* parent, const QString& text);
    // The same, awaited.
    QCoro::Task<bool> askYesNo(QWidget* parent, QString text);
    void inform(QWidget* parent, const QString& text);
    void warn(QWidget* parent, const QString& text);
    void error(QWidget* parent, const QString& text);

    static DialogService& current();
    // Installs a service for the rest of the run (tests); nullptr restores the real one.
    static void install(DialogService* service);
};

// The real service: Qt's message boxes, modal dialogs and QDesktopServices.
class QtDialogService final : public DialogService {
public:
    Answer message(QWidget* parent, Severity severity, const QString& title, const QString& text,
                   Buttons buttons) override;
    int exec(QDialog& dialog) override;
    QCoro::Task<Answer> ask(QWidget* parent, Severity severity, QString title, QString text,
                            Buttons buttons) override;
    QCoro::Task<int> open(QDialog& dialog) override;
    QCoro::Task<int> show(QDialog& dialog) override;
    bool openUrl(const QUrl& url) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
};

}  // namespace pabx
