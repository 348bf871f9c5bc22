#include "inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
// Values are kept as the UTF-8 bytes of the file; no wide-character conversion is wanted.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <list>

#include "helpers.h"
#include "inilines.h"

namespace pabx {

struct IniFile::Data {
    // CSimpleIniA matches section and key names without regard to case.
    CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
    // The file as it was read or last written, and the changes not yet written: a write edits these
    // lines, so nothing else of the file changes.
    QByteArray text;
    QList<IniEdit> edits;
};

namespace {
// Why bytes read from an INI file cannot be its text, or nothing.
QString damage(const QByteArray& content) {
    if (content.contains('\0')) return QStringLiteral("it is not a text file");
    // Stateless: a character cut off at the end is an error, not one waiting for its next bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8(content);
    if (utf8.hasError()) return QStringLiteral("it is not UTF-8 text");
    return {};
}

// The text as the INI reader takes it. A line that opens a section name and does not close it is no
// section: the keys after it stay in the section before it, as the Windows rules and the writer
// (ApplyIniEdits) have it. The reader would skip the line but file the keys after it under a
// section named by it, so it is given such a line as a comment.
QByteArray readerText(const QByteArray& content) {
    QByteArray text = content;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto isLineEnd = [](char c) { return c == '\n' || c == '\r'; };
    qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end])) ++end;
        qsizetype first = start;
        while (first < end && isBlank(text[first])) ++first;
        if (first < end && text[first] == '[') {
            const qsizetype close = text.indexOf(']', first);
            if (close < 0 || close >= end) text[first] = ';';
        }
        start = end + 1;
    }
    return text;
}
}  // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)), m_data(std::make_unique<Data>()) {
    m_data->ini.SetQuotes(false);
    m_data->ini.SetSpaces(false);
    const QFileInfo info(m_path);
    if (m_path.isEmpty() || (!info.exists() && !info.isSymLink())) {
        m_problem = QStringLiteral("is missing");
        return;
    }
    // Only a regular file is opened: a pipe or a device would block the read, or never end it.
    if (!info.isFile()) {
        m_state = State::Unreadable;
        m_problem = QStringLiteral("cannot be read: it is not a regular file");
        return;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_state = State::Unreadable;
        m_problem = QStringLiteral("cannot be read: ") + file.errorString();
        return;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_state = State::Unreadable;
        m_problem = QStringLiteral("cannot be read: ") + file.errorString();
        return;
    }
    m_exists = true;
    m_data->text = content;
    if (const QString why = damage(content); !why.isEmpty()) {
        m_state = State::Damaged;
        m_problem = QStringLiteral("is damaged: ") + why;
        return;
    }
    const QByteArray text = readerText(content);
    if (m_data->ini.LoadData(text.constData(), static_cast<size_t>(text.size())) < 0) {
        m_state = State::Damaged;
        m_problem = QStringLiteral("is damaged: it cannot be read as an INI file");
        return;
    }
    m_state = State::Ok;
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    const char* value = m_data->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    return value ? QString::fromUtf8(value) : defaultValue;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const char* value = m_data->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    if (!value || !*value) return defaultValue;
    return StrToIntStrict(QString::fromUtf8(value)).value_or(defaultValue);
}

int IniFile::readCount(const QString& section, const QString& key, int defaultValue) const {
    return std::min(readInteger(section, key, defaultValue), MaxCount);
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::hasSection(const QString& section) const {
    return m_data->ini.GetSection(section.toUtf8().constData()) != nullptr;
}

bool IniFile::hasKey(const QString& section, const QString& key) const {
    return m_data->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr) != nullptr;
}

QStringList IniFile::sections() const {
    CSimpleIniA::TNamesDepend names;
    m_data->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto& entry : names) result << QString::fromUtf8(entry.pItem);
    return result;
}

QStringList IniFile::keys(const QString& section) const {
    CSimpleIniA::TNamesDepend names;
    m_data->ini.GetAllKeys(section.toUtf8().constData(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList result;
    for (const auto& entry : names) result << QString::fromUtf8(entry.pItem);
    return result;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    m_data->ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), value.toUtf8().constData());
    m_data->edits.append(IniEdit{section, key, value, false});
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    m_data->ini.Delete(section.toUtf8().constData(), key.toUtf8().constData(), true);
    m_data->edits.append(IniEdit{section, key, QString(), true});
}

bool IniFile::save() {
    // What could not be read is not written over: its lines would be lost.
    if (m_state == State::Unreadable) {
        m_error = QStringLiteral("The file %1").arg(m_problem);
        return false;
    }
    const QByteArray content = ApplyIniEdits(m_data->text, m_data->edits);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_data->text = content;
    m_data->edits.clear();
    m_exists = true;
    m_error.clear();
    return true;
}

}  // namespace pabx
