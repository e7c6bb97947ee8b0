#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/model_context.h"

namespace quelto {

class ModelContainer;
class StoreLock;
struct ModelType;

// Opens the program's two stores, "main" and "demo", each at most once per
// run, keeps them open for the rest of the run and records which one failed
// to open. Files live directly in the "Stores" folder:
//
//   store | files
//   main  | "main.store"; split layout also "main-device.store" (device-only
//         | types). The split layout is taken when "main.cloud-ready" or
//         | "main-device.store" is present.
//   demo  | "demo.store" only, whatever else the folder holds.
//
// One writer per store: the first open takes the folder's StoreLock and
// holds it for the provider's life; while another process holds it, no
// store of the folder is opened (each counts as failed to open).
//
// Used on the main thread only.
class StoreProvider {
 public:
  enum class StoreKind { main, demo, none };

  // `dataFolder`: the root of the program's data; the stores live in its
  // "Stores" folder, created when a store is first opened.
  explicit StoreProvider(const std::filesystem::path& dataFolder);
  StoreProvider(const StoreProvider&) = delete;
  StoreProvider& operator=(const StoreProvider&) = delete;
  ~StoreProvider();

  // Every record type of the schema, in schema order.
  static const std::vector<const ModelType*>& allModels();
  // The types kept only in the device file of a split layout.
  static const std::vector<const ModelType*>& deviceOnlyModels();
  // `allModels` without `deviceOnlyModels`, in the same order.
  static const std::vector<const ModelType*>& cloudModels();

  // The files of a store and the types each holds, as the folder's contents
  // decide (see the table above). Reads only whether files exist.
  static std::vector<ModelContext::StoreFile> storeFiles(const std::filesystem::path& folder,
                                                        std::string_view storeName, bool demo);

  // The container of the demo (true) or main (false) store, opened on the
  // first request. Never fails: a store whose files cannot be opened (or
  // whose lock another process holds) is replaced by an empty store in
  // memory and its failure is recorded in `failedToOpen`; later requests
  // return the same container without a new attempt.
  ModelContainer& container(bool demo);
  // Opens store `storeName` now (no caching); on failure records the error
  // under `demo` and returns an in-memory container.
  std::unique_ptr<ModelContainer> openContainer(std::string_view storeName, bool demo);

  // Which cached store `context` is the main context of; none for any other.
  StoreKind storeKind(const ModelContext& context) const;
  // Whether `context` is the main context of a store that failed to open.
  bool didFailToOpen(const ModelContext& context) const;
  // For each store (by demo flag) that failed to open: the error's text.
  const std::map<bool, std::string>& failedToOpen() const { return failedToOpen_; }
  // Always false: no store is mirrored to a cloud.
  bool isMirrored() const { return false; }

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  // Before the containers: let go of only after every store is closed.
  std::shared_ptr<StoreLock> lock_;
  std::map<bool, std::unique_ptr<ModelContainer>> cache_;
  std::map<bool, std::string> failedToOpen_;
};

}  // namespace quelto
