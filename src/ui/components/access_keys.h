#pragma once

#include <QString>
#include <QStringList>

namespace quelto {

// The texts of one menu (or of the menu bar's titles) with an access key
// marked in each ("&"), so that Alt and the letter choose it in every
// language: a word's first letter where it is free, else any free letter
// of the text; no two texts share a key (letters compare case-blind). A key
// is always a letter or digit a key of the keyboard types, never a mark
// such as the Japanese "ー". A text written in characters a keyboard types
// only through an input method (Chinese, Japanese, Korean), or one whose
// letters are all taken, gets a free Latin letter after it, as "(&E)", the
// convention of those languages:
// the letter of the same item's English text (`english`, one per text, may
// be empty) where it is free, else the first free one from A. A "&" already
// in a text is kept as a plain character.
//
//   withAccessKeys({"Файл", "Правка"}) == {"&Файл", "&Правка"}
//   withAccessKeys({"文件", "编辑"}, {"File", "Edit"}) == {"文件(&F)", "编辑(&E)"}
QStringList withAccessKeys(const QStringList& texts, const QStringList& english = {});

}  // namespace quelto
