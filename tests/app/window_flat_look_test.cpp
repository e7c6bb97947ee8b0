// The one flat look of the real window's notices, alerts and «•••» buttons:
// the program's own flat symbols, an alert's title in the type of a heading,
// no desktop picture on a dialog's standard button, and no arrow of the
// style's beside a symbol that already says it opens a menu.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/app_test_support.h"
#include "app/window_fixture.h"
#include "operations/save_path.h"
#include "store/goal.h"
#include "support/language_test_environment.h"
#include "ui/components/app_router.h"
#include "ui/components/app_style.h"
#include "ui/components/app_theme.h"
#include "ui/components/appearance_store.h"
#include "ui/components/app_tab.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/palette.h"
#include "ui/pixels.h"

namespace quelto {
namespace {

using test::WindowFixture;

// Fusion as a desktop sets it up that wants pictures on the standard buttons
// of dialogs ("OK" with a tick), as many Linux desktops' themes do.
class DesktopWithButtonPictures : public QProxyStyle {
 public:
  DesktopWithButtonPictures() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The program's style over such a desktop, for as long as it lives; then
// the style and the palette it found come back.
class ProgramStyleOnSuchADesktop {
 public:
  ProgramStyleOnSuchADesktop()
      : found_((test::ensureApplication(), QApplication::style())), palette_(QApplication::palette()) {
    // Lent, not given away: setting another style would delete it.
    foundParent_ = found_->parent();
    found_->setParent(nullptr);
    auto* style = new AppStyle;
    style->setBaseStyle(new DesktopWithButtonPictures);
    QApplication::setStyle(style);
  }
  ~ProgramStyleOnSuchADesktop() {
    QApplication::setStyle(found_);
    if (foundParent_ != nullptr) found_->setParent(foundParent_);
    QApplication::setPalette(palette_);
  }
  ProgramStyleOnSuchADesktop(const ProgramStyleOnSuchADesktop&) = delete;
  ProgramStyleOnSuchADesktop& operator=(const ProgramStyleOnSuchADesktop&) = delete;

 private:
  QStyle* found_;
  QObject* foundParent_ = nullptr;
  QPalette palette_;
};

// The colours of `picture`'s opaque pixels: one for a flat symbol, many for
// a shaded picture.
std::set<QRgb> opaqueColours(const QPixmap& picture) {
  std::set<QRgb> colours;
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 255) colours.insert(pixel);
    }
  }
  return colours;
}

// The label of `box` that shows `text`; null when none does.
const QLabel* labelShowing(const QMessageBox& box, const QString& text) {
  for (const QLabel* label : box.findChildren<QLabel*>()) {
    if (label->isVisible() && label->text() == text) return label;
  }
  return nullptr;
}

