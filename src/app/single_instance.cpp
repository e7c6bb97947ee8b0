#include "app/single_instance.h"

#include <unistd.h>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace quelto {

QString SingleInstance::defaultServerName() {
  return QStringLiteral("quelto-") + QString::number(static_cast<qulonglong>(::getuid()));
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOff(const QString& link) const {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kHandOffTimeoutMs)) return false;
  // One line per start: the link, then a newline.
  socket.write(link.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(kHandOffTimeoutMs)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kHandOffTimeoutMs);
  return true;
}

bool SingleInstance::waitUntilAlone(int timeoutMs) const {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < timeoutMs) {
    QLocalSocket probe;
    probe.connectToServer(serverName_);
    // Connecting without writing hands nothing over.
    if (!probe.waitForConnected(kProbeTimeoutMs)) return true;
    probe.abort();
    QThread::msleep(kProbeTimeoutMs);
  }
  return false;
}

bool SingleInstance::listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(serverName_)) {
    // Nobody answered handOff, so the socket file is a leftover.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) return false;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        while (socket->canReadLine()) {
          const QByteArray line = socket->readLine(kMaxLinkBytes + 1);
          if (line.size() > kMaxLinkBytes || !line.endsWith('\n')) {
            socket->abort();
            return;
          }
          emit linkReceived(QString::fromUtf8(line.chopped(1)));
        }
        if (socket->bytesAvailable() > kMaxLinkBytes) socket->abort();
      });
    }
  });
  return true;
}

}  // namespace quelto
