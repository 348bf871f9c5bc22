/*
 * Implements the test dialog service. Message boxes, modal dialogs and file pickers are answered
 * from queues or from a handler the test sets, and each request is recorded for later checks. The
 * awaitable ask, open and show follow the same rules, with two exceptions. When holding is on, ask
 * suspends its coroutine in a HeldQuestion until answerHeld resumes it. When the handler returns
 * ShowForReal, present shows the dialog and awaits its finished signal.
 */
#include "scripteddialogs.h"

#include <QCoroSignal>
#include <QDialog>
#include <coroutine>

namespace pabx::test {

ScriptedDialogs::ScriptedDialogs() {
    DialogService::install(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    DialogService::install(nullptr);
}

QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Shown& s : m_shown) result << s.text;
    return result;
}

Answer ScriptedDialogs::message(QWidget*, Severity severity, const QString&, const QString& text,
                                Buttons buttons) {
    m_shown.append({severity, text, buttons});
    // Information boxes never take a queued answer, so the queue serves questions only.
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (!m_answers.isEmpty()) return m_answers.takeFirst();
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

int ScriptedDialogs::exec(QDialog& dialog) {
    ++m_dialogs;
    // A dialog is counted before the handler check, so dialogsShown also includes dialogs rejected
    // for lack of a handler.
    if (!m_dialogHandler) return QDialog::Rejected;
    const int result = m_dialogHandler(dialog);
    if (result == ShowForReal) return dialog.exec();
    // setResult makes dialog.result() match the scripted code, as if the dialog had closed with
    // it.
    dialog.setResult(result);
    return result;
}

// A question kept open until the test answers it.
struct ScriptedDialogs::HeldQuestion {
    ScriptedDialogs& dialogs;
    Answer answer = Answer::No;
    std::coroutine_handle<> handle;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        handle = h;
        dialogs.m_held = this;
    }
    Answer await_resume() const noexcept { return answer; }
};

void ScriptedDialogs::answerHeld(Answer a) {
    // m_held is cleared before resuming, because the resumed coroutine may go on to ask and hold
    // another question.
    HeldQuestion* held = std::exchange(m_held, nullptr);
    if (!held) return;
    held->answer = a;
    held->handle.resume();
}

QCoro::Task<Answer> ScriptedDialogs::ask(QWidget* parent, Severity severity, QString title, QString text,
                                         Buttons buttons) {
    if (m_hold && buttons != Buttons::Ok) {
        m_shown.append({severity, text, buttons});
        // The question is recorded here because message() is not called on this path.
        co_return co_await HeldQuestion{*this, Answer::No, {}};
    }
    co_return message(parent, severity, title, text, buttons);
}

QCoro::Task<int> ScriptedDialogs::open(QDialog& dialog) {
    return present(dialog, true);
}

QCoro::Task<int> ScriptedDialogs::show(QDialog& dialog) {
    return present(dialog, false);
}

QCoro::Task<int> ScriptedDialogs::present(QDialog& dialog, bool modal) {
    ++m_dialogs;
    if (!m_dialogHandler) co_return QDialog::Rejected;
    const int result = m_dialogHandler(dialog);
    if (result != ShowForReal) {
        dialog.setResult(result);
        co_return result;
    }
    if (modal) {
        dialog.open();
    } else {
        dialog.setWindowModality(Qt::NonModal);
        dialog.show();
    }
    // A dialog that is no longer visible once open() or show() returns is not awaited; its current
    // result is returned instead.
    if (!dialog.isVisible()) co_return dialog.result();
    co_return co_await qCoro(&dialog, &QDialog::finished);
}

QString ScriptedDialogs::nextFileName(bool save, const QString& folder, const QString& filter) {
    m_fileRequests.append({save, folder, filter});
    // Every request is recorded, even when no path is queued and the empty string cancels it.
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QString ScriptedDialogs::getOpenFileName(QWidget*, const QString&, const QString& folder,
                                         const QString& filter) {
    return nextFileName(false, folder, filter);
}

QString ScriptedDialogs::getSaveFileName(QWidget*, const QString&, const QString& folder,
                                         const QString& filter) {
    return nextFileName(true, folder, filter);
}

bool ScriptedDialogs::openUrl(const QUrl& url) {
    m_opened.append(url);
    return true;
}

}  // namespace pabx::test
