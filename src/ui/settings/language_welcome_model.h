#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/settings/language_list.h"

namespace quelto {

// The decisions of the first-launch language chooser: the highlighted
// language, the search text, the rows shown, and the chooser's texts, which
// are those of the highlighted language (its own table, the system's current
// locale), so they switch as the highlight moves.
class LanguageWelcomeModel {
 public:
  // One row of the list.
  struct Row {
    LanguageList::Item item;
    bool selected = false;
    // The row is laid out right to left when its own language is written so.
    bool rightToLeft = false;
  };

  struct Texts {
    std::string title;
    std::string subtitle;
    std::string searchPlaceholder;
    std::string confirm;
  };

  // Highlights the chosen language, else the first supported one among the
  // system's preferred languages, else "en"; the search text is empty.
  LanguageWelcomeModel();

  const std::string& selection() const { return selection_; }
  // Highlights `code` (a row's code); the rows and texts follow.
  void select(std::string_view code) { selection_ = std::string(code); }

  const std::string& query() const { return query_; }
  void setQuery(std::string_view query) { query_ = std::string(query); }

  // The rows of `LanguageList::filtered(query)`; the highlight may be among
  // them or filtered out.
  std::vector<Row> rows() const;
  // The chooser's texts in the highlighted language.
  Texts texts() const;
  // The whole chooser is laid out right to left when the highlighted
  // language is written so.
  bool rightToLeft() const;

 private:
  std::string selection_;
  std::string query_;
};

}  // namespace quelto
