#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QPushButton>

namespace quelto {

// A row that opens a web address in the person's browser: the symbol and
// title, an optional plain value, and the outward arrow at the trailing
// edge; the whole row answers a click. The address is asked for at each
// click, so it follows a change of the interface language.
class LinkRow : public QPushButton {
  Q_OBJECT

 public:
  LinkRow(const QString& title, std::string_view symbol, std::function<std::string()> address,
          const std::optional<std::string>& value = std::nullopt, QWidget* parent = nullptr);

  std::string address() const { return address_(); }

 private:
  std::function<std::string()> address_;
};

// The row "Новости": the news channel for a Russian interface (with its
// handle beside the title), otherwise the site's changelog.
class NewsRow : public LinkRow {
  Q_OBJECT

 public:
  explicit NewsRow(QWidget* parent = nullptr);
};

}  // namespace quelto
