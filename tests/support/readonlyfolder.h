#pragma once

#include <QString>

namespace pabx::test {

// A folder (or a single file) made read-only for the life of this object, and really so: when the
// tests run as root, the thread gives up its right to override file permissions meanwhile, so writes
// fail as they would for any installer. Everything is restored on destruction.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether writes into the folder are refused now (false only where the platform allows no way).
    bool enforced() const { return m_enforced; }

private:
    QString m_path;
    bool m_droppedCapability = false;
    bool m_enforced = false;
    bool m_isFolder = true;
};

// A file that cannot be read for the life of this object, as for any installer without the right to
// it (when the tests run as root, the thread gives up its override meanwhile). Restored on destruction.
class UnreadableFile final {
public:
    explicit UnreadableFile(QString path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    bool enforced() const { return m_enforced; }

private:
    QString m_path;
    bool m_droppedCapability = false;
    bool m_enforced = false;
};

}  // namespace pabx::test
