#pragma once

#include <string>
#include <string_view>

namespace quelto {

class LanguageBundle;

// A short source text that means different things in different places
// ("До" a time of day or the top of a range) is looked up together with a
// context naming the place, so each place can be translated on its own.
// The tables hold it under the key `contextKey(source, context)`, "До¦range";
// a table without that key (the source language's) gives the text's
// translation without context, then the source. The context is a few plain
// English words for the translators.
std::string localizedInContext(std::string_view source, std::string_view context);
// `localizedInContext` in a given bundle.
std::string localizedInContext(std::string_view source, std::string_view context, const LanguageBundle& bundle);

// Joins a source text and its context into the key the tables use.
inline constexpr std::string_view kContextSeparator = "\u00A6";
std::string contextKey(std::string_view source, std::string_view context);
// The source text of a table key: the key without its context.
std::string_view sourceOfKey(std::string_view key);

}  // namespace quelto
