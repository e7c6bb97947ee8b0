#include "ui/components/dialog_buttons.h"

#include <QDialog>

#include "domain/localization.h"
#include "ui/components/app_router.h"
#include "ui/components/colors.h"
#include "ui/components/fonts.h"
#include "ui/components/ink_label.h"
#include "ui/components/symbol_icon.h"

namespace quelto {

void onClick(QAbstractButton* button, std::function<void()> action) {
  QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] {
    if (action) action();
  });
}

SettingsButton::SettingsButton(AppRouter& router, QWidget* parent) : QToolButton(parent) {
  connect(this, &QToolButton::clicked, this, [&router] { router.setShowSettings(true); });
  const QString label = QString::fromStdString(localized("Настройки"));
  setIcon(symbolIcon("gearshape", secondaryTextColor));
  setIconSize(QSize(20, 20));
  setAutoRaise(true);
  setAccessibleName(label);
  setToolTip(label);
}

CancelButton::CancelButton(std::function<void()> action, QWidget* parent)
    : QPushButton(symbolIcon("xmark", secondaryTextColor, SymbolWeight::semibold),
                  QString::fromStdString(localized("Отмена")), parent) {
  onClick(this, std::move(action));
}

ConfirmButton::ConfirmButton(const QString& title, std::function<void()> action, QWidget* parent)
    : QPushButton(symbolIcon("checkmark", Color::accent, SymbolWeight::semibold), title, parent) {
  onClick(this, std::move(action));
}

QHBoxLayout* sheetToolbar(QDialog* sheet, const QString& title) {
  auto* toolbar = new QHBoxLayout;
  toolbar->addWidget(new CancelButton([sheet] { sheet->reject(); }, sheet));
  toolbar->addStretch(1);
  auto* heading = new InkLabel(title);
  heading->setFont(textFont(TextStyle::headline, QFont::DemiBold));
  toolbar->addWidget(heading);
  toolbar->addStretch(1);
  return toolbar;
}

}  // namespace quelto
