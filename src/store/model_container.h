#pragma once

#include <memory>

namespace quelto {

class ModelContext;

// One opened store: owns its main context, through which every fetch,
// insert, deletion and save of the store goes.
class ModelContainer {
 public:
  // Precondition: `context` is not null.
  explicit ModelContainer(std::unique_ptr<ModelContext> context);
  ModelContainer(const ModelContainer&) = delete;
  ModelContainer& operator=(const ModelContainer&) = delete;
  ~ModelContainer();

  ModelContext& mainContext() const { return *context_; }

 private:
  std::unique_ptr<ModelContext> context_;
};

}  // namespace quelto
