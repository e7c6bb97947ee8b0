#include "store/interned_text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quelto {
namespace {

// Texts made on several threads at once, more than fill one block of the
// numbering, each keep their own value and equal values compare equal.
TEST(InternedTextTest, ManyValuesFromSeveralThreadsKeepTheirTexts) {
  constexpr int kThreads = 4;
  constexpr int kValues = 6000;
  std::vector<std::vector<InternedText>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &made] {
      for (int i = 0; i < kValues; ++i) made[t].emplace_back("значение " + std::to_string((i * (t + 1)) % kValues));
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kValues; i += 7) {
      const std::string expected = "значение " + std::to_string((i * (t + 1)) % kValues);
      EXPECT_EQ(made[t][i].str(), expected);
      EXPECT_EQ(made[t][i], InternedText(expected));
      EXPECT_FALSE(made[t][i] == InternedText(expected + "!"));
    }
  }
  EXPECT_TRUE(InternedText("").empty());
  EXPECT_EQ(InternedText(std::string()), InternedText());
  EXPECT_FALSE(InternedText("health").empty());
}

}  // namespace
}  // namespace quelto
