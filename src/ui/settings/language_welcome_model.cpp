/*
 * Answers what the chooser shows from two strings, the highlighted code and the search text,
 * working out the rows, texts and direction anew at each call.
 */
#include "ui/settings/language_welcome_model.h"

#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"

namespace quelto {

LanguageWelcomeModel::LanguageWelcomeModel()
    : selection_(chosenLanguage().value_or(preferredSupportedLanguage().value_or("en"))) {}

std::vector<LanguageWelcomeModel::Row> LanguageWelcomeModel::rows() const {
  std::vector<Row> rows;
  for (LanguageList::Item& item : LanguageList::filtered(query_)) {
    // Both answers about the code are taken before `item` is moved into the row, after which its
    // code can no longer be relied on.
    const bool selected = item.code == selection_;
    const bool rightToLeft = isRightToLeftLanguage(item.code);
    rows.push_back({std::move(item), selected, rightToLeft});
  }
  return rows;
}

LanguageWelcomeModel::Texts LanguageWelcomeModel::texts() const {
  const auto bundle = languageBundle(selection_);
  return {localized("Выберите язык", *bundle), localized("Язык можно сменить в любой момент в настройках.", *bundle),
          localized("Поиск", *bundle), localized("Продолжить", *bundle)};
}

bool LanguageWelcomeModel::rightToLeft() const { return isRightToLeftLanguage(selection_); }

}  // namespace quelto
