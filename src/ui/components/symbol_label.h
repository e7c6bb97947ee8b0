#pragma once

#include <string>
#include <string_view>

#include <QWidget>

#include "ui/components/colors.h"
#include "ui/components/symbol_table.h"

namespace quelto {

// A symbol drawn in a colour, centred in its box. The colour is asked for at
// each paint.
//
//   auto* flame = new SymbolLabel("flame.fill", Color::accent, 18);
class SymbolLabel : public QWidget {
  Q_OBJECT

 public:
  // `pixelSize` is the glyph's size; the widget is a square of that side
  // unless laid out larger.
  SymbolLabel(std::string_view name, InkProvider ink, double pixelSize = 16,
              SymbolWeight weight = SymbolWeight::regular, QWidget* parent = nullptr);

  void setSymbol(std::string_view name);
  void setInk(InkProvider ink);
  const std::string& symbol() const { return name_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string name_;
  InkProvider ink_;
  double pixelSize_;
  SymbolWeight weight_;
};

}  // namespace quelto
