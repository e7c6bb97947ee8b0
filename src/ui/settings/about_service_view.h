#pragma once

#include <QWidget>

namespace quelto {

// The page "О сервисе": what the program is, the links to the privacy
// policy, the terms of use, support and the site (in the interface language
// where the site has it, else English), the news row and the version.
class AboutServiceView : public QWidget {
  Q_OBJECT

 public:
  explicit AboutServiceView(QWidget* parent = nullptr);
};

}  // namespace quelto
