/*
 * Makes a path read-only or unreadable for a scope by changing its permission bits. When those
 * bits do not stop a root process, it also removes the two DAC override capabilities from the
 * thread's effective set. Each object then checks by really trying to write or read, and keeps the
 * outcome in m_enforced. Its destructor restores any capabilities it dropped, then resets the
 * permissions to owner read-write.
 */
#include "readonlyfolder.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace pabx::test {

namespace {
// Both capability numbers are below 32, so their bits lie in the first data word, the only one
// changed below.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Sets or clears the two permission overrides in the calling thread's effective set; they stay in the
// permitted set, so they can be taken back.
bool setOverrides(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    if (on)
        data[0].effective |= kOverrides & data[0].permitted;
    else
        data[0].effective &= ~kOverrides;
    return syscall(SYS_capset, &header, data) == 0;
}

bool writable(const QString& path, bool isFolder) {
    if (isFolder) {
        QTemporaryFile probe(path + QStringLiteral("/probe-XXXXXX"));
        return probe.open();
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);  // changes nothing
}
}  // namespace

ReadOnlyFolder::ReadOnlyFolder(QString path)
    : m_path(std::move(path)), m_isFolder(QFileInfo(m_path).isDir()) {
    const QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup;
    QFile::setPermissions(m_path, m_isFolder ? read | QFile::ExeOwner | QFile::ExeGroup : read);
    // Capabilities are dropped only when the permission bits failed to stop the write and the
    // process is root. m_droppedCapability records this so the destructor can take them back.
    if (writable(m_path, m_isFolder) && geteuid() == 0) m_droppedCapability = setOverrides(false);
    m_enforced = !writable(m_path, m_isFolder);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (m_droppedCapability) setOverrides(true);
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(m_path, m_isFolder ? readWrite | QFile::ExeOwner | QFile::ExeGroup : readWrite);
}

namespace {
bool readable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}
}  // namespace

UnreadableFile::UnreadableFile(QString path) : m_path(std::move(path)) {
    QFile::setPermissions(m_path, QFile::Permissions());
    if (readable(m_path) && geteuid() == 0) m_droppedCapability = setOverrides(false);
    m_enforced = !readable(m_path);
}

UnreadableFile::~UnreadableFile() {
    if (m_droppedCapability) setOverrides(true);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

}  // namespace pabx::test
