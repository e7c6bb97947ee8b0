#include "app/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include "platform/file_locations.h"

namespace quelto {
namespace {

constexpr const char* kSocketName = "quelto.socket";

// Whether `folder` is a folder (not a link to one) of this user that no one
// else may enter or write.
bool isPrivateFolder(const std::filesystem::path& folder) {
  struct stat facts {};
  if (::lstat(folder.c_str(), &facts) != 0) return false;
  return S_ISDIR(facts.st_mode) && facts.st_uid == ::getuid() && (facts.st_mode & 077) == 0;
}

// Whether the process at the other end of `socket` runs as this user.
bool peerIsThisUser(const QLocalSocket& socket) {
  const auto descriptor = socket.socketDescriptor();
  if (descriptor < 0) return false;
  struct ucred peer {};
  socklen_t size = sizeof(peer);
  if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return size == sizeof(peer) && peer.uid == ::getuid();
}

}  // namespace

QString SingleInstance::defaultServerName() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/') {
    const std::filesystem::path folder(runtime);
    if (isPrivateFolder(folder)) return QString::fromStdString((folder / kSocketName).string());
  }
  const std::optional<FileLocations> locations = FileLocations::resolve();
  if (!locations) return {};
  const std::filesystem::path folder = locations->root() / "run";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder made here is made private; one that someone else owns is never used.
  struct stat facts {};
  if (::lstat(folder.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode) && facts.st_uid == ::getuid()) {
    ::chmod(folder.c_str(), 0700);
  }
  if (!isPrivateFolder(folder)) return {};
  return QString::fromStdString((folder / kSocketName).string());
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOff(const QString& link) const {
  if (serverName_.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kHandOffTimeoutMs)) return false;
  // A listener of another user is no instance of ours and gets nothing.
  if (!peerIsThisUser(socket)) return false;
  // One line per start: the link, then a newline; the instance answers with
  // an empty line once it has taken it.
  socket.write(link.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(kHandOffTimeoutMs)) return false;
  QElapsedTimer waited;
  waited.start();
  while (!socket.canReadLine()) {
    const qint64 left = kHandOffTimeoutMs - waited.elapsed();
    if (left <= 0 || socket.bytesAvailable() > 1) return false;
    if (!socket.waitForReadyRead(static_cast<int>(left)) && !socket.canReadLine()) return false;
  }
  const bool taken = socket.readLine(2) == "\n";
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kHandOffTimeoutMs);
  return taken;
}

SingleInstance::CommandAnswer SingleInstance::sendCommand(const QByteArray& line) const {
  if (serverName_.isEmpty()) return {};
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kHandOffTimeoutMs)) return {};
  if (!peerIsThisUser(socket)) return {};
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
    if (!probe.waitForConnected(kProbeTimeoutMs) || !peerIsThisUser(probe)) return true;
    probe.abort();
    QThread::msleep(kProbeTimeoutMs);
  }
  return false;
}

bool SingleInstance::listen() {
  if (serverName_.isEmpty()) return false;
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
      if (!peerIsThisUser(*socket)) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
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
          socket->write("\n");
          socket->flush();
        }
        if (socket->bytesAvailable() > kMaxLinkBytes) socket->abort();
      });
    }
  });
  return true;
}

}  // namespace quelto
