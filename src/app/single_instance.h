#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;

namespace quelto {

// Keeps one running instance per user: the first start listens on a local
// socket; a later start hands its application link to it and ends.
//
//   SingleInstance instance(SingleInstance::defaultServerName());
//   if (instance.handOff(link)) return 0;  // the running instance opens it
//   instance.listen();
//   connect(&instance, &SingleInstance::linkReceived, ...);
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // How long a hand-off may take before the running instance counts as gone.
  static constexpr int kHandOffTimeoutMs = 2000;
  // The longest link accepted from the socket; longer messages are dropped.
  static constexpr qint64 kMaxLinkBytes = 8192;
  // How long one probe of `waitUntilAlone` waits for an answer.
  static constexpr int kProbeTimeoutMs = 100;

  // The socket "quelto.socket" in a folder only this user can reach:
  // $XDG_RUNTIME_DIR when it is such a folder, else "run" under the data
  // folder (made owner-only). Empty when there is no such place; an instance
  // with an empty name neither listens nor hands anything over.
  static QString defaultServerName();

  explicit SingleInstance(QString serverName, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Sends `link` (possibly empty: just "I was started") to a running
  // instance. True only when an instance of this user confirmed it; false
  // when none is running, or the listener belongs to another user or does
  // not confirm in time.
  bool handOff(const QString& link) const;
  // Waits, at most `timeoutMs`, until no instance answers any more (a
  // relaunch waits so for the instance that started it to quit). True when
  // none answers.
  bool waitUntilAlone(int timeoutMs) const;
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
  // returns the answer. Without a handler commands are refused.
  void setCommandHandler(std::function<QByteArray(const QByteArray&)> handler) { commandHandler_ = std::move(handler); }

  // Starts listening for later starts. A socket left behind by an instance
  // that crashed is replaced. False when listening failed (later starts then
  // open their own windows).
  bool listen();

 signals:
  // A later start handed over `link` (empty when it had none).
  void linkReceived(const QString& link);

 private:
  QString serverName_;
  QLocalServer* server_ = nullptr;
  std::function<QByteArray(const QByteArray&)> commandHandler_;
};

}  // namespace quelto
