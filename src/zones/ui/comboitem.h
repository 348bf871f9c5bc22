#pragma once

#include <optional>

class QComboBox;

namespace pabx {

// Shows the item a stored value names; a list without that item, or no value, shows nothing.
void ShowStoredItem(QComboBox* combo, std::optional<int> item);

}  // namespace pabx
