/*
 * Turns names given by the program or its INI files into paths under a root folder, matching each
 * existing part regardless of case and treating backslashes as separators. The root lives in a
 * function-local static that setCurrent writes. current() rebuilds one shared ProgramFolder from
 * that root on every call and falls back to the application folder when no root is set.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pabx {

namespace {
QString& currentRoot() {
    static QString root;
    return root;
}
}  // namespace

ProgramFolder::ProgramFolder(QString root) : m_root(std::move(root)) {}

// Every call overwrites the same static object, so a reference kept from an earlier call sees the
// root of the latest call.
const ProgramFolder& ProgramFolder::current() {
    static ProgramFolder folder{QString()};
    QString root = currentRoot();
    // With no root set and no application object, the root stays empty.
    if (root.isEmpty() && QCoreApplication::instance()) root = QCoreApplication::applicationDirPath();
    folder = ProgramFolder(root);
    return folder;
}

void ProgramFolder::setCurrent(const QString& root) {
    currentRoot() = root;
}

QString ProgramFolder::path(const QString& name) const {
    return resolve(m_root, name);
}

QString ProgramFolder::resolve(const QString& base, const QString& name) {
    QString normalized = name;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A name that starts with "/" after backslashes are converted is taken from the filesystem
    // root, not from base.
    QString result = normalized.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : base;
    const QStringList parts = normalized.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Once one part is not found, the parts after it are kept as given, since nothing can exist
    // below a missing folder.
    bool found = true;
    for (const QString& part : parts) {
        QString next = part;
        // "." and ".." are passed through unchanged; cleanPath at the end resolves them.
        if (found && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QDir dir(result);
            // An exact match is used as is; the folder is listed only when the exact name is
            // absent, and the first entry equal to the part regardless of case is taken.
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                next.clear();
                for (const QString& entry : entries) {
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        next = entry;
                        break;
                    }
                }
                if (next.isEmpty()) {
                    next = part;
                    found = false;
                }
            }
        }
        result = QDir(result).filePath(next);
    }
    return QDir::cleanPath(result);
}

// Refuses an empty name, either kind of slash, "." and "..", and any colon, so a drive letter
// cannot name another location either.
bool ProgramFolder::isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char(':'));
}

}  // namespace pabx
