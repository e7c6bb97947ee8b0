#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/subscription.h"
#include "ui/components/card_section.h"

namespace quelto {

class DataServices;
class StoreProvider;

// The settings section about commands: four command lines built from the
// person's own habits, each with a button that copies it, and a note on
// desktop keyboard shortcuts. Reads the main store, also in demo mode.
// Each time it comes on screen it calls `refreshParameters` (may be empty),
// so what commands can name is current when the person tries a line. The
// lines follow every save; a line that stays keeps its row.
// `services` and `stores` must outlive the section.
class CommandsSettingsSection : public CardSection {
  Q_OBJECT

 public:
  CommandsSettingsSection(DataServices& services, StoreProvider& stores, std::function<void()> refreshParameters,
                          QWidget* parent = nullptr);

  const std::vector<std::string>& lines() const { return lines_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void refresh();
  QWidget* makeRow(const std::string& line);

  DataServices& services_;
  StoreProvider& stores_;
  std::vector<std::string> lines_;
  std::function<void()> refreshParameters_;
  Subscription savedWatch_;
  Subscription failedWatch_;
};

}  // namespace quelto
