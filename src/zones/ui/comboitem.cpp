/*
 * Selects the stored value's combo item; absent or out-of-range values select nothing.
 */
#include "comboitem.h"

#include <QComboBox>

namespace pabx {

void ShowStoredItem(QComboBox* combo, std::optional<int> item) {
    combo->setCurrentIndex(item && *item >= 0 && *item < combo->count() ? *item : -1);
}

}  // namespace pabx
