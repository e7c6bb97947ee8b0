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

class FileLocations;
class StoreLock;

// Keeps one running instance per data folder: the instance that holds the
// folder's store lock listens on the folder's own local socket and notes the
// socket in the lock file; a later start hands its application link to it
// and ends. Every message names the data folder it is meant for, and an
// instance takes only what names its own: several data folders may each
// have their instance at once.
//
//   SingleInstance instance(SingleInstance::serverNameFor(root), root);
//   if (instance.handOff(link)) return 0;  // the running instance opens it
//   if (instance.listen()) lock->setAddress(instance.serverName().toStdString());
//   connect(&instance, &SingleInstance::linkReceived, ...);
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // How long a hand-off may take before the running instance counts as gone.
  static constexpr int kHandOffTimeoutMs = 2000;
  // The longest link handed over; a longer one is not sent.
  static constexpr qint64 kMaxLinkBytes = 8192;

  // The socket of the data folder `dataFolder`, in a folder only this user
  // can reach: "quelto-<hash>.socket" in $XDG_RUNTIME_DIR when it is such a
  // folder, the hash a short one of the data folder's real path; else
  // "run/quelto.socket" in the data folder (made owner-only). Empty when
  // there is no such place; an instance with an empty name neither listens
  // nor hands anything over.
  static QString serverNameFor(const std::filesystem::path& dataFolder);
  // What a message names its data folder by: a hash of the folder's real
  // path (a link to the folder names the folder), 64 hex digits.
  static QByteArray folderKey(const std::filesystem::path& dataFolder);

  // An instance at `serverName` for the data folder `dataFolder`: the one
  // it holds when it listens, the one its messages are meant for when it
  // hands something over.
  SingleInstance(QString serverName, const std::filesystem::path& dataFolder, QObject* parent = nullptr);
  ~SingleInstance() override;

  const QString& serverName() const { return serverName_; }

  // Sends `link` (possibly empty: just "I was started") to a running
  // instance. True only when an instance of this user holding this data
  // folder confirmed it; false when none is running, or the listener belongs
  // to another user or another data folder or does not confirm in time. A
  // link too long for the socket is no link of ours: the instance is told
  // only that it was started.
  bool handOff(const QString& link) const;
  // How long a command's sender waits for the running instance to start it:
  // the deadline the command carries, after which the instance drops it.
  static constexpr int kCommandTimeoutMs = 10000;
  // How much longer the sender waits for the word that the command started,
  // and for its answer, once the deadline has passed.
  static constexpr int kCommandGraceMs = 1000;
  // The longest answer to a command.
  static constexpr qint64 kMaxAnswerBytes = 1 << 20;

  // What became of a command sent to the running instance.
  struct CommandAnswer {
    enum class Status {
      noInstance,  // no instance of this folder took it: nothing was run
      noAnswer,    // taken, but not started by its deadline: it never runs
      unknown,     // started, but not answered in time: it may have changed data
      answered,
    };
    Status status = Status::noInstance;
    QByteArray line;  // the answer, without its newline
  };
  // Sends one command line (a JSON object, no newline) that the instance
  // must start within `timeoutMs`, and waits for the one line that answers
  // it.
  CommandAnswer sendCommand(const QByteArray& line, int timeoutMs = kCommandTimeoutMs) const;
  // Answers command lines from the socket: `handler` gets the line and
  // returns the answer. Without a handler commands are refused. A command
  // whose deadline passed, or whose sender stopped waiting, before its turn
  // came is not run.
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

  // Runs, on this object's thread, the command a connection sent, unless
  // its deadline (on the monotonic clock, in milliseconds) has passed.
  void runCommand(const QByteArray& line, quint64 connection, qint64 deadline,
                  std::shared_ptr<std::atomic<bool>> abandoned);

  QString serverName_;
  QByteArray folderKey_;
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

// Takes the store lock of the data folder `locations`. While another
// process holds it, offers the work to the holder at the address it noted
// (none noted: the folder's own socket; `handOver` none: nothing is ever
// offered) and tries again, for at most `waitMs`: a holder that is starting,
// quitting or running one short command lets go soon.
StoreClaim claimStores(const FileLocations& locations, int waitMs,
                       const std::function<HandOver(const QString& address)>& handOver);

}  // namespace quelto
