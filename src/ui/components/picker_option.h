#pragma once

#include <string>
#include <utility>

namespace quelto {

// One option of a picker over an enumeration: its title as shown, tagged
// with the value it stands for.
template <class T>
struct PickerOption {
  T value;
  std::string title;

  friend bool operator==(const PickerOption&, const PickerOption&) = default;
};

// The option of `value` titled `title` (a caller with a title function
// passes its result for the value). Pickers keep the options in their
// order and hand back the chosen option's value.
//
//   auto option = pickerOptionRow(GoalStatus(GoalStatus::paused), GoalStatus(GoalStatus::paused).title());
template <class T>
PickerOption<T> pickerOptionRow(T value, std::string title) {
  return PickerOption<T>{std::move(value), std::move(title)};
}

}  // namespace quelto