// Every notice and alert of the window shows its flat symbol in the
// program's own set, heads an alert with its title in the type of a
// heading and puts no picture on a button, even where the desktop asks
// for pictures on "OK".
TEST(WindowFlatLookTest, NoticesAndAlertsShareOneFlatLook) {
  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  const ProgramStyleOnSuchADesktop desktop;
  WindowFixture f;
  f.open();
  const struct {
    const char* name;
    std::function<QMessageBox*()> open;
    QString title;    // shown in heading type; none for a notice
    QString message;  // shown in the body's type
  } kCases[] = {
      {"a notice",
       [&] { return notice(f.window.get(), QStringLiteral("Файл сохранён."), NoticeKind::information); },
       {},
       QStringLiteral("Файл сохранён.")},
      {"an error notice",
       [&] { return notice(f.window.get(), QStringLiteral("Не удалось сохранить файл."), NoticeKind::error); },
       {},
       QStringLiteral("Не удалось сохранить файл.")},
      {"a destructive question",
       [&] {
         return destructiveQuestion(f.window.get(), QStringLiteral("Удалить цель?"),
                                    QStringLiteral("Все записи цели будут удалены."), QStringLiteral("Удалить"));
       },
       QStringLiteral("Удалить цель?"),
       QStringLiteral("Все записи цели будут удалены.")},
      {"a failed save",
       [&]() -> QMessageBox* {
         f.notifications.post(std::string(kProgressSaveFailed));
         QApplication::processEvents();
         for (QMessageBox* box : f.window->findChildren<QMessageBox*>()) {
           if (box->isVisible()) return box;
         }
         return nullptr;
       },
       QStringLiteral("Изменения не сохранены"),
       QStringLiteral("Не удалось сохранить данные. Изменение отменено. Попробуйте ещё раз; введённый текст в форме "
                      "сохранён.")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QPointer<QMessageBox> box = c.open();
    ASSERT_FALSE(box.isNull());
    box->show();
    QApplication::processEvents();
    EXPECT_EQ(opaqueColours(box->iconPixmap()).size(), 1U) << "a flat symbol in one colour";
    for (const QAbstractButton* button : box->buttons()) {
      EXPECT_TRUE(button->icon().isNull()) << "a picture on «" << button->text().toStdString() << "»";
    }
    if (!c.title.isEmpty()) {
      const QLabel* title = labelShowing(*box, c.title);
      ASSERT_NE(title, nullptr) << "the title heads the box";
      EXPECT_GE(QFontInfo(title->font()).weight(), QFont::DemiBold);
    }
    const QLabel* message = labelShowing(*box, c.message);
    ASSERT_NE(message, nullptr);
    EXPECT_LT(QFontInfo(message->font()).weight(), QFont::DemiBold) << "the message keeps the body's type";
    box->done(QDialog::Rejected);
    QApplication::processEvents();
    if (!box.isNull() && !box->testAttribute(Qt::WA_DeleteOnClose)) delete box;
    QApplication::processEvents();
  }
}

// An open notice's or alert's symbol takes the colour of a new look at once,
// as a fresh one would show it.
TEST(WindowFlatLookTest, AnOpenAlertsSymbolFollowsTheLook) {
  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  WindowFixture f;
  (void)f.settings.set(kAppearanceKey, std::string("light"));
  const AppTheme theme(f.settings, AppearanceStore::shared());
  f.open();
  const struct {
    const char* name;
    std::function<QMessageBox*()> open;
    std::function<QColor()> colour;
  } kCases[] = {
      {"a notice", [&] { return notice(f.window.get(), QStringLiteral("Файл сохранён."), NoticeKind::information); },
       [] { return Color::accent(); }},
      {"a warning",
       [&] {
         return alertBox(f.window.get(), QMessageBox::Warning, QStringLiteral("Не удалось перезапустить"), {});
       },
       [] { return Color::negative(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<QMessageBox> box(c.open());
    box->show();
    for (const char* look : {"dark", "light"}) {
      SCOPED_TRACE(look);
      (void)f.settings.set(kAppearanceKey, std::string(look));
      QApplication::processEvents();
      EXPECT_EQ(opaqueColours(box->iconPixmap()), std::set<QRgb>{c.colour().rgb()});
    }
  }
}

// A «•••» button draws its symbol and nothing beside it: no arrow of the
// style's in a corner, on Today, on a goal's page and beside a step alike.
TEST(WindowFlatLookTest, MenuButtonsDrawTheirSymbolAlone) {
  const test::ScopedLanguageEnvironment language{"ru_RU", {"ru"}};
  WindowFixture f;
  const auto goal = f.addGoal("Марафон", "steps");
  f.addStep(*goal, "Пробежать 10 км");
  f.open();
  const struct {
    const char* name;
    std::function<void()> show;
    QString button;
  } kCases[] = {
      {"Today", [&] { f.router().setTab(AppTab::today); }, QStringLiteral("Ещё")},
      {"a goal's page", [&] { f.router().openGoal(goal->id(), std::nullopt); }, QStringLiteral("Действия с целью")},
      {"a step's menu", [] {}, QStringLiteral("Запланировать шаг на день")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.show();
    QApplication::processEvents();
    QToolButton* button = nullptr;
    for (QToolButton* each : f.window->findChildren<QToolButton*>()) {
      if (each->isVisible() && each->accessibleName() == c.button) button = each;
    }
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    const QImage drawn = button->grab().toImage();
    const QSize side = button->iconSize();
    const QRect symbol(QPoint((drawn.width() - side.width()) / 2, (drawn.height() - side.height()) / 2), side);
    const QColor ground = test::dominantColor(drawn, drawn.rect());
    int beside = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        if (symbol.contains(x, y)) continue;
        const QColor pixel = drawn.pixelColor(x, y);
        if (std::abs(pixel.red() - ground.red()) + std::abs(pixel.green() - ground.green()) +
                std::abs(pixel.blue() - ground.blue()) > 24) {
          ++beside;
        }
      }
    }
    EXPECT_EQ(beside, 0) << "pixels drawn beside the symbol";
  }
}

}  // namespace
}  // namespace quelto
