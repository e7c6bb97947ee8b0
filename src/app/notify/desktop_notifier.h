#pragma once

#include <QString>

namespace quelto {

// Shows notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus).
class DesktopNotifier {
 public:
  // Shows `title` and `body` as sent by `appName`, the program's name in the
  // interface language. True when the notification service took it; false
  // when no service answers (the request is then dropped quietly).
  bool show(const QString& appName, const QString& title, const QString& body) const;

  // The body as the server reads it: escaped when it reads markup, so a
  // person's "<" or "&" shows as typed.
  static QString bodyFor(const QString& body, bool serverReadsMarkup);
};

}  // namespace quelto
