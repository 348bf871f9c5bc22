#pragma once

#include <QString>

namespace pabx {

// The program's folder and the files beside it (Init, define, dbf, help, icons, bmps, Bin). Names that
// the program or its INI files give are found without regard to case, and a backslash in them is a
// folder separator, so "Init\StartUp.ini" finds init/startup.ini.
class ProgramFolder final {
public:
    explicit ProgramFolder(QString root);

    // The folder of the running program, unless a test has pointed it elsewhere.
    static const ProgramFolder& current();
    static void setCurrent(const QString& root);

    const QString& root() const { return m_root; }

    // The path of name inside the folder: each existing part found without regard to case; parts
    // that do not exist are kept as given, so the result can be used to create them.
    QString path(const QString& name) const;

    // The same search from any base folder.
    static QString resolve(const QString& base, const QString& name);

    // A plain file name: no folder part, not "." or "..". Names taken from data or INI files must be
    // plain before they are looked up inside one of the program's folders.
    static bool isPlainFileName(const QString& name);

private:
    QString m_root;
};

}  // namespace pabx
