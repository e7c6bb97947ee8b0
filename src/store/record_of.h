#pragma once

#include <memory>
#include <utility>

#include "store/columns.h"
#include "store/record.h"

namespace quelto {

// A record whose stored fields are the struct `F` (its defaults are the
// record's defaults). Concrete records derive from it, name their table and
// columns, and give typed getters and setters over `fields()`.
template <class F>
class RecordOf : public Record {
 public:
  using Fields = F;

  // The initialiser from stored data: the defaults of `F`, then the stored values.
  explicit RecordOf(F stored) : fields_(std::move(stored)) {}

  const F& fields() const { return fields_; }

 protected:
  RecordOf() = default;

  // Sets one stored field, telling the context first; storing the value the
  // field already holds changes nothing.
  // The fields, for values a save derives (such as a link's identity) that
  // are not an edit: no change is reported.
  F& fieldsWithoutTracking() { return fields_; }

  template <class V, class A>
  void setField(V F::*member, A&& value) {
    if (fields_.*member == value) return;
    willChange();
    fields_.*member = std::forward<A>(value);
  }

 private:
  template <class T>
  friend class Table;

  // The fields as last saved, while edited, are kept by the table.
  F fields_;
};

}  // namespace quelto
