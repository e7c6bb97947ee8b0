#pragma once

#include "platform/settings.h"

namespace quelto {

// Settings kept only in memory, starting empty; for tests. Behaves as
// FileSettings does, without a file.
class InMemorySettings final : public Settings {
 public:
  InMemorySettings() = default;

  // How many changes would have been written to a file so far.
  int saveCount() const { return saveCount_; }

 private:
  WriteResult save(const nlohmann::json& values) override;

  int saveCount_ = 0;
};

}  // namespace quelto
