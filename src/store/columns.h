#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "domain/instant.h"
#include "domain/uuid.h"
#include "store/interned_text.h"

namespace quelto {

// Raw bytes of a stored byte field (JSON lists and maps, photos).
using Bytes = std::vector<std::uint8_t>;

// One stored field of a record's field struct `F`: its column name (the
// field's own name) and the member that holds it. The member's type decides
// how it is stored:
//   integer, Boolean → INTEGER; real, time (Instant) → REAL; text (also
//   InternedText) → TEXT;
//   bytes → BLOB; Uuid → BLOB of 16 bytes; optional values → NULL when none.
template <class F>
struct Column {
  using Member = std::variant<std::int64_t F::*, bool F::*, double F::*, std::string F::*, InternedText F::*, Bytes F::*, Uuid F::*,
                              Instant F::*, std::optional<std::int64_t> F::*, std::optional<Uuid> F::*,
                              std::optional<Bytes> F::*, std::optional<Instant> F::*>;
  const char* name;
  Member member;
};

}  // namespace quelto
