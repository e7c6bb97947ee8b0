#pragma once

#include <string>
#include <string_view>

namespace quelto {

// `text` as a terminal may be given it: every control character becomes a
// visible picture (U+2400 + its code for C0, "␡" for DEL, "�" for the C1
// controls), so that an escape sequence inside a habit's name is shown, not
// run by the terminal; bytes that are no UTF-8 become "�" too. Everything
// else, direction marks included, stays.
//
//   terminalText("\x1b[31mВода") == "␛[31mВода"
std::string terminalText(std::string_view text);

// `text` as it goes to the file descriptor `fd`: terminalText() when `fd`
// is a terminal, `text` unchanged for a pipe or a file, which a script reads
// byte for byte.
std::string textFor(int fd, std::string_view text);

}  // namespace quelto
