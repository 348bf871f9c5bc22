#pragma once

#include <QStringList>

namespace pabx {

class IniFile;

// Every section the program reads from a language file: the text table, the login dialog and the
// main window's pages.
const QStringList& LanguageFileSections();

// What is wrong with a language file (missing, unreadable, damaged, or without some of its
// sections, which are named); empty when nothing is.
QString LanguageFileProblem(const IniFile& ini);

}  // namespace pabx
