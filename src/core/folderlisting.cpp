#include "folderlisting.h"

#include <QDir>
#include <algorithm>

namespace pabx {

QStringList ListFolderFiles(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return {};
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Unsorted);
    QStringList names = dir.entryList();
    // Name order without regard to case, as the installers' folders were listed where the data files
    // came from.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

}  // namespace pabx
