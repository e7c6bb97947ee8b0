#pragma once

#include <functional>
#include <optional>

#include <QFrame>

#include "domain/local_date.h"
#include "domain/period_calendar.h"
#include "domain/stats_engine.h"
#include "platform/deep_link.h"
#include "platform/subscription.h"
#include "ui/mascot/category_tovi_card_model.h"

class QTimer;
class QVBoxLayout;

namespace quelto {

class ModelContext;
class ToviCenter;

// The mascot's card for one goals category, 310 points wide, shown as a
// popup its host anchors: the category's next action with "Открыть", or the
// category sentence with "Открыть категорию"; while the mascot is tired the
// section "Сегодня полегче" to choose, see, replace or remove today's one
// focus; and "Скрыть Тови". It looks again every 60 seconds, when the
// centre's focus or sleep answer changes and at once when a sleep setting
// changes. Everything it shows comes from CategoryToviCardModel.
class CategoryToviCard : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kWidth = 310;

  // What the card reads: the store and the window's engine, today and
  // calendar, asked for at each evaluation.
  struct Inputs {
    ModelContext& context;
    std::function<StatsEngine()> engine;
    std::function<LocalDate()> today;
    std::function<PeriodCalendar()> calendar;
  };
  struct Actions {
    std::function<void(const DeepLink::GoalLink&)> onOpenGoal;
    std::function<void()> onOpenCategory;
    std::function<void()> onHide;
  };

  CategoryToviCard(std::string category, ToviCenter& center, Inputs inputs, Actions actions,
                   QWidget* parent = nullptr);
  ~CategoryToviCard() override;

  void reevaluate();
  const CategoryToviCardModel& model() const { return model_; }
  // Replaces the host's actions (a host that needs the card to make them).
  void setActions(Actions actions) { actions_ = std::move(actions); }

  // The card's actions, as its buttons run them.
  void openNext();
  void toggleChooser();
  void chooseFocus(const HintCandidate& hint);
  void clearFocus();

 private:
  void rebuild();

  std::string category_;
  ToviCenter& center_;
  Inputs inputs_;
  Actions actions_;
  bool choosing_ = false;
  CategoryToviCardModel model_;
  bool built_ = false;
  QVBoxLayout* outer_;
  QWidget* content_ = nullptr;
  QTimer* timer_;
  std::vector<Subscription> watches_;
};

}  // namespace quelto
