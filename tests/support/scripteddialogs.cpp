#include "scripteddialogs.h"

#include <QDialog>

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
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (!m_answers.isEmpty()) return m_answers.takeFirst();
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

int ScriptedDialogs::exec(QDialog& dialog) {
    ++m_dialogs;
    if (!m_dialogHandler) return QDialog::Rejected;
    const int result = m_dialogHandler(dialog);
    dialog.setResult(result);
    return result;
}

QString ScriptedDialogs::nextFileName(bool save, const QString& folder, const QString& filter) {
    m_fileRequests.append({save, folder, filter});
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
