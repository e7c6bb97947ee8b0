#pragma once

#include "ui/components/word_breaking_label.h"

namespace quelto {

// The heading of a block: caption font, semibold, in the highlight colour;
// upper-cased with the interface locale's rules and spaced by 1.6 points,
// except in languages whose script has no letter case. Marked as a heading
// for accessibility. A heading may hold the person's own text (a goal's
// metric): it wraps, and a word of any length breaks rather than widening
// its block.
class BlockTitle : public WordBreakingLabel {
  Q_OBJECT

 public:
  // `text` is shown as given apart from the case (callers look it up).
  // `languageCode` defaults to the interface language.
  explicit BlockTitle(const QString& text, QWidget* parent = nullptr);
  BlockTitle(const QString& text, const QString& languageCode, QWidget* parent = nullptr);

  // Shows `text` instead, set as a heading like the first (it hides
  // QLabel::setText, so a block that renames its heading keeps the style).
  void setText(const QString& text);

  // The text as given.
  const QString& sourceText() const { return source_; }

 private:
  QString source_;
  bool upperCased_ = false;
};

}  // namespace quelto
