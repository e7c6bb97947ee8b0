#pragma once

#include <string>
#include <vector>

namespace quelto {

// The items joined as a list in `appLocale` ("a, b и c" in Russian, "a, b,
// and c" in English); joined with ", " when ICU gives no text.
std::string formatList(const std::vector<std::string>& items);

// The comma that joins the parts of one line, such as a row's accessible
// name ("Зарядка, 5 мая"), in the interface language: ", " in most, "، " in
// Arabic, "、" in Japanese and Chinese.
std::string listSeparator();

// The sentences joined into one paragraph: a space after each, except after
// a sentence that ends in a full-width stop ("。", "！", "？"), which holds its
// own room, as Japanese and Chinese write.
//
//   joinedSentences({"Сделано.", "Ещё два."}) == "Сделано. Ещё два."
//   joinedSentences({"完了しました。", "残り：2。"}) == "完了しました。残り：2。"
std::string joinedSentences(const std::vector<std::string>& sentences);

}  // namespace quelto
