#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace quelto {

// A stored text that is nearly always one of a few values (empty, or a word
// such as "health"): each distinct value is kept once for the whole run and
// a field holds only a pointer to it, so hundreds of thousands of rows carry
// no text of their own. Values are never freed; any thread may make one.
class InternedText {
 public:
  InternedText() = default;
  InternedText(std::string_view text);  // NOLINT(google-explicit-constructor): a text field takes texts
  InternedText(const std::string& text) : InternedText(std::string_view(text)) {}  // NOLINT
  InternedText(const char* text) : InternedText(std::string_view(text)) {}         // NOLINT

  const std::string& str() const { return *text_; }
  operator const std::string&() const { return *text_; }  // NOLINT(google-explicit-constructor)
  bool empty() const { return text_->empty(); }

  // Equal values share one copy: comparing two is comparing pointers.
  friend bool operator==(const InternedText& a, const InternedText& b) { return a.text_ == b.text_; }
  friend bool operator==(const InternedText& a, std::string_view b) { return *a.text_ == b; }
  friend bool operator==(const InternedText& a, const std::string& b) { return *a.text_ == b; }
  friend bool operator==(const InternedText& a, const char* b) { return *a.text_ == b; }

 private:
  static const std::string kEmpty;
  const std::string* text_ = &kEmpty;
};

}  // namespace quelto
