#include "app/main_window.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace quelto {
namespace {

TEST(MainWindowTest, OpensWithTitleAndDefaultSize) {
  int argc = 1;
  char name[] = "app_tests";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  MainWindow window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Квелто"));
  EXPECT_EQ(window.size(), QSize(1100, 760));
}

}  // namespace
}  // namespace quelto
