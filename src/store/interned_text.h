#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace quelto {

// A stored text that is nearly always one of a few values (empty, or a word
// such as "health"): each distinct value is kept once for the whole run and
// a field holds only its number, so hundreds of thousands of rows carry no
// text of their own. Values are never freed; any thread may make one.
class InternedText {
 public:
  InternedText() = default;
  InternedText(std::string_view text);  // NOLINT(google-explicit-constructor): a text field takes texts
  InternedText(const std::string& text) : InternedText(std::string_view(text)) {}  // NOLINT
  InternedText(const char* text) : InternedText(std::string_view(text)) {}         // NOLINT

  const std::string& str() const { return id_ == 0 ? kEmpty : valueOf(id_); }
  operator const std::string&() const { return str(); }  // NOLINT(google-explicit-constructor)
  bool empty() const { return id_ == 0; }

  // Equal values share one number: comparing two is comparing numbers.
  friend bool operator==(const InternedText& a, const InternedText& b) { return a.id_ == b.id_; }
  friend bool operator==(const InternedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const InternedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const InternedText& a, const char* b) { return a.str() == b; }

 private:
  static const std::string& valueOf(std::uint32_t id);

  static const std::string kEmpty;
  std::uint32_t id_ = 0;  // 0 is the empty text
};

}  // namespace quelto
