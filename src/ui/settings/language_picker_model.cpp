/*
 * Joins the filtered catalog with the current choice, computing the picker's rows afresh on each
 * call.
 */
#include "ui/settings/language_picker_model.h"

#include "domain/interface_language.h"

namespace quelto {

LanguagePickerModel::LanguagePickerModel() : LanguagePickerModel(chosenLanguage()) {}

LanguagePickerModel::LanguagePickerModel(std::optional<std::string> chosen) : chosen_(std::move(chosen)) {}

std::vector<LanguagePickerModel::Row> LanguagePickerModel::rows() const {
  std::vector<Row> rows;
  for (LanguageList::Item& item : LanguageList::filtered(query_)) {
    const bool selected = chosen_ && *chosen_ == item.code;
    // The item is a copy owned by this loop, so it can be moved; selected is worked out first
    // because it reads the code.
    rows.push_back({std::move(item), selected});
  }
  return rows;
}

}  // namespace quelto
