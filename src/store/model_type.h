#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "store/table.h"

namespace quelto {

class ModelContext;

// A record type as the schema knows it: its table name, how to make its
// in-memory table, and for a type with links to other records how to
// connect them once every table of a store is loaded.
struct ModelType {
  std::string_view name;
  std::type_index type;
  std::shared_ptr<TableBase> (*makeTable)();
  void (*linkAfterLoad)(ModelContext& context) = nullptr;
};

// The one ModelType of record type T; T provides a static
// `linkAfterLoad(ModelContext&)` when it links to other records.
template <class T>
const ModelType& modelType() {
  static const ModelType kType{T::kTableName, std::type_index(typeid(T)),
                               []() -> std::shared_ptr<TableBase> { return std::make_shared<Table<T>>(); },
                               [] {
                                 void (*link)(ModelContext&) = nullptr;
                                 if constexpr (requires(ModelContext& context) { T::linkAfterLoad(context); }) {
                                   link = &T::linkAfterLoad;
                                 }
                                 return link;
                               }()};
  return kType;
}

}  // namespace quelto
