#include "ui/components/accessible_events.h"

#include <memory>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

#include "ui/components/accessible_names.h"

namespace quelto {
namespace {

constexpr char kNotice[] = "queltoNotice";

struct Watcher {
  std::function<void(QAccessibleEvent&)> call;
};

std::vector<std::shared_ptr<Watcher>>& watchers() {
  static std::vector<std::shared_ptr<Watcher>> all;
  return all;
}

void tellWatchers(QAccessibleEvent& event) {
  // A copy: a watcher may stop watching while it is called.
  const auto now = watchers();
  for (const auto& watcher : now) {
    if (watcher->call) watcher->call(event);
  }
}

// A notice reads as a notification with its name as its words: the role
// screen readers speak as soon as it shows, which an alert is not (a
// screen reader speaks an alert when it takes the focus, and a notice
// never does).
class Notice : public QAccessibleWidget {
 public:
  explicit Notice(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override { return spokenText(QAccessibleWidget::text(kind)); }
};

QAccessibleInterface* noticeElement(const QString& /*className*/, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || !object->property(kNotice).toBool()) return nullptr;
  return new Notice(static_cast<QWidget*>(object));
}

// Qt tells assistive technology that a widget shows right after its show
// event; the watchers hear of it then.
class ShowWatch : public QObject {
 public:
  explicit ShowWatch(QWidget& notice) : QObject(&notice) { notice.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window coming back from being minimised shows its widgets again
    // without telling assistive technology.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched == parent()) {
      QAccessibleEvent shown(watched, QAccessible::ObjectShow);
      tellWatchers(shown);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void sendAccessibleEvent(QAccessibleEvent& event) {
  tellWatchers(event);
  QAccessible::updateAccessibility(&event);
}

Subscription watchAccessibleEvents(std::function<void(QAccessibleEvent&)> watcher) {
  auto entry = std::make_shared<Watcher>(Watcher{std::move(watcher)});
  watchers().push_back(entry);
  return Subscription([weak = std::weak_ptr<Watcher>(entry)] {
    const auto gone = weak.lock();
    if (!gone) return;
    gone->call = nullptr;
    std::erase(watchers(), gone);
  });
}

void exposeAsNotice(QWidget& notice) {
  static const bool installed = [] {
    QAccessible::installFactory(noticeElement);
    return true;
  }();
  (void)installed;
  if (notice.property(kNotice).toBool()) return;
  notice.setProperty(kNotice, true);
  // An element Qt made before (a label makes one as its text is set) would
  // keep the role it was made with.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&notice);
      made != nullptr && made->role() != QAccessible::Notification) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  new ShowWatch(notice);
}

void announce(QWidget& near, const QString& text) {
  const QString words = spokenText(text);
  if (words.isEmpty()) return;
  QWidget* window = near.window();
  // One silent notice per window says whatever is announced there: nothing
  // to see, to click or to reach with the keyboard.
  auto* speaker = window->findChild<QWidget*>(QStringLiteral("queltoAnnouncer"), Qt::FindDirectChildrenOnly);
  if (speaker == nullptr) {
    speaker = new QWidget(window);
    speaker->setObjectName(QStringLiteral("queltoAnnouncer"));
    speaker->setFocusPolicy(Qt::NoFocus);
    speaker->setAttribute(Qt::WA_TransparentForMouseEvents);
    speaker->setGeometry(0, 0, 0, 0);
    speaker->hide();
    exposeAsNotice(*speaker);
  }
  setSpokenName(*speaker, words);
  if (speaker->isVisible()) {
    announceAgain(*speaker);
  } else {
    speaker->show();
  }
}

void tellRefusal(QWidget& field, const QString& why) {
  const QString spoken = spokenText(why);
  if (spoken == field.accessibleDescription()) return;
  setSpokenDescription(field, spoken);
  announce(field, spoken);
}

void announceAgain(QWidget& notice) {
  if (!notice.isVisible()) return;
  // Screen readers speak a notification when it turns to showing; Qt's
  // bridge tells them so for this event.
  QAccessibleEvent shown(&notice, QAccessible::ObjectShow);
  sendAccessibleEvent(shown);
}

}  // namespace quelto
