/*
 * Covers the mascot's settings from the stored values to the widgets and back. Models are computed
 * from settings and a time, widgets write their setting as soon as they are used, and a callback
 * is told when something that others depend on has changed. The tests count those calls in one
 * shared counter, because publishing too often is as wrong as not publishing. Choices of clothes
 * go through a draft that is pinned on every change.
 */
#include "ui/mascot/tovi_settings_section.h"

#include <map>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include "domain/interface_language.h"
#include "mascot/mascot_test_support.h"
#include "mascot/tovi_center.h"
#include "mascot/tovi_look_center.h"
#include "mascot/tovi_settings.h"
#include "platform/in_memory_settings.h"
#include "platform/manual_clock.h"
#include "platform/random_source.h"
#include "platform/time_setting_keys.h"
#include "reminders/reminder_preferences.h"
#include "ui/mascot/tovi_look_settings_section.h"
#include "support/language_test_environment.h"
#include "ui/qt_app.h"

namespace quelto::test {
namespace {

// Copies the characters only, without a closing zero, so the stored length equals the text's
// length.
SettingBytes bytes(const std::string& text) { return SettingBytes(text.begin(), text.end()); }

class ToviSettingsTest : public testing::Test {
 protected:
  ToviSettingsTest() {
    ensureQApplication();
    settings_.set(kTimeZoneIdKey, "UTC");
  }

