#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace pabx {

// What the tool bar and the about box may hand to the desktop: a support mail address, the web
// address of the start-up file, or a user manual from the "help" folder.
enum class ShellTarget { Mail, Web, Manual };

// The address to open for a value, or nothing when the value must not reach the desktop:
// - Mail: "mailto:" followed by one plain address (letters, digits and ". _ + -" before the "@", a
//   dotted host name after it; no query part that could add headers or attachments);
// - Web: an http or https address with a host;
// - Manual: a plain document name (no folder part) of a file inside helpFolder, found without regard
//   to case.
// The start-up file can be edited by anyone who installs the program, so nothing else (another scheme,
// a path, a program) is opened.
std::optional<QUrl> CheckedShellUrl(ShellTarget target, const QString& value, const QString& helpFolder = {});

}  // namespace pabx
