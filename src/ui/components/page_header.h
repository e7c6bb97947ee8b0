#pragma once

#include <vector>

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace quelto {

class AppRouter;
class InkLabel;

// The header of a tab's page, one build for every tab: the button that
// opens the settings, the page's title on the leading side, and the page's
// own buttons on the trailing side, in the order they read. Where the row is
// too narrow for the trailing buttons' words, they show their symbols only,
// their words staying their tooltip and accessible name. `router` must
// outlive the header. Main thread only.
class PageHeader : public QWidget {
  Q_OBJECT

 public:
  PageHeader(AppRouter& router, const QString& title, QWidget* parent = nullptr);

  InkLabel* titleLabel() const { return title_; }
  // Adds `control` at the trailing end, after those added before.
  void addTrailing(QWidget* control);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QHBoxLayout* row_;
  InkLabel* title_;
  // The trailing buttons that show words beside their symbols.
  std::vector<QToolButton*> worded_;
  bool showsWords_ = true;
  // The row's width with the words shown, as last measured.
  int wordsWidth_ = 0;
};

}  // namespace quelto
