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
#include "ui/components/block_title.h"
#include "ui/components/word_breaking_label.h"

namespace quelto {

CommandsSettingsSection::CommandsSettingsSection(DataServices& services, StoreProvider& stores,
                                                 std::function<void()> refreshParameters, QWidget* parent)
    : CardSection(parent), refreshParameters_(std::move(refreshParameters)) {
  setObjectName(QStringLiteral("commandsSection"));
  setHeader(new BlockTitle(QString::fromStdString(localized("Команды"))));
  const bool demo = services.settings().get(kDemoMode);
  lines_ = commandSampleLines(intentModelContext(stores), intentToday(services.settings(), services.now()), demo);
  for (const std::string& line : lines_) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    // A habit's name may be one long word: broken inside it where needed,
    // so the line never widens the sheet.
    auto* label = new WordBreakingLabel(QString::fromStdString(quotedPhrase(line)));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setObjectName(QStringLiteral("commandLine"));
    row->setAccessibleName(QString::fromStdString(localizedFormat("Пример команды: %@", {line})));
    layout->addWidget(label, 1);
    auto* copy = new QPushButton(QString::fromStdString(localized("Скопировать")));
    copy->setAutoDefault(false);
    copy->setObjectName(QStringLiteral("copyCommand"));
    const QString plain = QString::fromStdString(line);
    connect(copy, &QPushButton::clicked, this, [plain] { QGuiApplication::clipboard()->setText(plain); });
    layout->addWidget(copy);
    addRow(row);
  }
  auto* footer = new QLabel(QString::fromStdString(commandSectionFooter(demo)));
  footer->setWordWrap(true);
  setFooter(footer);
}

void CommandsSettingsSection::showEvent(QShowEvent* event) {
  CardSection::showEvent(event);
  if (refreshParameters_) refreshParameters_();
}

}  // namespace quelto
