#pragma once

#include <QString>
#include <QTemporaryDir>

namespace pabx::test {

// A program folder of the test's own: a copy of the shipped runtime files in a temporary folder,
// made the program's folder for the test's life. The remembered programming passwords of the test's
// own are kept beside it.
class TestProgramFolder final {
public:
    // copyRuntime false gives an empty folder.
    explicit TestProgramFolder(bool copyRuntime = true);
    ~TestProgramFolder();

    QString root() const { return m_dir.path(); }
    QString path(const QString& name) const;
    // Writes a file (creating its folders) and returns its path.
    QString write(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_settings;  // the user's own settings, kept apart from the program folder
};

}  // namespace pabx::test
