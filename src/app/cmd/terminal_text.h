#pragma once

#include <string>
#include <string_view>

namespace quelto {

// `text` as the front end writes it, to a terminal, a pipe or a file alike:
// every control character becomes a visible picture (U+2400 + its code for
// C0, "␡" for DEL, "�" for the C1 controls), so that an escape sequence or
// a line break inside a habit's name is shown, not run by the terminal that
// finally prints it (`quelto cmd day | cat` passes it on), and one reply
// stays one line; bytes that are no UTF-8 become "�" too. Everything else,
// direction marks included, stays.
//
//   terminalText("\x1b[31mВода") == "␛[31mВода"
std::string terminalText(std::string_view text);

}  // namespace quelto
