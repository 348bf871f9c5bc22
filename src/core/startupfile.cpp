#include "startupfile.h"

#include <QDir>

#include "inifile.h"
#include "programfolder.h"

namespace pabx {

namespace {
// A list of missing sections names this many and counts the rest.
constexpr int kSectionsNamed = 20;
}  // namespace

QString StartUpFilePath() {
    return ProgramFolder::current().path(QStringLiteral("Init\\StartUp.ini"));
}

const QStringList& StartUpFileSections() {
    // [DefaultIni] is not among them: without it the start-up says that no data file is named.
    static const QStringList sections{QStringLiteral("LoginParam"), QStringLiteral("LoginLanguageItem"),
                                      QStringLiteral("LoginLanguageItemFile")};
    return sections;
}

QString IniFileProblem(const IniFile& ini, const QStringList& requiredSections) {
    if (ini.state() != IniFile::State::Ok) return ini.problem();
    QStringList missing;
    for (const QString& section : requiredSections)
        if (!ini.hasSection(section)) missing << QLatin1Char('[') + section + QLatin1Char(']');
    if (missing.isEmpty()) return {};
    const qsizetype more = missing.size() - kSectionsNamed;
    if (more > 0) {
        missing = missing.mid(0, kSectionsNamed);
        missing << QStringLiteral("%1 more").arg(more);
    }
    return QStringLiteral("lacks the section%1 %2")
        .arg(missing.size() > 1 ? QStringLiteral("s") : QString(), missing.join(QStringLiteral(", ")));
}

QString FileProblemMessage(const QString& what, const QString& path, const QString& problem,
                           const QString& consequence) {
    return QStringLiteral("The %1 %2 %3.\n\n%4")
        .arg(what, QDir::toNativeSeparators(path), problem, consequence);
}

}  // namespace pabx
