#pragma once

namespace quelto::test {

// Creates the process's QApplication on first call (widgets need one), with
// the application fonts installed. Safe to call from every test.
void ensureQApplication();

}  // namespace quelto::test
