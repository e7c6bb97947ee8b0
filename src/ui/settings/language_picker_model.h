#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/settings/language_list.h"

namespace quelto {

// The decisions of the language picker: the search text, whether the
// follow-system row is offered and marked, and the language rows with the
// chosen one marked.
class LanguagePickerModel {
 public:
  // One language row.
  struct Row {
    LanguageList::Item item;
    bool selected = false;
  };

  // The choice as stored now (`chosenLanguage`: an unsupported stored code
  // counts as none); the search text is empty.
  LanguagePickerModel();
  // A given choice, none meaning the interface follows the system.
  explicit LanguagePickerModel(std::optional<std::string> chosen);

  const std::optional<std::string>& chosen() const { return chosen_; }

  const std::string& query() const { return query_; }
  void setQuery(std::string_view query) { query_ = std::string(query); }

  // "Как в системе" is offered only while nothing at all is typed: a search
  // of spaces, which lists every language, already hides it.
  bool showsFollowSystemRow() const { return query_.empty(); }
  // Marked exactly when no language is chosen.
  bool followSystemSelected() const { return !chosen_.has_value(); }

  // The rows of `LanguageList::filtered(query)`, the chosen language marked.
  std::vector<Row> rows() const;

 private:
  std::optional<std::string> chosen_;
  std::string query_;
};

}  // namespace quelto
