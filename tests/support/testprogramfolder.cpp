/*
 * Gives each test its own temporary program folder, optionally filled with a copy of the runtime
 * tree. For the object's life it points ProgramFolder and SavedProgPasswords at it, with the saved
 * passwords kept in a separate temporary folder. The constructor sets both locations and the
 * destructor clears them; tests add files with write() and locate them with path().
 */
#include "testprogramfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "core/programfolder.h"
#include "core/savedprogpasswords.h"

namespace pabx::test {

namespace {
void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (QFileInfo(source).isDir()) {
            QDir().mkpath(target);
        } else {
            // Copied files get owner read and write whatever the source's permissions were, so a
            // test can change or remove them.
            QFile::copy(source, target);
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::ReadOther);
        }
    }
}
}  // namespace

TestProgramFolder::TestProgramFolder(bool copyRuntime) {
    if (copyRuntime) copyTree(QStringLiteral(PABX_RUNTIME_SOURCE_DIR), m_dir.path());
    ProgramFolder::setCurrent(m_dir.path());
    // The remembered programming passwords of the test's own, never the user's.
    SavedProgPasswords::setLocation(m_settings.filePath(QStringLiteral("progpasswords.conf")));
}

TestProgramFolder::~TestProgramFolder() {
    // Runs before the members' temporary folders are removed, so neither global location is left
    // pointing at a deleted folder.
    ProgramFolder::setCurrent(QString());
    SavedProgPasswords::setLocation(QString());
}

QString TestProgramFolder::path(const QString& name) const {
    return ProgramFolder(m_dir.path()).path(name);
}

QString TestProgramFolder::write(const QString& name, const QByteArray& content) const {
    const QString target = m_dir.path() + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    // A failure to open is not reported; the path is returned either way.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
    return target;
}

}  // namespace pabx::test
