#include "ui/settings/commands_settings_section.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "commands/command_samples.h"
#include "commands/command_store.h"
#include "domain/localization.h"
#include "operations/data_services.h"
#include "operations/save_path.h"
#include "platform/notification_center.h"
#include "ui/components/accessible_names.h"
#include "ui/components/block_title.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {

CommandsSettingsSection::CommandsSettingsSection(DataServices& services, StoreProvider& stores,
                                                 std::function<void()> refreshParameters, QWidget* parent)
    : CardSection(parent), services_(services), stores_(stores), refreshParameters_(std::move(refreshParameters)) {
  setObjectName(QStringLiteral("commandsSection"));
  setHeader(new BlockTitle(QString::fromStdString(localized("Команды"))));
  const bool demo = services.settings().get(kDemoMode);
  auto* footer = new QLabel(QString::fromStdString(commandSectionFooter(demo)));
  footer->setWordWrap(true);
  setFooter(footer);
  // The lines name the person's habits: a save (a restore or «Удалить все
  // данные» among them) may rename, add or remove one.
  const auto reload = [this](const Notification&) { refresh(); };
  savedWatch_ = services.notifications().subscribe(std::string(kProgressDataSaved), reload);
  failedWatch_ = services.notifications().subscribe(std::string(kProgressSaveFailed), reload);
  refresh();
}

void CommandsSettingsSection::refresh() {
  const bool demo = services_.settings().get(kDemoMode);
  lines_ = commandSampleLines(intentModelContext(stores_), intentToday(services_.settings(), services_.now()), demo);
  std::vector<KeyedRows::Row> rows;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Two samples may read alike: the place keeps their keys apart.
    rows.push_back(quelto::keyedRow<std::string>(
        std::to_string(i) + ' ' + lines_[i], lines_[i],
        std::function<QWidget*(const std::string&)>([this](const std::string& shown) { return makeRow(shown); })));
  }
  reconcileRows(std::move(rows));
}

QWidget* CommandsSettingsSection::makeRow(const std::string& line) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 6, 0, 6);
  // A habit's name may be one long word: broken inside it where needed,
  // so the line never widens the sheet.
  auto* label = new WordBreakingLabel(QString::fromStdString(quotedPhrase(line)));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setObjectName(QStringLiteral("commandLine"));
  const QString example = QString::fromStdString(localizedFormat("Пример команды: %@", {line}));
  setSpokenName(*row, example);
  layout->addWidget(label, 1);
  auto* copy = new QPushButton(QString::fromStdString(localized("Скопировать")));
  copy->setAutoDefault(false);
  copy->setObjectName(QStringLiteral("copyCommand"));
  // Every line has this button: its description says which line it copies.
  setSpokenDescription(*copy, example);
  const QString plain = QString::fromStdString(line);
  connect(copy, &QPushButton::clicked, this, [plain] { QGuiApplication::clipboard()->setText(plain); });
  layout->addWidget(copy);
  return row;
}

void CommandsSettingsSection::showEvent(QShowEvent* event) {
  CardSection::showEvent(event);
  if (refreshParameters_) refreshParameters_();
}

}  // namespace quelto
