#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace quelto {

class AppRouter;
class InkLabel;

// The header of a tab's page, one build for every tab: the button that
// opens the settings, the page's title on the leading side, and the page's
// own buttons on the trailing side, in the order they read. `router` must
// outlive the header. Main thread only.
class PageHeader : public QWidget {
  Q_OBJECT

 public:
  PageHeader(AppRouter& router, const QString& title, QWidget* parent = nullptr);

  InkLabel* titleLabel() const { return title_; }
  // Adds `control` at the trailing end, after those added before.
  void addTrailing(QWidget* control);

 private:
  QHBoxLayout* row_;
  InkLabel* title_;
};

}  // namespace quelto
