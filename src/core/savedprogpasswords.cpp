/*
 * Keeps ten remembered programming passwords in a native-format QSettings file under the group
 * "ZIR", as the values pwd1 to pwd10. The file lives at a fixed path below the user's generic
 * config folder unless setLocation has named another. Each writer first calls prepareFile, so the
 * file exists with owner-only permissions before a secret goes in, and applies those permissions
 * again after syncing. readAll never creates the folder or the file.
 */
#include "savedprogpasswords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace pabx {

namespace {
// An empty override means location() uses the default path.
QString& overridden() {
    static QString path;
    return path;
}

const QString kGroup = QStringLiteral("ZIR");

QString valueName(int n) {
    return QStringLiteral("pwd%1").arg(n);
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the folder (0700) and an empty file (0600) before anything secret is written into it; the
// settings writer keeps the permissions of the file it replaces.
bool prepareFile(const QString& path) {
    const QFileInfo info(path);
    // Folder permissions are set only on a folder created here; an existing folder is left as it
    // is.
    if (!info.dir().exists()) {
        if (!QDir().mkpath(info.path())) return false;
        QFile::setPermissions(info.path(), kOwnerOnly | QFileDevice::ExeOwner);
    }
    if (!info.exists()) {
        QFile file(path);
        // NewOnly makes the open fail if the file appeared after the check above, and then false
        // is returned.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
        file.close();
    }
    // The outcome of this last permission change decides whether the file counts as prepared.
    return QFile::setPermissions(path, kOwnerOnly);
}

bool readable(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isReadable();
}
}  // namespace

QString SavedProgPasswords::location() {
    if (!overridden().isEmpty()) return overridden();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pabx/progpasswords.conf");
}

void SavedProgPasswords::setLocation(const QString& file) {
    overridden() = file;
}

bool SavedProgPasswords::ensureExist() {
    const QString path = location();
    if (!prepareFile(path)) return false;
    QSettings settings(path, QSettings::NativeFormat);
    settings.beginGroup(kGroup);
    bool changed = false;
    for (int n = 1; n <= 10; ++n) {
        // Only keys that are absent are added; a key that is present, even with an empty value, is
        // left untouched.
        if (settings.value(valueName(n)).toString().isEmpty() && !settings.contains(valueName(n))) {
            settings.setValue(valueName(n), QString());
            changed = true;
        }
    }
    settings.endGroup();
    // The file is written only when a value was added.
    if (changed) settings.sync();
    // Applied again after the write, so the file ends up owner-only even when it was replaced.
    QFile::setPermissions(path, kOwnerOnly);
    // The status is read after sync, so a failed write is reported as false.
    return settings.status() == QSettings::NoError;
}

std::optional<SavedProgPasswords::Entries> SavedProgPasswords::readAll() {
    const QString path = location();
    // A missing or unreadable file gives nothing, and nothing is created.
    if (!readable(path)) return std::nullopt;
    QSettings settings(path, QSettings::NativeFormat);
    if (settings.status() != QSettings::NoError) return std::nullopt;
    Entries entries;
    settings.beginGroup(kGroup);
    // A value missing from the file is read as an empty text.
    for (int n = 1; n <= 10; ++n) entries[size_t(n - 1)] = settings.value(valueName(n)).toString();
    settings.endGroup();
    return entries;
}

bool SavedProgPasswords::writeAll(const Entries& entries) {
    const QString path = location();
    if (!prepareFile(path)) return false;
    QSettings settings(path, QSettings::NativeFormat);
    settings.beginGroup(kGroup);
    // Entry n is taken from index n - 1, and all ten are written every time.
    for (int n = 1; n <= 10; ++n) settings.setValue(valueName(n), entries[size_t(n - 1)]);
    settings.endGroup();
    settings.sync();
    QFile::setPermissions(path, kOwnerOnly);
    return settings.status() == QSettings::NoError;
}

}  // namespace pabx
