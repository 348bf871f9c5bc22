#pragma once

#include <QString>
#include <QStringList>

namespace pabx {

class IniFile;

// The start-up file, Init\StartUp.ini: where it is, and what makes it unusable.
QString StartUpFilePath();

// The sections without which the start-up file gives no login or language.
const QStringList& StartUpFileSections();

// What is wrong with a file the program cannot do without ("is missing", "cannot be read: ...",
// "is damaged: ...", or "lacks the sections [A], [B]" for the sections given); empty when nothing is.
QString IniFileProblem(const IniFile& ini, const QStringList& requiredSections);

// The one message about such a file: what it is (a "start-up file", a "language file"), where it
// is, what is wrong with it and what follows for the program.
QString FileProblemMessage(const QString& what, const QString& path, const QString& problem,
                           const QString& consequence);

}  // namespace pabx
