/*
 * Stacks three cards in a column: an introduction, the legal pages, and a last card with news,
 * support, the site and the version in its footer. The rows that open a service page come from
 * pageRow(), which ties a title and a symbol to a path. The texts are translated once, in the
 * constructor, so a view already built keeps the language it was made in.
 */
#include "ui/settings/about_service_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "domain/localization.h"
#include "ui/components/card_section.h"
#include "ui/settings/link_row.h"
#include "ui/settings/news_links.h"

namespace quelto {
namespace {

QString text(std::string_view source) { return QString::fromStdString(localized(source)); }

// The row gets a function instead of a finished address, so servicePageAddress() runs when the row
// calls it. The function keeps the bare `path` pointer, so `path` must outlive the row; the string
// literals passed below do.
LinkRow* pageRow(std::string_view title, std::string_view symbol, const char* path, const char* name) {
  auto* row = new LinkRow(text(title), symbol, [path] { return servicePageAddress(path); });
  row->setObjectName(QString::fromLatin1(name));
  return row;
}

}  // namespace

AboutServiceView::AboutServiceView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("aboutServiceView"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);

  auto* intro = new CardSection(this);
  auto* lines = new QWidget;
  auto* stack = new QVBoxLayout(lines);
  stack->setContentsMargins(0, 4, 0, 4);
  stack->setSpacing(8);
  // The product's name is the same in every interface language.
  auto* name = new QLabel(QStringLiteral("Tovi"));
  // The size is derived from the label's own font, so it follows the default: 10 points become 14.
  QFont nameFont = name->font();
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
  nameFont.setBold(true);
  name->setFont(nameFont);
  stack->addWidget(name);
  auto* what = new QLabel(text("Трекер целей и привычек. Отмечайте день одним щелчком, смотрите в таблице, где всё "
                               "получилось, а где нет, и двигайтесь к целям маленькими шагами."));
  // Without wrapping, the label would ask for the width of its longest unbroken line and widen the
  // whole page.
  what->setWordWrap(true);
  stack->addWidget(what);
  auto* privacy = new QLabel(text("Работает без интернета и регистрации. Данные не передаются третьим лицам."));
  privacy->setWordWrap(true);
  privacy->setForegroundRole(QPalette::PlaceholderText);
  QFont small = privacy->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  privacy->setFont(small);
  stack->addWidget(privacy);
  intro->addRow(lines);
  column->addWidget(intro);

  auto* legal = new CardSection(this);
  legal->addRow(pageRow("Политика конфиденциальности", "hand.raised", "privacy/", "privacyRow"));
  legal->addRow(pageRow("Условия использования", "doc.text", "terms/", "termsRow"));
  column->addWidget(legal);

  auto* more = new CardSection(this);
  more->addRow(new NewsRow);
  more->addRow(pageRow("Поддержка", "questionmark.circle", "support/", "supportRow"));
  // The empty path stands for the site itself, with no page below it.
  more->addRow(pageRow("Наш сайт", "globe", "", "siteRow"));
  auto* version = new QLabel(QString::fromStdString(
      localizedFormat("Версия %@", {appVersionText(QUELTO_VERSION, QUELTO_BUILD_NUMBER)})));
  version->setObjectName(QStringLiteral("aboutVersion"));
  more->setFooter(version);
  column->addWidget(more);
  // Takes the spare height, so the cards stay together at the top.
  column->addStretch();
}

}  // namespace quelto
