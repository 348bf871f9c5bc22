/*
 * Checks a mail address, web address or manual with CheckedShellUrl, then either opens the
 * resulting URL through the current dialog service or shows a warning. The warning names the
 * refused value, and for mail and web addresses it also names the start-up file entry that
 * supplies them.
 */
#include "shellopener.h"

#include "dialogservice.h"

namespace pabx {

namespace {
// Each message quotes the refused value so the user can find it; a target matching none of the
// three cases gets an empty text.
QString refusal(ShellTarget target, const QString& value) {
    switch (target) {
        case ShellTarget::Mail:
            return QStringLiteral(
                       "\"%1\" is not a plain mail address, so no mail was started. "
                       "The address is set in Init\\StartUp.ini, [SystemParam] MailAddress.")
                .arg(value);
        case ShellTarget::Web:
            return QStringLiteral(
                       "\"%1\" is not an http or https web address, so it was not opened. "
                       "The address is set in Init\\StartUp.ini, [SystemParam] URLAddress.")
                .arg(value);
        case ShellTarget::Manual:
            return QStringLiteral(
                       "The user manual \"%1\" is not a document in the program's help folder, "
                       "so it was not opened.")
                .arg(value);
    }
    return {};
}
}  // namespace

bool OpenShellTarget(QWidget* parent, ShellTarget target, const QString& value, const QString& helpFolder) {
    const std::optional<QUrl> url = CheckedShellUrl(target, value, helpFolder);
    DialogService& dialogs = DialogService::current();
    if (!url) {
        dialogs.warn(parent, refusal(target, value));
        return false;
    }
    dialogs.openUrl(*url);
    return true;
}

}  // namespace pabx
