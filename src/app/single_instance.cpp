#include "app/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <QCryptographicHash>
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
// How many hex digits of the folder key name a socket: unlike in a
// message, a clash of two folders' names only keeps one of them from
// listening, and the socket's path must stay short.
constexpr qsizetype kSocketKeyDigits = 16;
// The longest message: the longest link or command with what precedes it.
constexpr qint64 kMaxMessageBytes = SingleInstance::kMaxLinkBytes + 128;

// Now on the monotonic clock, which every process of the machine shares,
// in milliseconds: what a command's deadline is told in.
qint64 monotonicMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// One message on the socket, of one of two forms:
//   "<folder key> link <link>"
//   "<folder key> command <deadline> <command line>"
struct Message {
  bool command = false;
  qint64 deadline = 0;
  QByteArray body;
};

// The message `line` holds when it names the folder `key`; none for a
// message of another folder, or for no message at all.
std::optional<Message> readMessage(const QByteArray& line, const QByteArray& key) {
  if (key.isEmpty() || !line.startsWith(key) || line.size() <= key.size() || line[key.size()] != ' ') {
    return std::nullopt;
  }
  const QByteArray rest = line.mid(key.size() + 1);
  if (rest.startsWith("link ")) return Message{false, 0, rest.mid(5)};
  if (!rest.startsWith("command ")) return std::nullopt;
  const qsizetype blank = rest.indexOf(' ', 8);
  if (blank < 0) return std::nullopt;
  bool number = false;
  const qint64 deadline = rest.mid(8, blank - 8).toLongLong(&number);
  if (!number) return std::nullopt;
  return Message{true, deadline, rest.mid(blank + 1)};
}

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

  // Tells the sender of `connection` that its command has started: from
  // now on it may change data, whenever its answer comes.
  void started(quint64 connection) {
    const auto found = waiting_.find(connection);
    if (found == waiting_.end() || !found->second) return;
    found->second->write("\n");
    found->second->flush();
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
      const QByteArray line = socket->readLine(kMaxMessageBytes + 1);
      if (line.size() > kMaxMessageBytes || !line.endsWith('\n')) {
        socket->abort();
        return;
      }
      // What is meant for another data folder's instance is not taken: its
      // sender then tries that folder's own.
      const std::optional<Message> message = readMessage(line.chopped(1), owner_.folderKey_);
      if (!message) {
        socket->abort();
        return;
      }
      if (message->command) {
        forwardCommand(socket, message->body, message->deadline);
        return;
      }
      const QString link = QString::fromUtf8(message->body);
      QMetaObject::invokeMethod(&owner_, [owner = &owner_, link] { Q_EMIT owner->linkReceived(link); },
                                Qt::QueuedConnection);
      socket->write("\n");
      socket->flush();
    }
    if (socket->bytesAvailable() > kMaxMessageBytes) socket->abort();
  }

  // One command per connection: further lines are not read.
  void forwardCommand(QLocalSocket* socket, const QByteArray& line, qint64 deadline) {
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
        &owner_,
        [owner = &owner_, line, connection, deadline, abandoned] {
          owner->runCommand(line, connection, deadline, abandoned);
        },
        Qt::QueuedConnection);
  }

  SingleInstance& owner_;
  QLocalServer* server_ = nullptr;
  quint64 lastConnection_ = 0;
  std::map<quint64, QPointer<QLocalSocket>> waiting_;
};

QByteArray SingleInstance::folderKey(const std::filesystem::path& dataFolder) {
  std::error_code error;
  std::filesystem::path real = std::filesystem::canonical(dataFolder, error);
  // A folder not made yet is named by the real path of what exists of it.
  if (error) real = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder, error), error);
  if (error) real = std::filesystem::absolute(dataFolder, error).lexically_normal();
  const std::string path = real.string();
  return QCryptographicHash::hash(QByteArray(path.data(), static_cast<qsizetype>(path.size())),
                                  QCryptographicHash::Sha256)
      .toHex();
}

QString SingleInstance::serverNameFor(const std::filesystem::path& dataFolder) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/') {
    const std::filesystem::path folder(runtime);
    if (isPrivateFolder(folder)) {
      const std::string name = "quelto-" + folderKey(dataFolder).left(kSocketKeyDigits).toStdString() + ".socket";
      return QString::fromStdString((folder / name).string());
    }
  }
  const std::filesystem::path folder = dataFolder / "run";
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