  InMemorySettings settings_;
  // Noon, well outside the default sleep window, so a sleepy face appears only where a test moves
  // the clock.
  ManualClock clock_{utc(2025, 6, 10, 12)};
  SystemRandomSource random_;
  ToviCenter center_{settings_, clock_};
  ToviLookCenter looks_{settings_, random_};
  // How often the callback has run. The tests compare exact values, so each step depends on the
  // count left by the one before.
  int published_ = 0;
};

// The key joins the values with bars; 1380 and 420 are minutes after midnight, 23:00 and 07:00.
// Both learned texts are 7 bytes long, so the length alone could not tell them apart and the
// contents have to enter the key too.
TEST_F(ToviSettingsTest, SleepSettingsKey) {
  EXPECT_EQ(sleepSettingsKey(settings_), "auto|1380|420|false|0|0|false|1320|480");
  settings_.set(kToviSleepLearnedKey, bytes(R"({"a":1})"));
  const std::string first = sleepSettingsKey(settings_);
  settings_.set(kToviSleepLearnedKey, bytes(R"({"a":2})"));
  EXPECT_NE(sleepSettingsKey(settings_), first) << "learned bytes of equal length still change the key";
  // The learned length follows the first four fields as "|7|". If it were missing, find would give
  // npos, substr would return the whole key and the comparison would fail.
  EXPECT_EQ(first.substr(0, first.find("|7|")), "auto|1380|420|false");
}

TEST_F(ToviSettingsTest, DisabledStatesAndFooters) {
  // The level needs both the mascot and celebrations, the still switch only the mascot. The
  // level's text is matched with its case, so "Important" is unknown and falls back to all.
  const struct {
    const char* name;
    bool enabled;
    bool celebrations;
    const char* level;
    bool levelEnabled;
    bool stillEnabled;
    bool celebrationsSentence;
    bool importantFooter;
  } kCases[] = {
      {"defaults", true, true, "all", true, true, false, false},
      {"mascot off", false, true, "all", false, false, false, false},
      {"celebrations off", true, false, "all", false, true, true, false},
      {"important", true, true, "important", true, true, false, true},
      {"unknown level reads as all", true, true, "Important", true, true, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // New settings for each row hide nothing behind values left by an earlier one.
    InMemorySettings settings;
    settings.set(kToviEnabledKey, c.enabled);
    settings.set(kCelebrationsKey, c.celebrations);
    settings.set(kToviReactionLevelKey, c.level);
    const auto m = toviSettingsSectionModel(settings, clock_.now());
    EXPECT_EQ(m.levelEnabled, c.levelEnabled);
    EXPECT_EQ(m.stillEnabled, c.stillEnabled);
    // Only the opening or closing words are compared, enough to tell which footer was chosen.
    EXPECT_EQ(m.cardFooter.ends_with("поэтому крупных реакций сейчас нет."), c.celebrationsSentence);
    EXPECT_EQ(m.cardFooter.starts_with("Тови появляется только"), c.importantFooter);
  }
  InMemorySettings off;
  off.set(kToviSleepModeKey, "off");
  EXPECT_EQ(toviSettingsSectionModel(off, clock_.now()).nightFooter, "Тови не засыпает.");
  EXPECT_FALSE(toviSettingsSectionModel(off, clock_.now()).showsTimes);
  EXPECT_TRUE(toviSettingsSectionModel(settings_, clock_.now()).nightFooter.ends_with("но без звука."));
}

TEST_F(ToviSettingsTest, SectionWritesAndPublishesOnlyForTheSleepWindow) {
  ToviSettingsSection section(center_, &looks_, [this] { ++published_; }, {});
  EXPECT_EQ(published_, 0) << "opening publishes nothing";

  auto* mode = section.findChild<QComboBox*>(QStringLiteral("toviSleepMode"));
  // Two parents above the editor is the container that is hidden as a whole. isHidden works
  // although the section is never shown; isVisible would be false throughout.
  auto* times = section.findChild<QTimeEdit*>(QStringLiteral("toviSleepEnd"))->parentWidget()->parentWidget();
  EXPECT_TRUE(times->isHidden());
  mode->setCurrentIndex(1);
  // A combo box sends activated only for a choice made by the user, not for setCurrentIndex, so
  // the test sends it by hand.
  Q_EMIT mode->activated(1);
  EXPECT_EQ(settings_.get(kToviSleepModeKey), "manual");
  EXPECT_FALSE(times->isHidden()) << "manual mode shows the time editors";
  EXPECT_EQ(published_, 1);

  // 6 hours and 30 minutes are stored as 6 * 60 + 30 = 390 minutes.
  section.findChild<QTimeEdit*>(QStringLiteral("toviSleepEnd"))->setTime(QTime(6, 30));
  EXPECT_EQ(settings_.get(kToviSleepEndKey), 390);
  EXPECT_EQ(published_, 2) << "one publish for the new wake time";

  section.findChild<QCheckBox*>(QStringLiteral("toviSound"))->click();
  section.findChild<QCheckBox*>(QStringLiteral("toviStill"))->click();
  EXPECT_TRUE(settings_.get(kToviSoundKey));
  EXPECT_FALSE(settings_.get(kToviAnimationKey)) << "«Без анимаций» stores the inverse";
  EXPECT_EQ(published_, 2) << "reaction settings publish nothing";

  // The write goes past the section's own widgets, so the third publish can only come from the
  // section watching the settings.
  settings_.set(kQuietEnabled, true);  // changed elsewhere while shown
  EXPECT_EQ(published_, 3);

  // Switching the mascot off disables its motion and level controls but leaves the sound free to
  // change.
  section.findChild<QCheckBox*>(QStringLiteral("toviEnabled"))->click();
  EXPECT_FALSE(section.findChild<QCheckBox*>(QStringLiteral("toviStill"))->isEnabled());
  EXPECT_TRUE(section.findChild<QCheckBox*>(QStringLiteral("toviSound"))->isEnabled());
  EXPECT_FALSE(section.findChild<QWidget*>(QStringLiteral("toviReactionLevel"))->isEnabled());

  mode->setCurrentIndex(2);
  Q_EMIT mode->activated(2);
  EXPECT_TRUE(times->isHidden());
  EXPECT_EQ(settings_.get(kToviSleepEndKey), 390) << "hiding keeps the times";
}

TEST_F(ToviSettingsTest, LookRules) {
  ToviLookSettings look(center_, looks_, [this] { ++published_; });
  look.setAutomatic(false);
  EXPECT_EQ(published_, 1);
  EXPECT_FALSE(ToviLookCenter::loadToviLookAuto(settings_));
  EXPECT_EQ(look.model(clock_.now()).previewLabel, "Закреплённый образ");

  // The braces fill outfit, hat, backdrop and tone in that order, and what is left out takes its
  // default. Whole looks are compared, so a rule that changes a field it should leave alone fails
  // as well.
  const struct {
    const char* name;
    ToviLook start;
    std::function<void(ToviLookSettings&)> act;
    ToviLook expected;
  } kCases[] = {
      {"the red dress drops the traveller's hat", {ToviOutfit::traveler, ToviHat::travelerHat},
       [](ToviLookSettings& l) { l.chooseOutfit(ToviOutfit::redDress); }, {ToviOutfit::redDress, ToviHat::none}},
      {"sport keeps the cap", {ToviOutfit::traveler, ToviHat::cap},
       [](ToviLookSettings& l) { l.chooseOutfit(ToviOutfit::sport); }, {ToviOutfit::sport, ToviHat::cap}},
      {"an outfit keeps the tone",
       {ToviOutfit::traveler, ToviHat::none, ToviBackdrop::blue, {0.1, 0.2}},
       [](ToviLookSettings& l) { l.chooseOutfit(ToviOutfit::rest); },
       {ToviOutfit::rest, ToviHat::none, ToviBackdrop::blue, {0.1, 0.2}}},
      {"a background resets the tone",
       {ToviOutfit::traveler, ToviHat::none, ToviBackdrop::blue, {0.1, 0.2}},
       [](ToviLookSettings& l) { l.chooseBackdrop(ToviBackdrop::coral); },
       {ToviOutfit::traveler, ToviHat::none, ToviBackdrop::coral, {}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The start look is pinned behind the editor's back, so the draft has to be reloaded before
    // the action; otherwise the rule would work on the previous row's result.
    looks_.pinLook(c.start);
    look.reloadDraft();
    c.act(look);
    EXPECT_EQ(look.draft(), c.expected);
    EXPECT_EQ(ToviLookCenter::loadToviLookPinned(settings_), c.expected) << "pinned at once";
  }
  // Goes through the outfits to prove both directions: the helmet is offered with sport and with
  // none of the others listed here.
  for (ToviOutfit outfit : {ToviOutfit::traveler, ToviOutfit::sport, ToviOutfit::redDress, ToviOutfit::blueCasual,
                            ToviOutfit::rest, ToviOutfit::pajamas}) {
    const auto& hats = allowedHats(outfit);
    const bool helmet = std::find(hats.begin(), hats.end(), ToviHat::helmet) != hats.end();
    EXPECT_EQ(helmet, outfit == ToviOutfit::sport);
  }
  EXPECT_EQ(lookCaption({ToviOutfit::traveler, ToviHat::travelerHat}), "Путешественник, шляпа путешественника");
  // Without a hat the caption is the outfit alone, with no comma, and the backdrop is not
  // mentioned.
  EXPECT_EQ(lookCaption({ToviOutfit::pajamas, ToviHat::none, ToviBackdrop::navy}), "Пижама");
}

// In a language that capitalises nouns the headwear keeps its capital: the
// caption takes the table's own form, never the title lower-cased.
TEST_F(ToviSettingsTest, TheCaptionTakesTheHeadwearAsTheLanguageWritesIt) {
  const test::ScopedLanguageEnvironment environment("ru_RU", {"ru"});
  // The table has the hat under two keys, capitalised for the title and lower case for the
  // caption. Both give "Reisehut"; lower-casing the translated title would give "reisehut" and
  // fail.
  const test::ScopedLprojFolder tables(std::map<std::string, std::string>{
      {"de.lproj/t.json",
       R"({"Путешественник": "Reiseoutfit", "Шляпа путешественника": "Reisehut", "шляпа путешественника": "Reisehut"})"}});
  // The switch comes after the table is in place, so the German lookup below can find it.
  setAppLanguage("de");
  EXPECT_EQ(lookCaption({ToviOutfit::traveler, ToviHat::travelerHat}), "Reiseoutfit, Reisehut");
}

TEST_F(ToviSettingsTest, MascotOffKeepsThePickers) {
  settings_.set(kToviEnabledKey, false);
  ToviLookSettingsSection section(center_, looks_, [this] { ++published_; });
  EXPECT_FALSE(section.findChild<QCheckBox*>(QStringLiteral("toviLookAuto"))->isEnabled());
  EXPECT_FALSE(section.findChild<QPushButton*>(QStringLiteral("toviLookPin"))->isEnabled());
  // The checkbox is disabled while the mascot is off, so the change is made through the settings
  // object and refresh brings the widgets into line.
  section.settings().setAutomatic(false);
  section.refresh();
  auto* outfit = section.findChild<QComboBox*>(QStringLiteral("toviLookOutfit"));
  EXPECT_TRUE(outfit->isEnabled());
  // Turning automatic looks off may already have published, so only the increase is checked.
  const int before = published_;
  // The entry is found by its stored outfit value, not by position, so reordering the list does
  // not break the test.
  Q_EMIT outfit->activated(outfit->findData(static_cast<int>(ToviOutfit::sport)));
  EXPECT_EQ(ToviLookCenter::loadToviLookPinned(settings_).outfit, ToviOutfit::sport);
  EXPECT_EQ(published_, before + 1);
  auto* hat = section.findChild<QComboBox*>(QStringLiteral("toviLookHat"));
  // The hat list has to be rebuilt for the outfit just chosen, since each outfit allows its own
  // hats.
  EXPECT_EQ(hat->count(), 3) << "none, cap, helmet with sport";
}

// What the preview showed at the moment of switching becomes the pinned look, so nothing changes
// in front of the user. This editor has an empty callback, so switching must also work with nobody
// listening.
TEST_F(ToviSettingsTest, TurningAutomaticLooksOffPinsThePreview) {
  looks_.refresh(clock_.now());
  center_.noteAction(clock_.now());  // awake, not just woken
  ToviLookSettings look(center_, looks_, {});
  const auto before = look.model(clock_.now());
  ASSERT_TRUE(before.automatic);
  EXPECT_EQ(before.previewLabel, "Сейчас на Тови");
  look.setAutomatic(false);
  const auto after = look.model(clock_.now());
  EXPECT_EQ(after.picture.look, before.picture.look);
  EXPECT_EQ(after.draft, before.picture.look) << "the pickers show the pinned look";
  EXPECT_EQ(after.picture.emotion, ToviEmotion::happy);
  // Only the clock moves. The model takes its time as an argument, so the face turns sleepy at
  // 23:30 while the pinned clothes stay.
  clock_.set(utc(2025, 6, 10, 23, 30));
  EXPECT_EQ(look.model(clock_.now()).picture.look, before.picture.look) << "a pinned look stays at night";
  EXPECT_EQ(look.model(clock_.now()).picture.emotion, ToviEmotion::sleepy);
}

}  // namespace
}  // namespace quelto::test
