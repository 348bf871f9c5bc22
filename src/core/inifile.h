#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace pabx {

// An INI file read and written by the Windows rules the program's files were made for: section and
// key names match without regard to case, values are taken raw (no list, quote or escape
// processing), a missing text reads as the caller's default, and an integer that is missing or not
// a number reads as the default ("0x" hexadecimal is accepted). A missing, unreadable or damaged file
// reads as empty, and says what is wrong with it. Writing changes only the lines of the keys written:
// every other line stays byte for byte, and the file is replaced atomically.
class IniFile final {
public:
    enum class State { Ok, Missing, Unreadable, Damaged };

    explicit IniFile(QString path);
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    const QString& path() const { return m_path; }
    bool exists() const { return m_exists; }
    State state() const { return m_state; }
    // What is wrong with the file, for a message that names it ("is missing", "cannot be read: ...",
    // "is damaged: ..."); empty when it was read.
    QString problem() const { return m_problem; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // An integer that counts entries the program builds (list items, grid rows): taken as MaxCount
    // above it, so that a broken file cannot make the program build millions of them.
    static constexpr int MaxCount = 9999;
    int readCount(const QString& section, const QString& key, int defaultValue) const;

    bool hasSection(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;
    // Section names and the key names of one section, in file order.
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void deleteKey(const QString& section, const QString& key);

    // Writes the file atomically; false (with errorString) when it could not be written, in which
    // case the file on disk is as it was.
    bool save();
    QString errorString() const { return m_error; }

private:
    struct Data;
    QString m_path;
    bool m_exists = false;
    State m_state = State::Missing;
    QString m_problem;
    QString m_error;
    std::unique_ptr<Data> m_data;
};

}  // namespace pabx
