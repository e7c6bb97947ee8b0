#pragma once

#include <QStringList>

namespace quelto {

// The families of every text in the interface language: Noto Sans, and for
// Chinese, Japanese and Korean the Noto Sans CJK face of that language next
// (SC, TC, JP, KR). The four languages share code points whose letterforms
// differ; left to the system's fallback, Han characters would take whichever
// face the system prefers.
QStringList interfaceFontFamilies();

// `families` with the CJK face of the interface language in place of any
// other; the families before it (a script's own font, Noto Sans) stay.
QStringList withInterfaceCjkFamily(QStringList families);

// Gives the application's font, and every widget's own font that is set in
// Noto Sans, the families of the current interface language; when the CJK
// face changes, Qt forgets the faces it chose for the previous families, so
// Han characters are drawn as a fresh start in the language draws them.
// Call after the language changes.
void followInterfaceFontFamilies();

}  // namespace quelto
