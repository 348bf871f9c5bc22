#include "inifile.h"

#include <QFile>
#include <QSaveFile>
// Values are kept as the UTF-8 bytes of the file; no wide-character conversion is wanted.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <list>

#include "helpers.h"

namespace pabx {

struct IniFile::Data {
    // CSimpleIniA matches section and key names without regard to case.
    CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
};

IniFile::IniFile(QString path) : m_path(std::move(path)), m_data(std::make_unique<Data>()) {
    m_data->ini.SetQuotes(false);
    m_data->ini.SetSpaces(false);
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        m_exists = true;
        const QByteArray content = file.readAll();
        m_data->ini.LoadData(content.constData(), static_cast<size_t>(content.size()));
    }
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
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    m_data->ini.Delete(section.toUtf8().constData(), key.toUtf8().constData(), true);
}

bool IniFile::save() {
    std::string content;
    if (m_data->ini.Save(content) < 0) {
        m_error = QStringLiteral("The settings could not be prepared for writing.");
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size()) ||
        !file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_exists = true;
    m_error.clear();
    return true;
}

}  // namespace pabx
