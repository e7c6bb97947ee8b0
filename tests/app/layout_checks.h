#pragma once

#include <map>
#include <string>
#include <vector>

class QWidget;

namespace quelto::test {

// A text drawn wider than the room its widget has.
struct Overflow {
  std::string where;
  std::string text;
  int needed = 0;
  int room = 0;
};

// The widget's class and name, and the nearest named widget around it.
std::string describe(const QWidget& widget);

// Every shown label and button under `root` whose text is cut off: narrower
// than its text (a label that neither wraps nor is elided, a button narrower
// than its text and icon), or pushed past the side of what holds it. A window
// that what it holds makes wider than `width` counts too, and so does a page
// that scrolls down and has to scroll sideways as well: what stands at its
// side is out of sight.
std::vector<Overflow> overflows(const QWidget& root, int width);

// One line per overflow, "<screen>: <where>: "<text>" needs N px, has M";
// empty when nothing is cut off. Texts longer than a line are cut short.
std::string report(const std::map<std::string, std::vector<Overflow>>& found);

}  // namespace quelto::test
