/*
 * Shows a habit's share picture in a dialog and lets the person save it. Everything turns on
 * rerender, which runs once when the dialog is built and again at each toggle of the checkbox: it
 * paints the full-size picture into image_ and scales that down for the preview. Sharing sends the
 * same image_, so what is saved matches what was previewed. The checkbox itself holds the hide
 * choice, which the picture and the preview title both read.
 */
#include "ui/habits/habit_share_sheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "domain/interface_language.h"
#include "domain/language_direction.h"
#include "domain/localization.h"
#include "store/habit.h"
#include "ui/components/accessible_names.h"
#include "ui/components/button_ink.h"
#include "ui/components/colors.h"
#include "ui/components/dialog_buttons.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/habits/habit_share_card.h"
#include "ui/habits/habit_share_data.h"
#include "ui/habits/habit_share_file.h"
#include "ui/settings/news_links.h"

namespace quelto {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

constexpr double kPreviewScale = 0.82;

}  // namespace

HabitShareSheet::HabitShareSheet(std::shared_ptr<Habit> habit, StatsEngine engine, QWidget* parent)
    : QDialog(parent), habit_(std::move(habit)), engine_(std::move(engine)) {
  setWindowTitle(qs(localized("Поделиться")));
  setMinimumSize(440, 620);
  auto* buttons = new DialogButtons(this);
  buttons->addCancel();
  QVBoxLayout* layout = layOutSheet(this, buttons, qs(localized("Поделиться"))).content;
  layout->setContentsMargins(0, 0, 0, 0);

  auto* column = new QWidget;
  auto* content = new QVBoxLayout(column);
  content->setContentsMargins(0, 20, 0, 20);
  content->setSpacing(18);
  preview_ = new QLabel;
  // The casts drop the fraction: 360 × 0.82 = 295.2 becomes a width of 295.
  preview_->setFixedSize(static_cast<int>(HabitShareCard::kWidth * kPreviewScale),
                         static_cast<int>(HabitShareCard::kHeight * kPreviewScale));
  setSpokenName(*preview_, qs(localized("Картинка прогресса")));
  content->addWidget(preview_, 0, Qt::AlignHCenter);
  hide_ = new QCheckBox(qs(localized("Скрыть название привычки")));
  auto* hideRow = new QHBoxLayout;
  hideRow->setContentsMargins(24, 0, 24, 0);
  hideRow->addWidget(hide_);
  content->addLayout(hideRow);
  share_ = new QPushButton(symbolIcon("square.and.arrow.up", Color::onAccent, SymbolWeight::semibold),
                           qs(localized("Поделиться картинкой")));
  share_->setMinimumHeight(44);
  share_->setFont(textFont(TextStyle::body, QFont::DemiBold));
  setAccentFill(share_, QStringLiteral("border-radius: 10px;"));
  // Hidden until rerender has a picture to offer.
  share_->setVisible(false);
  connect(share_, &QPushButton::clicked, this, [this] { share(); });
  auto* shareRow = new QHBoxLayout;
  shareRow->setContentsMargins(24, 0, 24, 0);
  shareRow->addWidget(share_);
  content->addLayout(shareRow);
  auto* note = new InkLabel(qs(localized("На картинке — только название привычки, серия и плитки последних недель. "
                                         "Заметки и суммы на неё не попадают.")),
                            secondaryTextColor);
  note->setFont(textFont(TextStyle::footnote));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignHCenter);
  note->setContentsMargins(24, 0, 24, 0);
  content->addWidget(note);
  content->addStretch(1);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // The scroll area takes ownership of the column, which was created without a parent.
  scroll->setWidget(column);
  layout->addWidget(scroll, 1);

  connect(hide_, &QCheckBox::toggled, this, [this] { rerender(); });
  // Must come after preview_, hide_ and share_ exist, since drawing the first picture uses all
  // three.
  rerender();
}

QString HabitShareSheet::footerAddress() {
  // The site's address as the about page links it, without the scheme and
  // the closing slash.
  QString address = QString::fromUtf8(kSiteBaseAddress.data(), static_cast<qsizetype>(kSiteBaseAddress.size()));
  // Only the https scheme is removed, while the loop below takes off however many slashes end the
  // address.
  address.remove(QStringLiteral("https://"));
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  return qs(localized(address.toStdString()));
}

QImage HabitShareSheet::render() const {
  // Twenty weeks fit the card's panel: the columns stand 15 units apart, so the last tile ends at
  // 12 + 19 × 15 + 12 = 309 of 316 units. A 21st would end at 324, past the edge.
  const HabitShareCard card = HabitShareCard::make(HabitShareData::make(*habit_, engine_, hidesTitle(), 20));
  return card.render(footerAddress(), isRightToLeftLanguage(interfaceLanguage()));
}

// Goes through the checkbox so that its toggled signal redraws the picture; setting the state it
// already has emits nothing and redraws nothing.
void HabitShareSheet::setHideTitle(bool hide) { hide_->setChecked(hide); }
bool HabitShareSheet::hidesTitle() const { return hide_->isChecked(); }

std::string HabitShareSheet::previewTitle() const { return sharePreviewTitle(habit_->title(), hidesTitle()); }

bool HabitShareSheet::share() {
  if (image_.isNull()) return false;
  return saveAndCopySharePicture(image_, previewTitle(), this);
}

void HabitShareSheet::rerender() {
  image_ = render();
  share_->setVisible(!image_.isNull());
  // The preview: the picture at 0.82 of the card's size, with rounded corners.
  const qreal ratio = devicePixelRatioF();
  const QSize size = preview_->size();
  // Allocated in device pixels: a width of 295 at ratio 2 takes 590. Setting the ratio next lets
  // the painting below keep to logical units.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  // A new pixmap has undefined contents, and the corners outside the clip are not painted, so they
  // must be cleared first.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 24 * kPreviewScale, 24 * kPreviewScale);
  painter.setClipPath(clip);
  // The picture is three times the card's size in pixels, so this usually shrinks it; the smooth
  // transform hint keeps small text and tiles from looking ragged.
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), image_);
  // Painting is ended explicitly so that the pixmap is complete and no longer in use by a painter
  // when the label gets it.
  painter.end();
  preview_->setPixmap(pixmap);
}

}  // namespace quelto
