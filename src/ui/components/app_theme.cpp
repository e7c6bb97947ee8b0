#include "ui/components/app_theme.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include "ui/components/app_style.h"
#include "ui/components/colors.h"
#include "ui/components/picker_list.h"

namespace quelto {

AppTheme::AppTheme(Settings& settings, AppearanceStore& store,
                   std::unique_ptr<SystemColorSchemeSource> systemSource, QObject* parent)
    : QObject(parent), settings_(settings), store_(store), systemSource_(std::move(systemSource)) {
  // Fusion draws every control from the palette, so the palette is the look.
  QApplication::setStyle(new AppStyle);
  appearanceWatch_ = settings_.observe(kAppearanceKey.name, [this] { refresh(); });
  storeWatch_ = store_.observe([this] { refresh(); });
  if (systemSource_) systemSource_->watch([this] { refresh(); });
  qApp->installEventFilter(this);
  refresh();
}

bool AppTheme::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Polish) {
    if (auto* picker = qobject_cast<QComboBox*>(watched)) fitListToItems(picker);
  }
  return QObject::eventFilter(watched, event);
}

AppTheme::~AppTheme() {
  qApp->removeEventFilter(this);
  if (systemSource_) systemSource_->watch({});
}

void AppTheme::refresh() {
  const SystemColorScheme system = systemSource_ ? systemSource_->colorScheme() : SystemColorScheme::unknown;
  const ColorScheme scheme = effectiveColorScheme(settings_.get(kAppearanceKey), system);
  setCurrentColorScheme(scheme);
  // A widget with a style sheet keeps the palette it had when the sheet was
  // applied, whatever the application's palette becomes: each one lets go
  // of it before the new palette comes and takes the sheet again after.
  QList<QPointer<QWidget>> styled;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->styleSheet().isEmpty()) continue;
    widget->style()->unpolish(widget);
    styled << widget;
  }
  QApplication::setPalette(makeWidgetPalette(scheme, store_.darkBackground(), store_.accentTone()));
  for (const QPointer<QWidget>& widget : styled) {
    if (widget) widget->style()->polish(widget);
  }
  // Widgets that paint from the shared colours rather than the palette
  // repaint too.
  for (QWidget* widget : QApplication::allWidgets()) widget->update();
  notifyLookChanged();
  Q_EMIT changed();
}

}  // namespace quelto
