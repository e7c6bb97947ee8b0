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
  template <class V, class A>
  void setField(V F::*member, A&& value) {
    if (fields_.*member == value) return;
    willChange();
    fields_.*member = std::forward<A>(value);
  }

 private:
  void keepSavedFields() override { saved_ = std::make_unique<F>(fields_); }
  void restoreSavedFields() override {
    if (saved_) fields_ = std::move(*saved_);
    saved_.reset();
  }
  void dropSavedFields() override { saved_.reset(); }

  F fields_;
  std::unique_ptr<F> saved_;  // the fields as last saved, while edited
};

}  // namespace quelto
