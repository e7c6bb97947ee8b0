/*
 * Lays out an icon beside a wrapping message on a tinted background, and decides once, at
 * construction, whether the banner is visible.
 */
#include "ui/root/storage_warning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "domain/localization.h"
#include "store/store_provider.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/symbol_label.h"

namespace quelto {

StorageWarning::StorageWarning(const StoreProvider& stores, bool demo, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("storageWarning"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 10, 10, 10);
  row->setSpacing(8);
  // Aligned to the top, the icon stays beside the first line when the message wraps to several.
  row->addWidget(new SymbolLabel("exclamationmark.triangle", primaryTextColor, textPixelSize(TextStyle::footnote),
                                 SymbolWeight::regular, this),
                 0, Qt::AlignTop);
  auto* message = new QLabel(QString::fromStdString(localized(
                                 "Данные не открылись. Ваши записи на этом компьютере не тронуты, но новые изменения "
                                 "не сохранятся. Перезапустите приложение.")),
                             this);
  message->setWordWrap(true);
  message->setFont(textFont(TextStyle::footnote));
  row->addWidget(message, 1);
  // The recorded failures are read just once, here, so one recorded after construction does not
  // bring the banner up.
  setVisible(stores.failedToOpen().contains(demo));
}

void StorageWarning::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), withOpacity(Color::negative(), 0.2));
}

}  // namespace quelto
