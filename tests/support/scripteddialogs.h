#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

#include "widgets/dialogservice.h"

namespace pabx::test {

// A dialog service for tests: it records every message box and answers it from a queue, runs modal
// dialogs through a handler of the test's, and records the addresses it was asked to open.
// Installed for its own life. The awaitable forms answer the same way, at once.
class ScriptedDialogs final : public DialogService {
public:
    struct Shown {
        Severity severity;
        QString text;
        Buttons buttons;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers given to the next questions, in order; when none is left a question is answered with
    // No (or Cancel) and information boxes with Ok.
    void answer(Answer a) { m_answers.append(a); }
    // Awaited questions are held open until answerHeld(): the test can act while the box is up.
    void holdQuestions(bool hold) { m_hold = hold; }
    bool questionHeld() const { return m_held != nullptr; }
    void answerHeld(Answer a);

    // Handles the next modal dialogs; the result code it returns is the dialog's result. Without a
    // handler a modal dialog is rejected. A handler that returns ShowForReal lets the dialog run as
    // the program would show it, until it closes (by itself or by what the handler arranged).
    void onDialog(std::function<int(QDialog&)> handler) { m_dialogHandler = std::move(handler); }
    static constexpr int ShowForReal = -1000;

    // Paths chosen in the next file dialogs, in order; an empty path (or none left) cancels.
    void answerFileName(const QString& path) { m_fileNames.append(path); }
    // The folders and filters the file dialogs were opened with.
    struct FileRequest {
        bool save;
        QString folder;
        QString filter;
    };
    const QList<FileRequest>& fileRequests() const { return m_fileRequests; }

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    const QList<QUrl>& opened() const { return m_opened; }
    int dialogsShown() const { return m_dialogs; }
    void clear() {
        m_shown.clear();
        m_opened.clear();
        m_dialogs = 0;
    }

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

private:
    QCoro::Task<int> present(QDialog& dialog, bool modal);
    QString nextFileName(bool save, const QString& folder, const QString& filter);

    QList<QString> m_fileNames;
    QList<FileRequest> m_fileRequests;
    QList<Answer> m_answers;
    QList<Shown> m_shown;
    QList<QUrl> m_opened;
    std::function<int(QDialog&)> m_dialogHandler;
    int m_dialogs = 0;
    bool m_hold = false;
    struct HeldQuestion;
    HeldQuestion* m_held = nullptr;
};

}  // namespace pabx::test
