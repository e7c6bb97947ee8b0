/*
 * Sends one notification per call over the session bus, first asking the service whether it reads
 * markup so that the body can be escaped to suit. Nothing is kept between calls, so a service that
 * starts or changes later is picked up by the next one.
 */
#include "app/notify/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace quelto {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

}  // namespace

QString DesktopNotifier::bodyFor(const QString& body, bool serverReadsMarkup) {
  return serverReadsMarkup ? body.toHtmlEscaped() : body;
}

bool DesktopNotifier::show(const QString& appName, const QString& title, const QString& body) const {
  QDBusInterface server(kService, kPath, kService, QDBusConnection::sessionBus());
  if (!server.isValid()) return false;
  // A failed answer counts as no markup, and the body then goes out unescaped.
  const QDBusReply<QStringList> capabilities = server.call(QStringLiteral("GetCapabilities"));
  const bool markup = capabilities.isValid() && capabilities.value().contains(QStringLiteral("body-markup"));

  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quelto"));
  hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
  // The summary is plain text by the protocol; only the body may hold markup.
  const QDBusReply<uint> reply =
      server.call(QStringLiteral("Notify"), appName, 0u, QStringLiteral("quelto"), title,
                  bodyFor(body, markup), QStringList(), hints, -1);
  // Only the arrival of a reply matters; the identifier in it is dropped, so a shown notification
  // cannot be replaced or withdrawn later.
  return reply.isValid();
}

}  // namespace quelto
