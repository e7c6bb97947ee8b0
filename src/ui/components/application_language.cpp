#include "ui/components/application_language.h"

#include <string>

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "domain/interface_language.h"
#include "domain/localization.h"
#include "platform/settings.h"
#include "ui/components/interface_language_look.h"

namespace quelto {

ApplicationLanguage::ApplicationLanguage(Settings& settings)
    : previousDirection_(QGuiApplication::layoutDirection()),
      previousDisplayName_(QGuiApplication::applicationDisplayName()) {
  watch_ = settings.observe(std::string(kAppLanguageKey), [this] { apply(); });
  apply();
}

ApplicationLanguage::~ApplicationLanguage() {
  watch_.reset();
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  QGuiApplication::setLayoutDirection(previousDirection_);
  QGuiApplication::setApplicationDisplayName(previousDisplayName_);
}

void ApplicationLanguage::apply() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  // "pt-BR" and "zh-Hans" read as Qt's locales pt_BR and zh_CN, whose
  // catalogues Qt names that way.
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(QLocale(QString::fromStdString(interfaceLanguage())), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    translator_ = std::move(translator);
    QCoreApplication::installTranslator(translator_.get());
  }
  // Windows take the application's direction, not their parent's: set here,
  // it reaches every dialog and sheet, not only the main window.
  QGuiApplication::setLayoutDirection(interfaceLayoutDirection());
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(localized("Квелто")));
}

}  // namespace quelto
