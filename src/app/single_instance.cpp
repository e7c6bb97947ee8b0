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

SingleInstance::CommandAnswer SingleInstance::sendCommand(const QByteArray& line) const {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kHandOffTimeoutMs)) return {};
  CommandAnswer answer{CommandAnswer::Status::noAnswer, {}};
  socket.write(line + '\n');
  if (!socket.waitForBytesWritten(kHandOffTimeoutMs)) return answer;
  QElapsedTimer waited;
  waited.start();
  while (!socket.canReadLine()) {
    if (socket.bytesAvailable() > kMaxAnswerBytes || waited.elapsed() > kCommandTimeoutMs) return answer;
    if (!socket.waitForReadyRead(static_cast<int>(kCommandTimeoutMs - waited.elapsed())) && !socket.canReadLine()) {
      return answer;
    }
  }
  const QByteArray received = socket.readLine(kMaxAnswerBytes + 1);
  if (received.size() > kMaxAnswerBytes || !received.endsWith('\n')) return answer;
  socket.disconnectFromServer();
  return {CommandAnswer::Status::answered, received.chopped(1)};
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
          // A command is a JSON object; a link never starts with "{".
          if (line.startsWith('{')) {
            if (!commandHandler_) {
              socket->abort();
              return;
            }
            socket->write(commandHandler_(line.chopped(1)) + '\n');
            socket->flush();
            socket->disconnectFromServer();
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
