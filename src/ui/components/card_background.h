#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quelto {

// A card: its content padded by 16 points, stretched to the full width and
// aligned to the leading edge, on a box of corner radius 18 filled with the
// card colour.
class CardBackground : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPadding = 16;
  static constexpr double kCornerRadius = 18;

  // Takes ownership of `content` (may be null and set later).
  explicit CardBackground(QWidget* content = nullptr, QWidget* parent = nullptr);

  // Replaces the content; the previous one is deleted.
  void setContent(QWidget* content);
  QWidget* content() const { return content_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* layout_;
  QWidget* content_ = nullptr;
};

}  // namespace quelto
