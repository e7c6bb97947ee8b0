// The icon grid of the habit editor shows each symbol it offers as a
// picture of its own, and always offers the symbol the habit holds.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include <QHash>
#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

#include "catalogs/demo_store.h"
#include "catalogs/habit_ideas.h"
#include "qt_app.h"
#include "store/habit.h"
#include "store/model_context.h"
#include "store/store_provider.h"
#include "support/language_test_environment.h"
#include "support/services_fixture.h"
#include "ui/components/symbol_icon.h"
#include "ui/habits/habit_editor_model.h"

namespace quelto {
namespace {

// Whatever a habit holds (a symbol of the grid, an idea's, the
// demonstration data's, a new habit's "checkmark"), the grid offers it once
// and no two of its symbols draw the same picture: the pictures are hashed,
// each drawn once.
TEST(HabitIconOfferTest, EveryHeldSymbolIsOfferedAndNoTwoOfferedSymbolsLookAlike) {
  test::ensureQApplication();
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru-RU"});
  std::vector<std::string> held = habitIconChoices();
  for (const HabitIdeaGroup& group : habitIdeaGroups()) {
    for (const HabitPreset& idea : group.ideas) held.push_back(idea.icon);
  }
  test::ServicesFixture services(Instant(760'000'000));
  const auto demo = ModelContext::inMemory(StoreProvider::allModels());
  ASSERT_TRUE(seedDemoData(*demo, *LocalDate::fromDayKey(20250614), services.services));
  for (const auto& habit : demo->fetchAll<Habit>()) held.push_back(habit->iconName());
  held.push_back("checkmark");

  std::unordered_map<std::string, std::size_t> pictures;
  const auto picture = [&pictures](const std::string& name) {
    auto [at, fresh] = pictures.try_emplace(name, 0);
    if (fresh) {
      const QImage image = symbolIcon(name, QColor(Qt::black)).pixmap(QSize(32, 32)).toImage().convertToFormat(
          QImage::Format_ARGB32_Premultiplied);
      at->second = qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
    }
    return at->second;
  };
  for (const std::string& symbol : held) {
    SCOPED_TRACE(symbol);
    const std::vector<std::string> offer = habitIconOffer(symbol);
    EXPECT_EQ(std::count(offer.begin(), offer.end(), symbol), 1);
    std::unordered_map<std::size_t, std::string> seen;
    for (const std::string& name : offer) {
      const auto [at, fresh] = seen.try_emplace(picture(name), name);
      EXPECT_TRUE(fresh) << name << " draws the picture of " << at->second;
    }
  }
}

}  // namespace
}  // namespace quelto
