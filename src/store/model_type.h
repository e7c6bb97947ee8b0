#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "store/table.h"

namespace quelto {

// A record type as the schema knows it: its table name and how to make its
// in-memory table.
struct ModelType {
  std::string_view name;
  std::type_index type;
  std::shared_ptr<TableBase> (*makeTable)();
};

// The one ModelType of record type T.
template <class T>
const ModelType& modelType() {
  static const ModelType kType{T::kTableName, std::type_index(typeid(T)),
                               []() -> std::shared_ptr<TableBase> { return std::make_shared<Table<T>>(); }};
  return kType;
}

}  // namespace quelto
