#pragma once

#include <filesystem>

#include <QPushButton>

#include "ui/components/card_section.h"

namespace quelto {

// The row offering the copy of the data taken before a first
// synchronisation: it saves the file where the person chooses and puts the
// file on the clipboard, so it can also be pasted into a file manager. The
// copy itself is never changed.
class CloudBackupRow : public QPushButton {
  Q_OBJECT

 public:
  explicit CloudBackupRow(std::filesystem::path copy, QWidget* parent = nullptr);

  const std::filesystem::path& copy() const { return copy_; }
  // Writes the copy's bytes to `target`, the file the person chose (through
  // a link there, keeping an existing file's permissions: writeChosenFile);
  // false when the copy cannot be read or the target not written.
  bool saveTo(const std::filesystem::path& target) const;
  // Puts the copy on the clipboard as a file.
  void putOnClipboard() const;

 private:
  void offer();

  std::filesystem::path copy_;
};

// The sync card: shown only while a copy taken before a first
// synchronisation lies in `backups` (nothing on this computer writes one),
// offering the newest of them; otherwise hidden, taking no space.
class CloudSyncSection : public CardSection {
  Q_OBJECT

 public:
  explicit CloudSyncSection(const std::filesystem::path& backups, QWidget* parent = nullptr);

  // The row, or null when there is no copy.
  CloudBackupRow* row() const { return row_; }

 private:
  CloudBackupRow* row_ = nullptr;
};

}  // namespace quelto
