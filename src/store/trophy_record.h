#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "domain/instant.h"
#include "domain/streaks.h"
#include "domain/uuid.h"
#include "store/columns.h"
#include "store/interned_text.h"
#include "store/record_of.h"

namespace quelto {

struct ToviEvent;

// The stored fields of a TrophyRecord, with their defaults. Years of daily
// marks reach tens of thousands of streak milestones, each a row; the kind,
// the unit and the title are each one of a few texts, so each text is kept
// once for the whole run (see InternedText).
struct TrophyRecordFields {
  std::string key;
  InternedText kindRaw = defaultKind();
  InternedText title;
  std::string detail;
  std::int64_t dayKey = 0;
  Instant earnedAt;
  std::optional<Uuid> ownerID;
  std::int64_t number = 0;
  InternedText unitRaw;
  std::int64_t runStartKey = 0;

  friend bool operator==(const TrophyRecordFields&, const TrophyRecordFields&) = default;

  // "regularMark", the kind of a row that names none.
  static InternedText defaultKind();
};

// One progress event of the mascot, kept once; a record whose key begins
// with "_shown|" marks the event of another record as already presented.
class TrophyRecord final : public RecordOf<TrophyRecordFields> {
 public:
  static constexpr std::string_view kTableName = "TrophyRecord";
  static constexpr std::array<Column<TrophyRecordFields>, 10> kColumns{{
      {"key", &TrophyRecordFields::key},
      {"kindRaw", &TrophyRecordFields::kindRaw},
      {"title", &TrophyRecordFields::title},
      {"detail", &TrophyRecordFields::detail},
      {"dayKey", &TrophyRecordFields::dayKey},
      {"earnedAt", &TrophyRecordFields::earnedAt},
      {"ownerID", &TrophyRecordFields::ownerID},
      {"number", &TrophyRecordFields::number},
      {"unitRaw", &TrophyRecordFields::unitRaw},
      {"runStartKey", &TrophyRecordFields::runStartKey},
  }};
  // The key prefix of a shown marker.
  static constexpr std::string_view kShownPrefix = "_shown|";

  // Records are found by their key, and the mascot's scan follows which
  // keys changed since it last looked.
  using IndexKey = std::string;
  static std::string indexKey(const TrophyRecordFields& fields) { return fields.key; }

  using RecordOf::RecordOf;
  // A record with every field at its default and `earnedAt` set.
  explicit TrophyRecord(Instant earnedAt);
  // The record of `event`, stored at `earnedAt` (the scan passes the current
  // time, a restore the stored one): key, kind, title, detail and day key of
  // the event; owner, number (0 without), unit ("" without) and run start
  // key (0 without).
  TrophyRecord(const ToviEvent& event, Instant earnedAt);

  const std::string& key() const;
  const std::string& kindRaw() const;
  const std::string& title() const;
  const std::string& detail() const;
  std::int64_t dayKey() const;
  Instant earnedAt() const;
  const std::optional<Uuid>& ownerID() const;
  std::int64_t number() const;
  const std::string& unitRaw() const;
  std::int64_t runStartKey() const;

  void setKey(std::string value);
  void setKindRaw(std::string value);
  void setTitle(std::string value);
  void setDetail(std::string value);
  void setDayKey(std::int64_t value);
  void setEarnedAt(Instant value);
  void setOwnerID(std::optional<Uuid> value);
  void setNumber(std::int64_t value);
  void setUnitRaw(std::string value);
  void setRunStartKey(std::int64_t value);

  // A new record, not inserted, that marks this one as presented: key
  // "_shown|" + `key`, the same kind (regularMark when `kindRaw` names none),
  // day (1970-01-01 when `dayKey` is no valid day), owner, unit (none for an
  // unknown text), number (none for 0) and run start (none when not a valid
  // day key), empty title and detail, stored at `earnedAt`.
  std::shared_ptr<TrophyRecord> makeShownMarker(Instant earnedAt) const;
  // The streak award the record stands for; none unless `key` is a streak
  // key (also behind "_shown|"). Stored fields take precedence over the
  // key's pieces where they hold a value (owner, a known unit, a number of
  // 1 or more, a valid run start key); the hit date is the later of the
  // record's day (the key's run start when `dayKey` is below 1) and the
  // key's run start.
  std::optional<Streaks::Award> award() const;
};

}  // namespace quelto
