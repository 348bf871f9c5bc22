/*
 * Checks a value before it is handed to the desktop. Each target has its own check that returns
 * the URL to open or nothing, and CheckedShellUrl only dispatches by target.
 */
#include "shellopen.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/programfolder.h"

namespace pabx {

namespace {
std::optional<QUrl> mailUrl(const QString& value) {
    static const QRegularExpression kMailTo(
        QStringLiteral(
            R"(^mailto:[A-Za-z0-9._+\-]+@[A-Za-z0-9](?:[A-Za-z0-9\-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9\-]*[A-Za-z0-9])?)+$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!kMailTo.match(value).hasMatch()) return std::nullopt;
    return QUrl(value, QUrl::StrictMode);
}

std::optional<QUrl> webUrl(const QString& value) {
    const QString trimmed = value.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    // The trimmed text is parsed strictly, and an address without a host, such as a bare path, is
    // refused before its scheme is looked at.
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
    return url;
}

std::optional<QUrl> manualUrl(const QString& name, const QString& helpFolder) {
    // A name with a folder part, or no help folder, is refused before the file system is touched;
    // only an existing regular file gives a URL.
    if (helpFolder.isEmpty() || !ProgramFolder::isPlainFileName(name)) return std::nullopt;
    const QFileInfo file(ProgramFolder::resolve(helpFolder, name));
    if (!file.isFile()) return std::nullopt;
    return QUrl::fromLocalFile(file.absoluteFilePath());
}
}  // namespace

std::optional<QUrl> CheckedShellUrl(ShellTarget target, const QString& value, const QString& helpFolder) {
    switch (target) {
        case ShellTarget::Mail:
            return mailUrl(value);
        case ShellTarget::Web:
            return webUrl(value);
        case ShellTarget::Manual:
            return manualUrl(value, helpFolder);
    }
    return std::nullopt;
}

}  // namespace pabx
