/*
 * Holds the catalogue of suggested habits as constant tables, one for each category, and turns a
 * table into presets on request. Each public function pairs a category with its table and passes
 * both to build, which looks up the Russian texts in the current language and copies the rest.
 * Nothing is cached, so a later call follows a changed language. Presets come back in table order,
 * and all targets are in thousandths of the counted unit.
 */
#include "catalogs/habit_ideas.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "domain/localization.h"

namespace quelto {
namespace {

using M = HabitMeasure;
using C = Cadence;

// One idea as the catalogue lists it. Texts are Russian sources; the
// weekdays end at the first 0.
struct IdeaRow {
  // Copied untranslated, so it stays the same in every language; no id occurs twice in these
  // tables. A number in it is only part of the name: "gratitude-3" is a plain check with target 0.
  std::string_view id;
  // Source text for the lookup. It often repeats the target in words, as in "Читать 20 минут" with
  // 20000, so a change to one calls for a change to the other.
  std::string_view title;
  std::string_view icon;
  std::string_view colorName;
  // Decides how target reads: a check ignores it and keeps 0, atLeast has to reach it, atMost must
  // not exceed it.
  HabitMeasure measure;
  // Set only on atLeast rows whose target is in minutes. Those rows leave the unit empty.
  bool timed;
  // In thousandths of a step, glass, minute or hour: 8000000 is 8000 steps, and 7000 with the unit
  // "ч" is 7 hours. For atMost, 0 means not at all.
  std::int64_t target;
  // Empty for checks, for timed rows and for plain counts such as brushing teeth twice; build then
  // skips the lookup.
  std::string_view unit;
  Cadence cadence;
  // Filled only when the cadence is weekdays. Numbers run from 1 for Monday to 7 for Sunday, as
  // the rows for working days, 1 to 5, show. Unused places are zero.
  std::array<std::int8_t, 7> weekdays;
  // How many times a week a weekly habit is due. Rows of every other cadence keep it at 1.
  std::int64_t weeklyTarget;
  // Empty except in the steps row, which names "steps".
  std::string_view healthMetric;
};

// All of these are daily. Repeated acts are counted with atLeast and no unit, so teeth-2 has the
// target 2000 for two brushings, while fresh-air-20 and neck-back-5 are timed and read their
// targets as minutes. Only the first row carries a health metric.
constexpr IdeaRow kHealthRows[] = {
    {"steps-8000", "Пройти 8000 шагов", "figure.walk", "emerald", M::atLeast, false, 8000000, "шагов", C::daily, {}, 1, "steps"},
    {"vitamins", "Принять витамины", "pills.fill", "coral", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"teeth-2", "Почистить зубы утром и вечером", "sparkles", "sky", M::atLeast, false, 2000, "", C::daily, {}, 1, ""},
    {"floss-evening", "Зубная нить вечером", "sparkles", "sage", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"fresh-air-20", "Побыть на свежем воздухе 20 минут", "leaf.fill", "sage", M::atLeast, true, 20000, "", C::daily, {}, 1, ""},
    {"stretch-breaks-5", "Размяться после сидения", "figure.flexibility", "sky", M::atLeast, false, 5000, "", C::daily, {}, 1, ""},
    {"neck-back-5", "Разминка для шеи и спины 5 минут", "figure.flexibility", "violet", M::atLeast, true, 5000, "", C::daily, {}, 1, ""},
    {"eye-rest-3", "Дать глазам отдохнуть от экрана", "laptopcomputer", "slate", M::atLeast, false, 3000, "", C::daily, {}, 1, ""},
    {"stairs", "Подняться по лестнице вместо лифта", "figure.walk", "emerald", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"sunscreen", "Нанести солнцезащитный крем", "sun.max.fill", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"skincare", "Уход за кожей вечером", "heart.fill", "coral", M::check, false, 0, "", C::daily, {}, 1, ""},
};

// Shows two ways to ask for three sessions a week. The gym fixes the days with {1, 3, 5} and keeps
// weeklyTarget 1, while run-3 leaves the days open and sets weeklyTarget to 3. The home workout
// takes {2, 4, 6}, so it never shares a day with the gym. Push-ups and squats count repetitions
// with a unit; plank-2 is timed, so its 2000 is two minutes.
constexpr IdeaRow kSportRows[] = {
    {"exercise-10", "Зарядка 10 минут", "sunrise.fill", "gold", M::atLeast, true, 10000, "", C::daily, {}, 1, ""},
    {"walk-30", "Прогулка 30 минут", "figure.walk.motion", "emerald", M::atLeast, true, 30000, "", C::daily, {}, 1, ""},
    {"run-3", "Пробежка", "figure.run", "coral", M::check, false, 0, "", C::weekly, {}, 3, ""},
    {"gym", "Тренировка в зале", "dumbbell.fill", "burgundy", M::check, false, 0, "", C::weekdays, {1, 3, 5}, 1, ""},
    {"home-workout-20", "Домашняя тренировка 20 минут", "figure.run", "coral", M::atLeast, true, 20000, "", C::weekdays, {2, 4, 6}, 1, ""},
    {"pushups-20", "20 отжиманий", "figure.strengthtraining.traditional", "slate", M::atLeast, false, 20000, "отжиманий", C::daily, {}, 1, ""},
    {"squats-30", "30 приседаний", "dumbbell.fill", "sage", M::atLeast, false, 30000, "приседаний", C::daily, {}, 1, ""},
    {"plank-2", "Планка 2 минуты", "timer", "gold", M::atLeast, true, 2000, "", C::daily, {}, 1, ""},
    {"stretch-10", "Растяжка 10 минут", "figure.flexibility", "violet", M::atLeast, true, 10000, "", C::daily, {}, 1, ""},
    {"yoga-2", "Йога", "figure.yoga", "violet", M::check, false, 0, "", C::weekly, {}, 2, ""},
    {"swim", "Бассейн", "figure.pool.swim", "sky", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"bike", "Покататься на велосипеде", "bicycle", "sage", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"nature-trip", "Выбраться на природу", "leaf.fill", "emerald", M::check, false, 0, "", C::monthly, {}, 1, ""},
};

// Mostly checks, as most of these either happen or don't. sleep-7 is an amount but not a timed
// one: its 7000 is in hours, given by the unit "ч", whereas a timed target would read as 7
// minutes. pack-tomorrow lists {1, 2, 3, 4, 7}, the evenings before the working days 1 to 5, so
// Sunday is in and Friday is out.
constexpr IdeaRow kSleepRows[] = {
    {"bed-23", "Лечь до 23:00", "bed.double.fill", "violet", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"sleep-7", "Спать не меньше 7 часов", "moon.fill", "violet", M::atLeast, false, 7000, "ч", C::daily, {}, 1, ""},
    {"no-snooze", "Встать по будильнику без откладывания", "alarm.fill", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"no-screens-bed", "Без экранов за час до сна", "iphone", "slate", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"morning-no-phone", "Первые 30 минут утра без телефона", "sunrise", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"make-bed", "Заправить кровать", "bed.double.fill", "sage", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"no-coffee-15", "Без кофе после 15:00", "cup.and.saucer.fill", "burgundy", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"air-bedroom", "Проветрить спальню перед сном", "wind", "sky", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"evening-walk", "Вечерняя прогулка перед сном", "moon.fill", "sky", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"pack-tomorrow", "Собрать вещи на завтра с вечера", "bag.fill", "slate", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 7}, 1, ""},
};

// The coffee row is the only limit here: atMost with 2000 allows up to two cups, where the same
// number under atLeast would demand them. Water counts up to 8 glasses in the same thousandths.
// Cooking and fish are weekly checks due 3 and 2 times, so their number sits in weeklyTarget and
// the target stays 0.
constexpr IdeaRow kFoodRows[] = {
    {"water-8", "Выпить 8 стаканов воды", "drop.fill", "sky", M::atLeast, false, 8000, "стаканов", C::daily, {}, 1, ""},
    {"water-morning", "Стакан воды утром", "drop.fill", "emerald", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"breakfast", "Позавтракать", "frying.pan.fill", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"veggies", "Съесть овощи или зелень", "carrot.fill", "emerald", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"fruit", "Съесть фрукт", "leaf.fill", "coral", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"coffee-max-2", "Не больше 2 чашек кофе", "cup.and.saucer.fill", "burgundy", M::atMost, false, 2000, "чашек", C::daily, {}, 1, ""},
    {"meal-no-phone", "Поесть без телефона", "fork.knife", "slate", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"water-bottle", "Взять с собой бутылку воды", "bag.fill", "sky", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"lunch-box", "Взять обед с собой", "takeoutbag.and.cup.and.straw.fill", "sage", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"cook-home-3", "Приготовить еду дома", "frying.pan.fill", "coral", M::check, false, 0, "", C::weekly, {}, 3, ""},
    {"fish-2", "Рыба на обед или ужин", "fork.knife", "sky", M::check, false, 0, "", C::weekly, {}, 2, ""},
    {"menu-week", "Спланировать меню на неделю", "list.bullet.clipboard", "gold", M::check, false, 0, "", C::weekly, {}, 1, ""},
};

// Reading appears twice with different measures: read-20 is timed and aims at 20 minutes,
// read-pages-10 counts 10 pages with a unit. write-200 needs 200000 to mean 200 words. Courses and
// podcasts are weekly checks, so the 3 and 2 in their ids match weeklyTarget, not target.
constexpr IdeaRow kMindRows[] = {
    {"read-20", "Читать 20 минут", "book.fill", "gold", M::atLeast, true, 20000, "", C::daily, {}, 1, ""},
    {"read-pages-10", "Прочитать 10 страниц", "book.fill", "sage", M::atLeast, false, 10000, "страниц", C::daily, {}, 1, ""},
    {"language-15", "Иностранный язык 15 минут", "globe", "sky", M::atLeast, true, 15000, "", C::daily, {}, 1, ""},
    {"words-5", "Выучить 5 новых слов", "globe", "violet", M::atLeast, false, 5000, "слов", C::daily, {}, 1, ""},
    {"journal", "Записать мысли в дневник", "pencil", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"learn-new", "Узнать что-то новое", "lightbulb.fill", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"puzzle", "Решить головоломку", "brain.head.profile", "coral", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"instrument-20", "Играть на инструменте 20 минут", "music.note", "violet", M::atLeast, true, 20000, "", C::daily, {}, 1, ""},
    {"draw-15", "Рисовать 15 минут", "paintbrush.fill", "coral", M::atLeast, true, 15000, "", C::daily, {}, 1, ""},
    {"write-200", "Написать 200 слов", "pencil", "sage", M::atLeast, false, 200000, "слов", C::daily, {}, 1, ""},
    {"course-3", "Урок онлайн-курса", "graduationcap.fill", "emerald", M::check, false, 0, "", C::weekly, {}, 3, ""},
    {"podcast-2", "Послушать подкаст или лекцию", "headphones", "sky", M::check, false, 0, "", C::weekly, {}, 2, ""},
};

// Most rows are due on the working days 1 to 5. The two week rows hold a single day each, 5 for
// looking back on Friday and 7 for planning on Sunday; the zero after it ends the list. skills-30
// is both timed and weekly: 30 minutes a session in target, three sessions in weeklyTarget.
constexpr IdeaRow kWorkRows[] = {
    {"plan-day", "Составить план на день", "checklist", "gold", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"main-task", "Сделать главное дело дня", "flag.fill", "burgundy", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"deep-work-60", "Работа без отвлечений 60 минут", "timer", "slate", M::atLeast, true, 60000, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"inbox", "Разобрать почту", "envelope.fill", "sky", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"work-no-social", "Рабочие часы без соцсетей", "iphone", "slate", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"lunch-away", "Пообедать не за рабочим столом", "fork.knife", "sage", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"tidy-desk", "Убрать рабочий стол", "laptopcomputer", "sage", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"tomorrow-3", "Записать три задачи на завтра", "pencil", "gold", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"finish-on-time", "Закончить работу вовремя", "briefcase.fill", "emerald", M::check, false, 0, "", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"week-review", "Подвести итоги недели", "calendar", "violet", M::check, false, 0, "", C::weekdays, {5}, 1, ""},
    {"plan-week", "Спланировать неделю", "calendar", "gold", M::check, false, 0, "", C::weekdays, {7}, 1, ""},
    {"skills-30", "Профессиональное развитие 30 минут", "chart.line.uptrend.xyaxis", "emerald", M::atLeast, true, 30000, "", C::weekly, {}, 3, ""},
    {"resume", "Обновить резюме или портфолио", "doc.text.fill", "slate", M::check, false, 0, "", C::monthly, {}, 1, ""},
};

// Only tidy-10 is timed. dog-walk-2 counts two walks a day as a target of 2000, while trash,
// laundry and plants put their 3, 2 and 2 in weeklyTarget because they are counted by the week.
// The big clean is tied to Saturday with {6}; the other weekly chores leave the day open.
constexpr IdeaRow kHomeRows[] = {
    {"tidy-10", "Уборка 10 минут", "sparkles", "sky", M::atLeast, true, 10000, "", C::daily, {}, 1, ""},
    {"dishes", "Помыть посуду сразу после еды", "house.fill", "emerald", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"dog-walk-2", "Погулять с собакой", "pawprint.fill", "coral", M::atLeast, false, 2000, "", C::daily, {}, 1, ""},
    {"trash-3", "Вынести мусор", "trash.fill", "slate", M::check, false, 0, "", C::weekly, {}, 3, ""},
    {"laundry-2", "Стирка", "washer.fill", "slate", M::check, false, 0, "", C::weekly, {}, 2, ""},
    {"plants-2", "Полить цветы", "leaf.fill", "emerald", M::check, false, 0, "", C::weekly, {}, 2, ""},
    {"deep-clean", "Большая уборка", "house.fill", "sage", M::check, false, 0, "", C::weekdays, {6}, 1, ""},
    {"groceries-week", "Закупить продукты на неделю", "cart.fill", "gold", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"bedding", "Сменить постельное бельё", "bed.double.fill", "sky", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"declutter-shelf", "Разобрать одну полку или ящик", "house.fill", "violet", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"meters", "Передать показания счётчиков", "doc.text.fill", "slate", M::check, false, 0, "", C::monthly, {}, 1, ""},
    {"phone-cleanup", "Навести порядок в телефоне и фото", "iphone", "slate", M::check, false, 0, "", C::monthly, {}, 1, ""},
};

// no-impulse is an atMost row with target 0, so a day succeeds as long as nothing is counted, and
// a mark stands for a slip. The remaining rows are checks apart from the timed reading row, which
// asks for 15 minutes twice a week. Half or so of the list is monthly, with weeklyTarget left at
// 1.
constexpr IdeaRow kFinanceRows[] = {
    {"expenses", "Записать расходы за день", "creditcard.fill", "emerald", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"no-impulse", "Без импульсных покупок", "bag.fill", "burgundy", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"save-week", "Отложить деньги", "banknote.fill", "emerald", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"balances", "Проверить баланс счетов", "chart.pie.fill", "sky", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"shopping-list", "Составить список покупок перед магазином", "list.bullet", "sage", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"finance-reading-15", "Почитать о финансах 15 минут", "chart.line.uptrend.xyaxis", "sky", M::atLeast, true, 15000, "", C::weekly, {}, 2, ""},
    {"budget-month", "Проверить бюджет", "chart.pie.fill", "gold", M::check, false, 0, "", C::monthly, {}, 1, ""},
    {"bills", "Оплатить счета", "doc.text.fill", "slate", M::check, false, 0, "", C::monthly, {}, 1, ""},
    {"subscriptions", "Проверить подписки", "creditcard.fill", "violet", M::check, false, 0, "", C::monthly, {}, 1, ""},
    {"savings-check", "Проверить прогресс накоплений", "banknote.fill", "gold", M::check, false, 0, "", C::monthly, {}, 1, ""},
    {"family-budget", "Обсудить бюджет с семьёй", "person.2.fill", "coral", M::check, false, 0, "", C::monthly, {}, 1, ""},
};

// Time with the family and play with a child are timed at 30 and 20 minutes; all other rows are
// checks. Only friend-message-2 is due more than once a week. Rows need not be grouped by cadence:
// the weekly call to parents comes first because build keeps the table's order.
constexpr IdeaRow kRelationsRows[] = {
    {"call-parents", "Позвонить родителям", "phone.fill", "coral", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"family-time-30", "Время с семьёй без телефона 30 минут", "person.2.fill", "coral", M::atLeast, true, 30000, "", C::daily, {}, 1, ""},
    {"ask-day", "Спросить близкого, как прошёл день", "message.fill", "sky", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"thanks", "Сказать спасибо или сделать комплимент", "hand.thumbsup", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"hug", "Обнять близких", "heart.fill", "coral", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"play-child-20", "Поиграть с ребёнком 20 минут", "figure.2.and.child.holdinghands", "sage", M::atLeast, true, 20000, "", C::daily, {}, 1, ""},
    {"bedtime-story", "Почитать ребёнку перед сном", "book.fill", "violet", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"friend-message-2", "Написать другу", "message.fill", "sky", M::check, false, 0, "", C::weekly, {}, 2, ""},
    {"date-night", "Свидание или вечер вдвоём", "heart.fill", "burgundy", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"good-deed", "Сделать доброе дело", "gift.fill", "coral", M::check, false, 0, "", C::weekly, {}, 1, ""},
    {"meet-friends", "Встретиться с друзьями", "person.2.fill", "emerald", M::check, false, 0, "", C::monthly, {}, 1, ""},
    {"visit-family", "Навестить родных", "house.fill", "sage", M::check, false, 0, "", C::monthly, {}, 1, ""},
};

// gratitude-3 is a check for the whole act of writing, so its three entries are not counted one by
// one. The timed rows run from 5 to 30 minutes, and hobby-30 asks for its half hour three times a
// week. hour-no-phone is a check in spite of its title: neither a target nor a timer holds the
// hour.
constexpr IdeaRow kCalmRows[] = {
    {"meditate-10", "Медитация 10 минут", "figure.mind.and.body", "violet", M::atLeast, true, 10000, "", C::daily, {}, 1, ""},
    {"breathing-5", "Дыхательные упражнения 5 минут", "wind", "sky", M::atLeast, true, 5000, "", C::daily, {}, 1, ""},
    {"gratitude-3", "Записать три благодарности", "pencil", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"mood", "Отметить настроение", "face.smiling", "gold", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"silence-10", "Побыть в тишине 10 минут", "leaf.fill", "sage", M::atLeast, true, 10000, "", C::daily, {}, 1, ""},
    {"hour-no-phone", "Час без телефона", "iphone", "slate", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"morning-no-news", "Утро без новостей", "sun.horizon.fill", "slate", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"music", "Послушать любимую музыку", "music.note", "violet", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"photo-day", "Сделать фото дня", "camera.fill", "sky", M::check, false, 0, "", C::daily, {}, 1, ""},
    {"hobby-30", "Время на хобби 30 минут", "paintbrush.fill", "coral", M::atLeast, true, 30000, "", C::weekly, {}, 3, ""},
    {"warm-bath-2", "Тёплая ванна перед сном", "bathtub.fill", "sky", M::check, false, 0, "", C::weekly, {}, 2, ""},
    {"free-evening", "Вечер без дел", "sofa.fill", "violet", M::check, false, 0, "", C::weekly, {}, 1, ""},
};

// Every row is atMost. Most have target 0, which allows none at all; social-30, tv-60 and games-60
// allow 30, 60 and 60 minutes instead. Those three name the unit "мин" and are not timed, unlike
// the minute rows of the other tables. games-60 applies on days 1 to 5 only, as its title says, so
// the weekend is left free.
constexpr IdeaRow kQuitRows[] = {
    {"no-sweets", "Без сладкого", "birthday.cake.fill", "coral", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"no-smoking", "Не курю", "nosign", "emerald", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"no-alcohol", "Без алкоголя", "wineglass.fill", "burgundy", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"no-fastfood", "Без фастфуда", "takeoutbag.and.cup.and.straw.fill", "gold", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"no-soda", "Без сладких напитков", "waterbottle.fill", "sky", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"no-energy-drinks", "Без энергетиков", "bolt.fill", "gold", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"no-late-snack", "Без перекусов на ночь", "moon.fill", "violet", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"social-30", "Соцсети не больше 30 минут", "iphone", "slate", M::atMost, false, 30000, "мин", C::daily, {}, 1, ""},
    {"tv-60", "Сериалы не больше часа", "tv.fill", "violet", M::atMost, false, 60000, "мин", C::daily, {}, 1, ""},
    {"games-60", "Игры в будни не больше часа", "gamecontroller.fill", "sky", M::atMost, false, 60000, "мин", C::weekdays, {1, 2, 3, 4, 5}, 1, ""},
    {"no-phone-bed", "Без телефона в постели", "iphone", "slate", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"no-nail-biting", "Не грызу ногти", "hand.raised.fill", "sage", M::atMost, false, 0, "", C::daily, {}, 1, ""},
    {"no-swearing", "Без ругательств", "mouth.fill", "slate", M::atMost, false, 0, "", C::daily, {}, 1, ""},
};
// Copies each row into a preset that owns its strings and keeps nothing of the table. Rows are not
// checked here: a weekdays row without days, or a target that disagrees with its title, passes
// straight through. An empty table gives an empty list.
std::vector<HabitPreset> build(HabitIdeaCategory category, std::span<const IdeaRow> rows) {
  std::vector<HabitPreset> ideas;
  ideas.reserve(rows.size());
  for (const IdeaRow& row : rows) {
    HabitPreset idea;
    idea.id = std::string(row.id);
    // Looked up in this order (title, unit, category), as each idea is made.
    idea.title = localized(row.title);
    // An empty unit is never looked up; the preset's unit keeps its default.
    if (!row.unit.empty()) idea.unit = localized(row.unit);
    // Looked up for each idea, so the category text is in the same language as the idea's title.
    idea.category = category.title();
    idea.icon = std::string(row.icon);
    idea.colorName = std::string(row.colorName);
    idea.measure = row.measure;
    idea.timed = row.timed;
    idea.target = row.target;
    idea.cadence = row.cadence;
    for (const std::int8_t day : row.weekdays) {
      // {1, 3, 5} is stored as 1, 3, 5, 0, 0, 0, 0 and gives three days. A full week of seven has
      // no 0 and ends with the array.
      if (day == 0) break;
      idea.weekdays.push_back(day);
    }
    idea.weeklyTarget = row.weeklyTarget;
    idea.healthMetric = std::string(row.healthMetric);
    // The preset is moved into the list, so it must be complete before this point.
    ideas.push_back(std::move(idea));
  }
  return ideas;
}

}  // namespace

