/*
 * Turns failure notifications into a modal alert on one piece of content. Each notice puts its id
 * in a list shared by all notices when its content is shown and takes it out when the content
 * hides. Every notice receives each failure, but handleFailure lets only the last id in the list
 * act. Both kinds of failure share one flag, so a settings failure while a save alert is open
 * shows nothing.
 */
#include "ui/components/save_error_notice.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include "domain/localization.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "ui/components/dialog_buttons.h"

namespace quelto {
namespace {

// The notices on screen, in the order they appeared.
std::vector<std::uint64_t>& visibleIds() {
  static std::vector<std::uint64_t> ids;
  return ids;
}

std::uint64_t nextId() {
  static std::uint64_t last = 0;
  return ++last;
}

QString text(const char* source) { return QString::fromStdString(localized(source)); }

}  // namespace

SaveErrorNotice::SaveErrorNotice(QWidget* content, NotificationCenter& notifications)
    : QObject(content), content_(content), id_(nextId()) {
  content_->installEventFilter(this);
  // Content that is already visible sends no Show event for the filter to catch, so it is
  // registered here.
  if (content_->isVisible()) registerNotice();
  failures_ = notifications.subscribe(std::string(kProgressSaveFailed), [this](const Notification&) {
    handleFailure("Изменения не сохранены",
                  "Не удалось сохранить данные. Изменение отменено. Попробуйте ещё раз; введённый текст в форме "
                  "сохранён.");
  });
  settingsFailures_ = notifications.subscribe(std::string(kSettingsSaveFailed), [this](const Notification&) {
    handleFailure("Настройки не сохранены",
                  "Не удалось записать настройки на диск. Выбранное действует, пока программа открыта; после "
                  "перезапуска вернутся прежние настройки.");
  });
}

SaveErrorNotice::~SaveErrorNotice() { unregisterNotice(); }

bool SaveErrorNotice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_) {
    if (event->type() == QEvent::Show) registerNotice();
    if (event->type() == QEvent::Hide) unregisterNotice();
  }
  return QObject::eventFilter(watched, event);
}

void SaveErrorNotice::registerNotice() {
  auto& ids = visibleIds();
  // An id already listed keeps its place; content hidden and shown again moves to the end.
  if (std::find(ids.begin(), ids.end(), id_) == ids.end()) ids.push_back(id_);
}

void SaveErrorNotice::unregisterNotice() { std::erase(visibleIds(), id_); }

void SaveErrorNotice::handleFailure(const char* title, const char* message) {
  const auto& ids = visibleIds();
  // With ids 1 and 2 listed, both notices get here and notice 1 returns.
  if (ids.empty() || ids.back() != id_ || failed_) return;
  failed_ = true;
  alert_ = alertBox(content_, QMessageBox::Warning, text(title), text(message));
  alert_->addButton(text("Понятно"), QMessageBox::RejectRole);
  alert_->setAttribute(Qt::WA_DeleteOnClose);
  // open() returns at once, so the flag stays set until the person closes the alert.
  connect(alert_, &QMessageBox::finished, this, [this] { failed_ = false; });
  alert_->open();
}

}  // namespace quelto
