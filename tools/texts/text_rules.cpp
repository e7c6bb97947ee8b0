#include "texts/text_rules.h"

namespace quelto::texts {

namespace {

using enum LiteralUse;

// Files (and single literals) under src/. A rule that names a literal wins
// over its file's rule. A rule that matches nothing fails the scan's test, so
// this table follows the code.
constexpr LiteralRule kRules[] = {
    // Catalogues, demo data and the labels of enumerations: rows of source
    // texts, looked up where a row is read.
    {"catalogs/habit_ideas.cpp", "", text},
    {"catalogs/habit_preset.cpp", "", text},
    {"catalogs/goal_templates.cpp", "", text},
    {"catalogs/demo_habits.cpp", "", text},
    {"catalogs/demo_goals.cpp", "", text},
    {"domain/health_metric.cpp", "", text},
    {"domain/tracker_spec.cpp", "", text},
    {"operations/habit_edit.cpp", "", text},
    {"commands/command_shortcuts.h", "", text},
    {"backup/history_export.cpp", "", text},
    {"ui/components/habit_color.cpp", "", text},
    {"ui/components/palette.cpp", "", text},
    {"store/store_failure_text.cpp", "", text},
    {"store/sql_error.h", "", text},
    {"ui/settings/settings_data_model.cpp", "", text},
    {"ui/settings/settings_screen.cpp", "", text},
    {"ui/goals/plan/tracker_editor_sheet.cpp", "", text},
    {"ui/mascot/category_tovi_card_model.cpp", "", text},
    // Sources chosen first and looked up once chosen.
    {"ui/today/habit_day_actions.cpp", "", text},
    {"ui/today/mark_messages.cpp", "", text},
    {"ui/today/pinned_goals_model.cpp", "", text},
    {"commands/command_request.cpp", "Какую привычку отметить?", text},
    {"commands/command_request.cpp", "Для какой привычки записать?", text},

    // The units the program offers: each with its amounts in plural forms.
    {"domain/unit_forms.cpp", "", unit},

    // Words a typed or spoken habit name, unit or command is matched against,
    // in every language: never shown.
    {"commands/habit_name_matching.cpp", "", notShown},
    {"domain/unit_words.cpp", "", notShown},
    // A pattern that strips the year abbreviation from Russian dates.
    {"domain/date_texts.cpp", "\\s*г\\.", notShown},
    // The backup's own name for the program: data, the same in every language.
    {"backup/backup_file.h", "", notShown},
    {"commands/command_samples.cpp", "Квелто", notShown},
    // Diagnostics of a damaged date in a file, kept with the reader's faults.
    {"domain/local_date.cpp", "", notShown},
    // The program's name as the desktop's sound service knows it.
    {"app/canberra_reaction_sound.cpp", "", notShown},
};

}  // namespace

std::span<const LiteralRule> literalRules() { return kRules; }

}  // namespace quelto::texts
