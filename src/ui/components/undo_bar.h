#pragma once

#include <functional>
#include <optional>

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include "domain/uuid.h"
#include "platform/subscription.h"

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QTimer;
class QVariantAnimation;

namespace quelto {

class SymbolLabel;
class ModelContext;
class UndoCenter;

// The bar that offers the window's pending undo: the entry's message (at
// most two lines) and an "Отменить" button that undoes it, on a capsule kept
// 16 points from the window's sides and 6 from its bottom. The bar takes its
// place at the bottom of its page only while it offers an entry: the page
// above keeps its top where it was, so nothing above the bar moves away from
// under the pointer as it comes and goes (a page scrolled to its end keeps
// the room of a bar that left, empty, until it is scrolled back from it). After a click the bar comes only
// once a double click's time has passed since the last one, so the second of
// two quick clicks lands on what stood where the bar comes, not on the bar
// (after a key it comes at once). Inside its place the capsule slides up
// from the bottom edge as it fades in and slides back down as it fades out;
// when the desktop asks for less motion it only fades. A new entry while it
// shows fades its message in. Hidden while there is no entry (the centre
// itself clears the entry 10 seconds after it was recorded, or once the bar
// lets it go: the bar keeps its entry while its button has the keyboard
// focus). While a sheet lies over its window the bar makes way for the
// sheet's own bar. A setback (a relapse) shows a neutral mark instead of the
// green tick.
// The message is a notice (see accessible_events.h): each new entry is
// spoken as it shows, followed, where Ctrl+Z reaches the window's undo, by
// the words that say so. Once the entry it shows is undone (by its button
// or by Ctrl+Z), the keyboard focus goes back to the control whose change
// was taken back (the one pressed as the entry was recorded, else the one
// that had the focus as the bar showed it), and that control's name, which
// tells its state, is spoken.
// `undo` and `context` must outlive the bar. Main thread only.
class UndoBar : public QWidget {
  Q_OBJECT

 public:
  // The capsule's distance from the window's sides and from its bottom.
  static constexpr int kOuterInset = 16;
  static constexpr int kBottomInset = 6;
  // How long the bar takes to come and to go.
  static constexpr int kTransitionMs = 200;

  UndoBar(UndoCenter& undo, ModelContext& context, QWidget* parent = nullptr);
  ~UndoBar() override;

  // Where the capsule is drawn, inside the bar's own rectangle (lower, and
  // partly out of sight, while it slides).
  QRectF capsule() const;

  // The message shown; empty while hidden.
  QString message() const;
  // Presses "Отменить".
  void performUndo();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Follows a change of the centre's entry.
  void entryChanged();
  void refresh();
  // Whether Ctrl+Z reaches the window's undo: the bar's window has a command
  // with that key (a sheet over the main window has none).
  bool undoKeyReaches() const;
  // Tells the centre whether the bar holds its entry (its button has the
  // keyboard focus).
  void keep(bool kept);
  // Whether a page above the bar is scrolled so far into the bar's room
  // that taking the room back would make it drop, moving what the pointer
  // is on.
  bool roomNeeded() const;
  // Keeps the room of the hidden bar, empty, while `hold`; given back once
  // no page reaches into it (see releaseRoom).
  void holdRoom(bool hold);
  void releaseRoom();
  // Whether a sheet (a modal window other than the bar's own) is open; the
  // bar then watches it to come back when it goes.
  bool coveredBySheet();
  // Runs the bar's transition to `shown`: the slide (unless the desktop asks
  // for less motion) and the fade, hiding the bar at the end of a leave.
  void transition(bool shown);
  // Places the capsule `reveal` (0…1) of the way up into the bar's place.
  void setReveal(double reveal);
  // Runs `step` from 0 to 1 over the transition's time with an ease-out
  // curve, then `done`; stops the animation running before.
  void animate(std::function<void(double)> step, std::function<void()> done);

  UndoCenter& undo_;
  ModelContext& context_;
  QWidget* content_;
  QPointer<QWidget> sheet_;
  SymbolLabel* icon_;
  QLabel* message_;
  QPushButton* button_;
  QGraphicsOpacityEffect* opacity_ = nullptr;
  QPointer<QVariantAnimation> running_;
  // Runs while a bar about to come waits for a second click to land.
  QTimer* arrival_;
  bool leaving_ = false;
  bool kept_ = false;
  bool roomHeld_ = false;
  // The entry last told to assistive technology.
  std::optional<Uuid> announced_;
  // The control whose change the entry `originOf_` takes back, where it is
  // in the bar's window.
  QPointer<QWidget> origin_;
  std::optional<Uuid> originOf_;
  // How far the capsule has come up into the bar's place (0…1).
  double reveal_ = 1.0;
  Subscription changes_;
};

}  // namespace quelto
