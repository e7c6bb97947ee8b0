#include "commands/habit_replies.h"

#include <gtest/gtest.h>

#include "domain/language_direction.h"
#include "support/language_test_environment.h"
#include "support/visual_text.h"

namespace quelto {
namespace {

TEST(HabitRepliesTest, TitleListsAndDayStatus) {
  EXPECT_EQ(habitReplyTitleList({"А", "Б", "В", "Г"}), "А, Б, В, Г");
  EXPECT_EQ(habitReplyTitleList({"А", "Б", "В", "Г", "Д"}), "А, Б, В, Г и ещё 1");
  const struct {
    const char* name;
    std::int64_t done;
    std::int64_t planned;
    std::vector<HabitReplyItem> open;
    std::vector<HabitReplyItem> period;
    const char* reply;
  } kCases[] = {
      {"all done", 3, 3, {}, {}, "Выполнено 3 из 3. Всё на сегодня сделано."},
      {"some done, no titles", 1, 3, {}, {}, "Выполнено 1 из 3."},
      {"open titles", 1, 3, {"Бег", "Чтение"}, {}, "Выполнено 1 из 3. Осталось: Бег, Чтение."},
      {"nothing planned, a week habit", 0, 0, {}, {"Чтение"},
       "На сегодня ничего не запланировано. На неделю или месяц ещё есть: Чтение."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(habitReplyDayStatus(c.done, c.planned, c.open, c.period), c.reply);
  }
}

TEST(HabitRepliesTest, LimitDayAndLoggedAmounts) {
  const HabitQuantity noLimit{HabitMeasure::atMost, 0, "", 0, false};
  const HabitQuantity limit{HabitMeasure::atMost, 3000, "", 0, false};
  const HabitQuantity norm{HabitMeasure::atLeast, 5000, "км", 0, false};
  EXPECT_EQ(habitReplyLimitDay("Сладкое", noLimit, 0),
            "«Сладкое»: день чистый. Срыв записывает команда «Записать количество».");
  EXPECT_NE(habitReplyLimitDay("Кофе", limit, 4000).find("Отметка этого не изменит."), std::string::npos);
  EXPECT_NE(habitReplyLimitDay("Кофе", limit, 2000).find("Порцию записывает"), std::string::npos);
  EXPECT_TRUE(habitReplyAmountLogged("Бег", norm, 2000, 5000).ends_with("Норма набрана."));
  EXPECT_FALSE(habitReplyAmountLogged("Бег", norm, 2000, 4000).ends_with("Норма набрана."));
  EXPECT_EQ(habitReplyMarked("Пробежка"), "Отмечено: «Пробежка».");
  EXPECT_EQ(habitReplyAmountSuffix("Бег", norm, 0).title, "Бег");
  EXPECT_EQ(habitReplyAmountSuffix("Бег", norm, 0).progress, "");
}

// What was added, and the day's total beside it, are said as every screen
// shows them: a counted amount to the thousandth, a timed one in minutes and
// seconds, so a typed half minute or a timer stopped after five seconds is
// never "+0", and the total is never cut below what was just added.
TEST(HabitRepliesTest, TheAddedAmountIsSaidAsRecorded) {
  const test::ScopedLanguageEnvironment language("ru_RU", {"ru"});
  const HabitQuantity timed{HabitMeasure::atLeast, 20000, "мин", 0, true};
  const HabitQuantity counted{HabitMeasure::atLeast, 5000, "км", 0, false};
  const struct {
    const char* name;
    HabitQuantity quantity;
    std::int64_t added;
    std::int64_t total;
    const char* reply;
  } kCases[] = {
      {"a timer's 24 min 59 s", timed, 24983, 24983, "«Т»: записано +24:59. 24:59 из 20\u00A0мин. Норма набрана."},
      {"a typed half minute", timed, 500, 10500, "«Т»: записано +0:30. 10:30 из 20\u00A0мин."},
      {"a typed half minute on an empty day", timed, 500, 500, "«Т»: записано +0:30. 0:30 из 20\u00A0мин."},
      {"a timer's five seconds", timed, 83, 83, "«Т»: записано +0:05. 0:05 из 20\u00A0мин."},
      {"whole minutes", timed, 5000, 20000, "«Т»: записано +5. 20 из 20\u00A0мин. Норма набрана."},
      {"a counted amount keeps its fraction", counted, 2500, 2500, "«Т»: записано +2,5. 2,5 из 5\u00A0км."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(habitReplyAmountLogged("Т", c.quantity, c.added, c.total), c.reply);
  }
}

// Sentences of a reply stand apart by a space, except where the language's
// full stop is a full-width one that already holds the room.
TEST(HabitRepliesTest, SentencesAreJoinedAsTheLanguageWrites) {
  const struct {
    const char* locale;
    const char* language;
    const char* reply;
  } kCases[] = {
      {"ja_JP", "ja", "1/3件完了しました。残り：Run。"},
      {"zh_CN", "zh-Hans", "已完成 1 / 3。还没做的：Run。"},
      {"en_US", "en", "1 of 3 done. Still to do: Run."},
      {"th_TH", "th", "ทำแล้ว 1 จาก 3 ยังเหลือ: Run"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    const test::ScopedLanguageEnvironment language(c.locale, {c.language});
    EXPECT_EQ(habitReplyDayStatus(1, 3, {"Run"}, {}), c.reply);
  }
}

// Right to left, a list of names runs right to left and each name in it
// reads in its own direction, however many of them are Latin; left to
// right, a Hebrew name keeps its own direction too. (Shown as the line
// stands on the screen, from left to right.)
TEST(HabitRepliesTest, ListedNamesEachReadInTheirOwnDirection) {
  const struct {
    const char* locale;
    const char* language;
    std::vector<HabitReplyItem> titles;
    const char* shown;
  } kCases[] = {
      {"he_IL", "he", {"Run", "Walk 2"}, "Walk 2 ,Run"},
      {"he_IL", "he", {"ריצה", "Run 5"}, "Run 5 ,הציר"},
      {"he_IL", "he", {"5 Run", "ריצה"}, "הציר ,5 Run"},
      {"en_US", "en", {"Run", "ריצה 2"}, "Run, 2 הציר"},
      {"en_US", "en", {"Run", "2 ריצה"}, "Run, הציר 2"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shown);
    const test::ScopedLanguageEnvironment language(c.locale, {c.language});
    EXPECT_EQ(test::shownLeftToRight(habitReplyTitleList(c.titles), isRightToLeftLanguage(c.language)), c.shown);
  }
}


// On a terminal, a Latin name listed with its amount in a right-to-left
// reply keeps one isolate, around the name alone: the amount reads in the
// sentence's direction, and no further marks show as boxes.
TEST(HabitRepliesTest, AListedAmountStandsOutsideItsNamesIsolateOnATerminal) {
  const test::ScopedLanguageEnvironment language("he_IL", {"he"});
  const HabitQuantity cups{HabitMeasure::atLeast, 21000, "כוסות", 0, false};
  const std::string reply =
      terminalDirectionText(habitReplyDayStatus(1, 3, {habitReplyAmountSuffix("Read 20", cups, 2000)}, {}), true);
  std::size_t marks = 0;
  for (const char* mark : {"\u2066", "\u2067", "\u2068", "\u2069"}) {
    for (std::size_t at = reply.find(mark); at != std::string::npos; at = reply.find(mark, at + 1)) ++marks;
  }
  EXPECT_EQ(marks, 2u) << reply;
  EXPECT_NE(reply.find("\u2068Read 20\u2069 ("), std::string::npos) << reply;
}

}  // namespace
}  // namespace quelto
