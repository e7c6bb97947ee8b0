/*
 * Lays out a card with two controls side by side, a wide link that opens the news channel and a
 * small close button, and keeps its visibility in step with the settings. Closing only writes a
 * setting; the observer of that setting calls `refresh`, which asks `showsNewsBanner` for the
 * answer. Demo mode is observed in the same way, so the banner can come and go without being
 * rebuilt.
 */
#include "ui/settings/news_banner.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QAbstractButton>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "operations/data_services.h"
#include "ui/components/accessible_names.h"
#include "ui/components/card_section.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"
#include "ui/components/symbol_label.h"
#include "ui/settings/news_links.h"

namespace quelto {
namespace {

constexpr int kDisc = 36;

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

// The megaphone on a disc of the accent colour, both read when painted, so
// a new accent shows at once.
class AccentDisc : public QWidget {
 public:
  AccentDisc() {
    setObjectName(QStringLiteral("newsBannerDisc"));
    setFixedSize(kDisc, kDisc);
    // The disc covers part of the link; with the mouse let through, a click on it reaches the
    // button beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color::accent());
    painter.drawEllipse(QRectF(rect()));
    paintSymbol(painter, QRectF(rect()), "megaphone.fill", Color::onAccent(), textPixelSize(TextStyle::body),
                SymbolWeight::semibold);
  }
};

// A button whose label is laid out inside it and sized by that layout.
class BannerLink : public QAbstractButton {
 public:
  BannerLink() {
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the link but a click does not focus it, so the focus frame stays a sign for
    // keyboard use.
    setFocusPolicy(Qt::TabFocus);
  }

 protected:
  // Paints nothing but the focus frame, as the visible label consists of child widgets that paint
  // themselves.
  void paintEvent(QPaintEvent* /*event*/) override {
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
};

}  // namespace

NewsBanner::NewsBanner(Settings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("newsBanner"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* card = new CardSection(this);
  outer->addWidget(card);

  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 2, 0, 2);
  line->setSpacing(12);

  // The whole label opens the channel: the disc, the two lines and the arrow.
  auto* open = new BannerLink;
  open->setObjectName(QStringLiteral("newsBannerOpen"));
  // The button has no text of its own, so its two visible lines are given again as spoken name and
  // description.
  setSpokenName(*open, text("Новости"));
  setSpokenDescription(*open, text("Обновления и советы — в нашем канале в Telegram"));
  // The layout sits on the button itself. `QAbstractButton` leaves the size hint to `QWidget`,
  // which takes it from the layout, whereas a `QPushButton` would work out its own from its empty
  // text.
  auto* label = new QHBoxLayout(open);
  label->setContentsMargins(0, 0, 0, 0);
  label->setSpacing(12);
  label->addWidget(new AccentDisc, 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto* title = new InkLabel(text("Новости"));
  title->setObjectName(QStringLiteral("newsBannerTitle"));
  title->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
  texts->addWidget(title);
  auto* detail = new InkLabel(text("Обновления и советы — в нашем канале в Telegram"), secondaryTextColor);
  detail->setObjectName(QStringLiteral("newsBannerDetail"));
  detail->setFont(textFont(TextStyle::footnote));
  detail->setWordWrap(true);
  texts->addWidget(detail);
  label->addLayout(texts, 1);
  label->addSpacing(4);
  auto* arrow = new SymbolLabel("arrow.up.forward", secondaryTextColor, textPixelSize(TextStyle::footnote),
                                SymbolWeight::semibold);
  arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->addWidget(arrow, 0, Qt::AlignVCenter);
  // Like the disc and the arrow, the texts pass the mouse on, so that no part of the label
  // swallows a click meant for the link.
  for (QWidget* part : {static_cast<QWidget*>(title), static_cast<QWidget*>(detail)}) {
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // The channel's address can be used directly instead of `newsAddress`: the banner is shown only
  // for a Russian interface, where both are the same.
  connect(open, &QAbstractButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(QString::fromStdString(std::string(kNewsChannelAddress)))); });
  line->addWidget(open, 1);

  auto* closeButton = new QToolButton;
  closeButton->setObjectName(QStringLiteral("newsBannerClose"));
  closeButton->setAutoRaise(true);
  closeButton->setIcon(symbolIcon("xmark", secondaryTextColor, SymbolWeight::semibold));
  // The icon is as small as the footnote text, while the fixed size of 32 by 32 keeps a larger
  // area to press.
  closeButton->setIconSize(QSize(textPixelSize(TextStyle::footnote), textPixelSize(TextStyle::footnote)));
  closeButton->setFixedSize(32, 32);
  setSpokenName(*closeButton, text("Скрыть плашку «Новости»"));
  connect(closeButton, &QToolButton::clicked, this, &NewsBanner::dismiss);
  line->addWidget(closeButton, 0, Qt::AlignVCenter);
  card->addRow(row);

  // The callbacks use `this`, so the subscriptions are members and are kept as long as the banner.
  hiddenWatch_ = settings_.observe(kNewsBannerHidden.name, [this] { refresh(); });
  demoWatch_ = settings_.observe(kDemoMode.name, [this] { refresh(); });
  // The observers report later changes; the state at the start is set here.
  refresh();
}

// Leaves the hiding to the observer, so the banner's state has a single source, the setting.
void NewsBanner::dismiss() { settings_.set(kNewsBannerHidden, true); }

// Works the condition out from scratch each time: leaving demo mode brings the banner back for a
// Russian interface, but not once it has been closed.
void NewsBanner::refresh() { setVisible(showsNewsBanner(settings_)); }

}  // namespace quelto