// The table's length travels with the span, so a row added to a table needs no other change. The
// category and the table must match, because the category title is taken from the argument and not
// from the rows.
std::vector<HabitPreset> healthIdeas() { return build(HabitIdeaCategory::health, kHealthRows); }
std::vector<HabitPreset> sportIdeas() { return build(HabitIdeaCategory::sport, kSportRows); }
std::vector<HabitPreset> sleepIdeas() { return build(HabitIdeaCategory::sleep, kSleepRows); }
std::vector<HabitPreset> foodIdeas() { return build(HabitIdeaCategory::food, kFoodRows); }
std::vector<HabitPreset> mindIdeas() { return build(HabitIdeaCategory::mind, kMindRows); }
// Each call builds a fresh list with new lookups; a caller that needs it repeatedly within one
// language can keep the result.
std::vector<HabitPreset> workIdeas() { return build(HabitIdeaCategory::work, kWorkRows); }
std::vector<HabitPreset> homeIdeas() { return build(HabitIdeaCategory::home, kHomeRows); }
std::vector<HabitPreset> financeIdeas() { return build(HabitIdeaCategory::finance, kFinanceRows); }
std::vector<HabitPreset> relationsIdeas() { return build(HabitIdeaCategory::relations, kRelationsRows); }
std::vector<HabitPreset> calmIdeas() { return build(HabitIdeaCategory::calm, kCalmRows); }
// The limit habits have a category of their own, though single atMost rows also stand in the food
// and finance tables.
std::vector<HabitPreset> quitIdeas() { return build(HabitIdeaCategory::quit, kQuitRows); }

}  // namespace quelto
