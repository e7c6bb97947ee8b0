#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QByteArray>
#include <QObject>
#include <QString>

class QThread;

namespace quelto {

class StoreLock;

// Keeps one running instance per data folder: the instance that holds the
// folder's store lock listens on a local socket and notes the socket in the
// lock file; a later start hands its application link to it and ends.
//
//   SingleInstance instance(SingleInstance::defaultServerName());
//   if (instance.handOff(link)) return 0;  // the running instance opens it
//   if (instance.listen()) lock->setAddress(instance.serverName().toStdString());
//   connect(&instance, &SingleInstance::linkReceived, ...);
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // How long a hand-off may take before the running instance counts as gone.
  static constexpr int kHandOffTimeoutMs = 2000;
  // The longest link accepted from the socket; longer messages are dropped.
  static constexpr qint64 kMaxLinkBytes = 8192;

  // The socket "quelto.socket" in a folder only this user can reach:
  // $XDG_RUNTIME_DIR when it is such a folder, else "run" under the data
  // folder (made owner-only). Empty when there is no such place; an instance
  // with an empty name neither listens nor hands anything over.
  static QString defaultServerName();

  explicit SingleInstance(QString serverName, QObject* parent = nullptr);
  ~SingleInstance() override;

  const QString& serverName() const { return serverName_; }

  // Sends `link` (possibly empty: just "I was started") to a running
  // instance. True only when an instance of this user confirmed it; false
  // when none is running, or the listener belongs to another user or does
  // not confirm in time. A link too long for the socket is no link of ours:
  // the instance is told only that it was started.
  bool handOff(const QString& link) const;
  // How long a command may wait for the running instance's answer.
  static constexpr int kCommandTimeoutMs = 10000;
  // The longest answer to a command.
  static constexpr qint64 kMaxAnswerBytes = 1 << 20;

  // What became of a command sent to the running instance.
  struct CommandAnswer {
    enum class Status { noInstance, noAnswer, answered };
    Status status = Status::noInstance;
    QByteArray line;  // the answer, without its newline
  };
  // Sends one command line (a JSON object, no newline) and waits for the
  // one line that answers it.
  CommandAnswer sendCommand(const QByteArray& line) const;
  // Answers command lines from the socket: `handler` gets the line and
  // returns the answer. Without a handler commands are refused. A command
  // whose sender stopped waiting before its turn came is not run.
  void setCommandHandler(std::function<QByteArray(const QByteArray&)> handler) { commandHandler_ = std::move(handler); }

  // Starts listening for later starts, on a thread of its own: a hand-off
  // is confirmed at once, also while this thread is busy with the long
  // start-up; the link reaches `linkReceived` when this thread's event loop
  // runs. A socket left behind by an instance that ended (connecting to it
  // is refused) is replaced; a socket something listens at is never taken
  // over. False when listening failed.
  bool listen();
  // Stops listening; the socket file goes. For an instance about to end:
  // a later start is then no longer confirmed, but waits for the store.
  void close();

 signals:
  // A later start handed over `link` (empty when it had none).
  void linkReceived(const QString& link);

 private:
  class Listener;

  // Runs, on this object's thread, the command a connection sent.
  void runCommand(const QByteArray& line, quint64 connection, std::shared_ptr<std::atomic<bool>> abandoned);

  QString serverName_;
  QThread* thread_ = nullptr;
  Listener* listener_ = nullptr;
  std::function<QByteArray(const QByteArray&)> commandHandler_;
};

// What became of a program's claim on the stores of a data folder.
struct StoreClaim {
  enum class Outcome {
    taken,       // `lock` holds the store lock
    handedOver,  // the holder took the work
    unanswered,  // the holder took the work but gave no answer in time
    refused,     // the holder could not be reached in time
    lockFailed,  // the lock cannot be taken at all (`error` says why)
  };
  Outcome outcome = Outcome::refused;
  std::shared_ptr<StoreLock> lock;
  std::string error;
};

// What a hand-over to the holder of the store lock did.
enum class HandOver {
  notReached,  // no holder answered: try again
  done,        // the holder took the work
  unanswered,  // the holder took the work without answering: stop
};

// Takes the store lock of `storesFolder`. While another process holds it,
// offers the work to the holder at the address it noted (none: nothing is
// offered; `handOver` none: nothing is ever offered) and tries again, for
// at most `waitMs`: a holder that is starting, quitting or running one
// short command lets go soon.
StoreClaim claimStores(const std::filesystem::path& storesFolder, int waitMs,
                       const std::function<HandOver(const QString& address)>& handOver);

}  // namespace quelto
