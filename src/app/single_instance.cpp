#include "app/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>

#include "platform/file_locations.h"
#include "platform/store_lock.h"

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

// Whether the sender of a line already read has gone: the end of its
// connection follows the line (it stopped waiting for an answer while this
// instance could not give one, and was told nothing was changed).
bool senderHasLeft(const QLocalSocket& socket) {
  if (socket.state() != QLocalSocket::ConnectedState) return true;
  char next = 0;
  return ::recv(static_cast<int>(socket.socketDescriptor()), &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Whether connecting to the socket of `serverName` is refused: nothing listens
// there (a socket file an ended instance left, or no socket at all). A
// listener too busy to accept, or one that does not answer, still listens.
bool nobodyListensAt(const QString& serverName) {
  // A name that is no path lies in the temporary folder, as QLocalServer puts it.
  const QString path = serverName.startsWith(u'/') ? serverName : QDir::tempPath() + u'/' + serverName;
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const int result = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  const int error = errno;
  ::close(probe);
  return result != 0 && (error == ECONNREFUSED || error == ENOENT);
}

}  // namespace

// The socket's side of a running instance, on a thread of its own: it
// confirms links at once and passes commands to the instance's thread,
// whose answers it sends back.
class SingleInstance::Listener : public QObject {
 public:
  explicit Listener(SingleInstance& owner) : owner_(owner) {}

  // Listens at `name`; runs on the listener's thread.
  bool start(const QString& name) {
    // A socket file is taken over only when nobody listens there: a busy or
    // stopped instance would otherwise lose its socket to a second one. The
    // check comes first, as listening with access options renames the new
    // socket over whatever is at the path.
    if (!nobodyListensAt(name)) return false;
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) return false;
    connect(server_, &QLocalServer::newConnection, this, [this] { acceptConnections(); });
    return true;
  }

  // Stops listening (the socket file goes) and drops every connection.
  void stop() {
    delete server_;
    server_ = nullptr;
    for (auto& [connection, socket] : waiting_) {
      if (socket) socket->abort();
    }
    waiting_.clear();
  }

  // Sends the answer to the command of `connection`, unless it went away.
  void answer(quint64 connection, const QByteArray& line, bool refused) {
    const auto found = waiting_.find(connection);
    if (found == waiting_.end()) return;
    const QPointer<QLocalSocket> socket = found->second;
    waiting_.erase(found);
    if (!socket) return;
    if (refused) {
      socket->abort();
      return;
    }
    socket->write(line + '\n');
    socket->flush();
    socket->disconnectFromServer();
  }

 private:
  void acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      if (!peerIsThisUser(*socket)) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLines(socket); });
    }
  }

  void readLines(QLocalSocket* socket) {
    while (socket->canReadLine()) {
      const QByteArray line = socket->readLine(kMaxLinkBytes + 1);
      if (line.size() > kMaxLinkBytes || !line.endsWith('\n')) {
        socket->abort();
        return;
      }
      // A command is a JSON object; a link never starts with "{".
      if (line.startsWith('{')) {
        forwardCommand(socket, line.chopped(1));
        return;
      }
      const QString link = QString::fromUtf8(line.chopped(1));
      QMetaObject::invokeMethod(&owner_, [owner = &owner_, link] { Q_EMIT owner->linkReceived(link); },
                                Qt::QueuedConnection);
      socket->write("\n");
      socket->flush();
    }
    if (socket->bytesAvailable() > kMaxLinkBytes) socket->abort();
  }

  // One command per connection: further lines are not read.
  void forwardCommand(QLocalSocket* socket, const QByteArray& line) {
    socket->disconnect(this);
    if (senderHasLeft(*socket)) {
      socket->abort();
      return;
    }
    const quint64 connection = ++lastConnection_;
    waiting_.emplace(connection, socket);
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    connect(socket, &QLocalSocket::disconnected, this, [abandoned] { abandoned->store(true); });
    QMetaObject::invokeMethod(
        &owner_, [owner = &owner_, line, connection, abandoned] { owner->runCommand(line, connection, abandoned); },
        Qt::QueuedConnection);
  }

  SingleInstance& owner_;
  QLocalServer* server_ = nullptr;
  quint64 lastConnection_ = 0;
  std::map<quint64, QPointer<QLocalSocket>> waiting_;
};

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

SingleInstance::~SingleInstance() { close(); }

void SingleInstance::close() {
  if (thread_ == nullptr) return;
  QMetaObject::invokeMethod(listener_, [listener = listener_] { listener->stop(); }, Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  delete listener_;
  listener_ = nullptr;
  delete thread_;
  thread_ = nullptr;
}

bool SingleInstance::handOff(const QString& link) const {
  if (serverName_.isEmpty()) return false;
  QByteArray message = link.toUtf8();
  if (message.size() + 1 > kMaxLinkBytes) message.clear();
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kHandOffTimeoutMs)) return false;
  // A listener of another user is no instance of ours and gets nothing.
  if (!peerIsThisUser(socket)) return false;
  // One line per start: the link, then a newline; the instance answers with
  // an empty line once it has taken it.
  socket.write(message + '\n');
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

bool SingleInstance::listen() {
  if (serverName_.isEmpty() || thread_ != nullptr) return false;
  thread_ = new QThread();
  listener_ = new Listener(*this);
  listener_->moveToThread(thread_);
  thread_->start();
  bool listening = false;
  QMetaObject::invokeMethod(
      listener_, [this, &listening] { listening = listener_->start(serverName_); }, Qt::BlockingQueuedConnection);
  return listening;
}

void SingleInstance::runCommand(const QByteArray& line, quint64 connection,
                                std::shared_ptr<std::atomic<bool>> abandoned) {
  // A sender that gave up was told nothing was changed: so it must stay.
  if (abandoned->load() || listener_ == nullptr) return;
  const bool refused = !commandHandler_;
  const QByteArray answer = refused ? QByteArray() : commandHandler_(line);
  QMetaObject::invokeMethod(
      listener_, [listener = listener_, connection, answer, refused] { listener->answer(connection, answer, refused); },
      Qt::QueuedConnection);
}

StoreClaim claimStores(const std::filesystem::path& storesFolder, int waitMs,
                       const std::function<HandOver(const QString& address)>& handOver) {
  constexpr int kRetryMs = 100;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    StoreLock::Attempt attempt = StoreLock::acquire(storesFolder);
    if (attempt.lock) return {StoreClaim::Outcome::taken, std::move(attempt.lock), {}};
    if (!attempt.heldElsewhere) return {StoreClaim::Outcome::lockFailed, nullptr, std::move(attempt.error)};
    if (handOver) {
      const std::string address = StoreLock::holderAddress(storesFolder);
      if (!address.empty()) {
        switch (handOver(QString::fromStdString(address))) {
          case HandOver::done:
            return {StoreClaim::Outcome::handedOver, nullptr, {}};
          case HandOver::unanswered:
            return {StoreClaim::Outcome::unanswered, nullptr, {}};
          case HandOver::notReached:
            break;
        }
      }
    }
    if (waited.elapsed() >= waitMs) return {StoreClaim::Outcome::refused, nullptr, std::move(attempt.error)};
    QThread::msleep(kRetryMs);
  }
}

}  // namespace quelto
