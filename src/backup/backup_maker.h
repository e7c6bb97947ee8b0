#pragma once

#include <functional>
#include <string>

#include "backup/backup_file.h"
#include "domain/instant.h"

namespace quelto {

class Goal;
class GoalTracker;
class Habit;
class ModelContext;

// Every habit, user-entered mark, day note, goal with its steps, user-entered
// goal log, tracker, tracker log, trophy and health link of `context` as a
// backup document with `exportedAt` = `now`. Health-sourced marks and logs
// (source exactly "health"), daily health values and change stamps are never
// included. Rows keep the store's order; steps follow `Goal::orderedSteps`.
// Marks and notes whose day key names no day are left out; goal and tracker
// logs with such a key are written as of 1970-01-01.
// Throws what the store throws when a record type is missing from it.
BackupFile makeBackupFile(const ModelContext& context, Instant now);

// `makeBackupFile` encoded with `makeBackupEncoder`: the bytes of a backup
// file. Throws as makeBackupFile does, and std::invalid_argument for a place
// coordinate or radius that is not finite. Reads only.
std::string makeBackupData(const ModelContext& context, Instant now);

// makeBackupData in two steps, for a text made beside work that changes the
// store: this call reads the store, holding the marks as the records
// themselves, and the returned work makes the same bytes on any thread
// without touching the store again. The held marks must not be edited (a
// deletion does not edit a record) until the work has run. Throws as
// makeBackupData does, the work too.
std::function<std::string()> prepareBackupData(const ModelContext& context, Instant now);

// One habit as its backup record. The place fields are written only when the
// habit has a place (on, named, or either coordinate other than 0), and then
// all six; `measure` only for "atLeast" and "atMost"; `reminderTimes` only
// with two or more times. Never fails.
BackupFile::HabitRecord makeHabitRecord(const Habit& habit);
// One goal with its steps as its backup record. Never fails.
BackupFile::GoalRecord makeGoalRecord(const Goal& goal);
// One tracker as its backup record; every optional field written, quick
// values decoded from the stored JSON (empty when it does not decode).
BackupFile::TrackerRecord makeTrackerRecord(const GoalTracker& tracker);

}  // namespace quelto
