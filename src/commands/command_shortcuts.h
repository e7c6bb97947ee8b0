#pragma once

#include <array>
#include <string_view>

namespace quelto {

// The six commands in the order they are offered, each with its word on the
// command line and its short title (a Russian text that is also its
// translation key).
struct CommandShortcut {
  std::string_view word;
  std::string_view title;
};

inline constexpr std::array<CommandShortcut, 6> kCommandShortcuts = {{
    {"mark", "Отметить привычку"},
    {"day", "Как мой день"},
    {"log", "Записать количество"},
    {"timer-start", "Запустить таймер"},
    {"timer-stop", "Остановить таймер"},
    {"open-today", "Открыть сегодня"},
}};

}  // namespace quelto
