#pragma once

#include <QString>
#include <QStringList>

namespace pabx {

// The names (without folder) of the ordinary files of one folder whose names match a wildcard pattern
// such as "*.ini", without regard to case, in name order. Folders and hidden files are left out. A
// missing folder lists nothing, so a dialog that shows the list still opens whole.
QStringList ListFolderFiles(const QString& folder, const QString& pattern);

}  // namespace pabx
