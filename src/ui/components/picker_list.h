#pragma once

class QComboBox;

namespace quelto {

// Makes `picker`'s list as wide as its widest item, symbol included, and
// lets a text that still does not fit lose its end rather than its middle:
// the list never shows «Дост…нута». Follows later changes of the items.
// AppTheme applies it to every picker of the application as it is polished.
void fitListToItems(QComboBox* picker);

}  // namespace quelto
