// The command front end: `quelto-cmd WORD [HABIT…] [AMOUNT]`, or `quelto cmd …`.
// Runs the command on the main store itself, holding the store lock, or,
// while another program holds it, in that program over its local socket;
// it never writes the store behind a program that holds it. Qt Core and
// Network only.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include "app/cmd/command_host.h"
#include "app/cmd/command_language.h"
#include "app/cmd/terminal_text.h"
#include "app/display_presence.h"
#include "app/single_instance.h"
#include "commands/command_lengths.h"
#include "commands/command_request.h"
#include "commands/command_shortcuts.h"
#include "domain/decimal_symbol.h"
#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"
#include "domain/text_length.h"
#include "platform/file_locations.h"
#include "platform/store_lock.h"

namespace {

using quelto::CommandRequest;
using quelto::CommandResponse;

// Exit statuses: 0 when the command did what it was asked.
constexpr int kRefused = 1;
constexpr int kCancelled = 1;
constexpr int kUsage = 2;
constexpr std::string_view kNoDataFolder = "No data folder: set HOME or QUELTO_HOME";
// How long a command waits for a holder of the store that cannot be reached
// (another command, or the application starting or quitting) to let go.
constexpr int kStoreWaitMs = 5000;

// A line as a plain terminal should get it: direction marks only in a
// language written right to left, and there only where a piece needs one.
std::string shown(std::string_view line) {
  return quelto::terminalDirectionText(line, quelto::isRightToLeftLanguage(quelto::interfaceLanguage()));
}

// The front end's own lines are looked up like every other text; their
// keys are the English texts, shown as they are where no table has them.
std::string text(std::string_view key) { return shown(quelto::localized(key)); }
std::string text(std::string_view key, const std::string& value) {
  return shown(quelto::localizedFormat(key, {value}));
}

void printHelp() {
  std::cout << text("quelto cmd WORD [HABIT] [AMOUNT]") << "\n";
  for (const auto& shortcut : quelto::kCommandShortcuts) {
    std::cout << "  " << shortcut.word << std::string(14 - shortcut.word.size(), ' ')
              << shown(quelto::localized(shortcut.title)) << "\n";
  }
  std::cout << "  help          " << text("This list") << "\n";
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The request the words make: the habit is every word after the command
// (the log command reads the amount at their end where the habits are
// known).
CommandRequest requestOf(const std::string& word, const std::vector<std::string>& rest) {
  CommandRequest request{word, std::nullopt, std::nullopt};
  if (!rest.empty()) request.habit = joined(rest);
  return request;
}

// Asks the person at the terminal; none when there is none or input ended.
std::optional<std::string> ask(const CommandResponse& prompt) {
  if (::isatty(STDIN_FILENO) == 0) return std::nullopt;
  for (;;) {
    std::cerr << quelto::terminalText(shown(prompt.text)) << "\n";
    for (std::size_t i = 0; i < prompt.choices.size(); ++i) {
      const auto& choice = prompt.choices[i];
      const std::string line =
          quelto::elidedText(choice.title) + (choice.norm.empty() ? "" : " (" + choice.norm + ")");
      std::cerr << "  " << i + 1 << ". " << quelto::terminalText(shown(line)) << "\n";
    }
    std::cerr << "> " << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    if (prompt.choices.empty()) {
      if (line.find_first_not_of(" \t") != std::string::npos) return line;
      continue;
    }
    try {
      // The choice's number may be typed in any script's digits.
      const std::size_t chosen = std::stoul(quelto::plainNumberText(line));
      if (chosen >= 1 && chosen <= prompt.choices.size()) return prompt.choices[chosen - 1].id.toString();
    } catch (const std::exception&) {
    }
  }
}

// What became of a command that the program holding the store took but did
// not answer in time.
enum class Unanswered {
  notRun,   // it dropped the command at its deadline
  unknown,  // it started the command, which may have changed data
};

class Runner {
 public:
  // The answer of the main store, or of the program that holds it; what
  // became of the command when that program took it but did not answer.
  std::variant<CommandResponse, Unanswered> run(const CommandRequest& request) {
    if (!host_) {
      const auto locations = quelto::FileLocations::resolve();
      if (!locations) return CommandResponse{CommandResponse::Kind::error, text(kNoDataFolder), {}, {}};
      std::optional<CommandResponse> answered;
      using Status = quelto::SingleInstance::CommandAnswer::Status;
      Status status = Status::noInstance;
      const quelto::StoreClaim claim = quelto::claimStores(*locations, kStoreWaitMs, [&](const QString& address) {
        const auto answer = quelto::SingleInstance(address, locations->root())
                                .sendCommand(QByteArray::fromStdString(quelto::encodeCommandRequest(request)));
        status = answer.status;
        if (answer.status == Status::noInstance) return quelto::HandOver::notReached;
        if (answer.status != Status::answered) return quelto::HandOver::unanswered;
        answered = quelto::decodeCommandResponse(answer.line.toStdString());
        return quelto::HandOver::done;
      });
      using Outcome = quelto::StoreClaim::Outcome;
      switch (claim.outcome) {
        case Outcome::handedOver:
          if (answered) return *answered;
          return Unanswered::unknown;
        case Outcome::unanswered:
          return status == Status::unknown ? Unanswered::unknown : Unanswered::notRun;
        case Outcome::refused:
          return CommandResponse{
              CommandResponse::Kind::error,
              text("Квелто holds the data and cannot be reached from here; nothing was changed."), {}, {}};
        case Outcome::taken:
        case Outcome::lockFailed:
          // Without the lock the store is not opened, and the command says so.
          break;
      }
      lock_ = claim.lock;
      host_ = std::make_unique<quelto::CommandHost>(*locations);
    }
    return host_->run(request);
  }

 private:
  std::shared_ptr<quelto::StoreLock> lock_;
  std::unique_ptr<quelto::CommandHost> host_;
};

int openToday(const std::optional<quelto::FileLocations>& locations) {
  if (!locations) {
    std::cerr << text(kNoDataFolder) << "\n";
    return kRefused;
  }
  const QString link = QStringLiteral("quelto://today");
  // The window of this data folder opens it; one that holds the folder but
  // cannot be reached is not joined by a second.
  quelto::StoreClaim claim = quelto::claimStores(*locations, kStoreWaitMs, [&](const QString& address) {
    return quelto::SingleInstance(address, locations->root()).handOff(link) ? quelto::HandOver::done
                                                                           : quelto::HandOver::notReached;
  });
  switch (claim.outcome) {
    case quelto::StoreClaim::Outcome::handedOver:
      return 0;
    case quelto::StoreClaim::Outcome::refused:
    case quelto::StoreClaim::Outcome::unanswered:
      std::cerr << text("Command refused: %@",
                        text("Квелто holds the data and cannot be reached from here; nothing was changed."))
                << "\n";
      return kRefused;
    case quelto::StoreClaim::Outcome::taken:
    case quelto::StoreClaim::Outcome::lockFailed:
      break;
  }
  // The window started below takes the lock this program lets go of.
  claim.lock.reset();
  // A window started without a display would only say so and end.
  if (!quelto::hasDisplay()) {
    std::cerr << quelto::noDisplayMessage();
    return kRefused;
  }
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quelto");
  if (QProcess::startDetached(program, {link})) return 0;
  std::cerr << quelto::terminalText(text("Cannot start %@", program.toStdString())) << "\n";
  return kRefused;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> words(argv + 1, argv + argc);
  const auto locations = quelto::FileLocations::resolve();
  std::optional<quelto::CommandLanguage> language;
  if (locations) language.emplace(*locations);
  if (words.empty() || words.front() == "help" || words.front() == "--help") {
    printHelp();
    return words.empty() ? kUsage : 0;
  }
  const std::string word = words.front();
  if (word == "open-today") return openToday(locations);
  if (!quelto::isStoreCommandWord(word)) {
    std::cerr << quelto::terminalText(text("Unknown command: %@ (see quelto cmd help)", word)) << "\n";
    return kUsage;
  }
  CommandRequest request = requestOf(word, std::vector<std::string>(words.begin() + 1, words.end()));
  Runner runner;
  for (;;) {
    // Words longer than any name get one answer, without asking the store.
    std::optional<CommandResponse> refusal = quelto::overlongHabitWordsRefusal(request);
    const std::variant<CommandResponse, Unanswered> ran =
        refusal ? std::variant<CommandResponse, Unanswered>(*refusal) : runner.run(request);
    if (const auto* unanswered = std::get_if<Unanswered>(&ran)) {
      // Only a command dropped at its deadline is known to have changed nothing.
      if (*unanswered == Unanswered::notRun) {
        std::cerr << text("Квелто is running but does not answer; nothing was changed.") << "\n";
      } else {
        std::cerr << text("Квелто took the command but did not answer in time; it may have been carried out: check with quelto cmd day.") << "\n";
      }
      return 1;
    }
    const CommandResponse* response = &std::get<CommandResponse>(ran);
    switch (response->kind) {
      case CommandResponse::Kind::reply:
        std::cout << quelto::terminalText(shown(response->text)) << "\n";
        return 0;
      case CommandResponse::Kind::refusal:
        std::cerr << quelto::terminalText(shown(response->text)) << "\n";
        return kRefused;
      case CommandResponse::Kind::error:
        std::cerr << quelto::terminalText(text("Command refused: %@", response->text)) << "\n";
        return kRefused;
      case CommandResponse::Kind::prompt: {
        const std::optional<std::string> answer = ask(*response);
        if (!answer) {
          std::cerr << quelto::terminalText(text("Cancelled: %@", response->text)) << "\n";
          return kCancelled;
        }
        (response->field == "amount" ? request.amount : request.habit) = *answer;
        if (response->amount) request.amount = response->amount;
        break;
      }
    }
  }
}