SingleInstance::SingleInstance(QString serverName, const std::filesystem::path& dataFolder, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)), folderKey_(folderKey(dataFolder)) {}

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
  if (message.size() > kMaxLinkBytes) message.clear();
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kHandOffTimeoutMs)) return false;
  // A listener of another user is no instance of ours and gets nothing.
  if (!peerIsThisUser(socket)) return false;
  // One line per start: the link, then a newline; the instance answers with
  // an empty line once it has taken it.
  socket.write(QByteArray(folderKey_ + " link " + message + '\n'));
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

SingleInstance::CommandAnswer SingleInstance::sendCommand(const QByteArray& line, int timeoutMs) const {
  using Status = CommandAnswer::Status;
  if (serverName_.isEmpty()) return {};
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kHandOffTimeoutMs)) return {};
  if (!peerIsThisUser(socket)) return {};
  // The instance starts the command only before its deadline, and says so
  // at once: without that word by the deadline (and the grace its way here
  // may take), the command never runs.
  const qint64 deadline = monotonicMs() + timeoutMs;
  socket.write(QByteArray(folderKey_ + " command " + QByteArray::number(deadline) + ' ' + line + '\n'));
  bool started = false;
  const auto unanswered = [&] { return CommandAnswer{started ? Status::unknown : Status::noAnswer, {}}; };
  for (;;) {
    while (socket.canReadLine()) {
      const QByteArray received = socket.readLine(kMaxAnswerBytes + 1);
      if (!started) {
        if (received != "\n") return unanswered();
        started = true;
        continue;
      }
      if (received.size() > kMaxAnswerBytes || !received.endsWith('\n')) return unanswered();
      socket.disconnectFromServer();
      return {Status::answered, received.chopped(1)};
    }
    if (socket.bytesAvailable() > kMaxAnswerBytes) return unanswered();
    // Closed before it started: the instance did not take it (another
    // folder's, or one that takes no commands), or dropped it at its deadline.
    if (socket.state() != QLocalSocket::ConnectedState) {
      return started || monotonicMs() >= deadline ? unanswered() : CommandAnswer{};
    }
    const qint64 left = deadline + kCommandGraceMs - monotonicMs();
    if (left <= 0) return unanswered();
    // A wait cut short by an error of the socket is not waited again at once.
    if (!socket.waitForReadyRead(static_cast<int>(left)) && socket.state() == QLocalSocket::ConnectedState &&
        socket.bytesAvailable() == 0) {
      QThread::msleep(10);
    }
  }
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

void SingleInstance::runCommand(const QByteArray& line, quint64 connection, qint64 deadline,
                                std::shared_ptr<std::atomic<bool>> abandoned) {
  if (listener_ == nullptr) return;
  // A sender that gave up was told nothing was changed: so it must stay.
  // Past the deadline it has given up, also when its end of the connection
  // is not seen closed yet (a stopped process, or this one resumed).
  const bool refused = !commandHandler_ || abandoned->load() || monotonicMs() >= deadline;
  if (!refused) {
    QMetaObject::invokeMethod(
        listener_, [listener = listener_, connection] { listener->started(connection); }, Qt::QueuedConnection);
  }
  const QByteArray answer = refused ? QByteArray() : commandHandler_(line);
  QMetaObject::invokeMethod(
      listener_, [listener = listener_, connection, answer, refused] { listener->answer(connection, answer, refused); },
      Qt::QueuedConnection);
}

StoreClaim claimStores(const FileLocations& locations, int waitMs,
                       const std::function<HandOver(const QString& address)>& handOver) {
  const std::filesystem::path storesFolder = locations.stores();
  constexpr int kRetryMs = 100;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    StoreLock::Attempt attempt = StoreLock::acquire(storesFolder);
    if (attempt.lock) return {StoreClaim::Outcome::taken, std::move(attempt.lock), {}};
    if (!attempt.heldElsewhere) return {StoreClaim::Outcome::lockFailed, nullptr, std::move(attempt.error)};
    if (handOver) {
      // A holder whose note is gone (its lock file deleted) is still
      // reached at its folder's own socket.
      const std::string noted = StoreLock::holderAddress(storesFolder);
      const QString address =
          noted.empty() ? SingleInstance::serverNameFor(locations.root()) : QString::fromStdString(noted);
      if (!address.isEmpty()) {
        switch (handOver(address)) {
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
