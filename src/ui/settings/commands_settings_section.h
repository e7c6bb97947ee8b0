#pragma once

#include <string>
#include <vector>

#include "ui/components/card_section.h"

namespace quelto {

class DataServices;
class StoreProvider;

// The settings section about commands: four command lines built from the
// person's own habits, each with a button that copies it, and a note on
// desktop keyboard shortcuts. Reads the main store, also in demo mode.
class CommandsSettingsSection : public CardSection {
  Q_OBJECT

 public:
  CommandsSettingsSection(DataServices& services, StoreProvider& stores, QWidget* parent = nullptr);

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace quelto
