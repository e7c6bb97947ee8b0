#include "ui/components/application_language.h"

#include <string>

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "domain/interface_language.h"
#include "domain/language_bundle.h"
#include "domain/localization.h"
#include "platform/settings.h"
#include "ui/components/app_locale_date.h"
#include "ui/components/interface_language_look.h"
#include "ui/components/language_fonts.h"

namespace quelto {

ApplicationLanguage::ApplicationLanguage(Settings& settings)
    : previousDirection_(QGuiApplication::layoutDirection()),
      previousDisplayName_(QGuiApplication::applicationDisplayName()) {
  watch_ = settings.observe(std::string(kAppLanguageKey), [this] { apply(); });
  apply();
}

ApplicationLanguage::~ApplicationLanguage() {
  watch_.reset();
  for (auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
  QGuiApplication::setLayoutDirection(previousDirection_);
  QGuiApplication::setApplicationDisplayName(previousDisplayName_);
  QLocale::setDefault(previousLocale_);
}

void ApplicationLanguage::apply() {
  for (auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
  translators_.clear();
  const std::string code = interfaceLanguage();
  // "pt-BR" and "zh-Hans" read as Qt's locales pt_BR and zh_CN, whose
  // catalogues Qt names that way.
  auto system = std::make_unique<QTranslator>();
  if (system->load(QLocale(QString::fromStdString(code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    translators_.push_back(std::move(system));
  }
  // The program's own catalogue of Qt's texts, for a language the system's
  // translations lack or for the texts they leave out, lies with the
  // language's tables. Installed last, it is asked first.
  if (const auto tables = LanguageBundle::lprojDirectory()) {
    const auto file = *tables / (code + ".lproj") / "qtbase.qm";
    auto own = std::make_unique<QTranslator>();
    if (own->load(QString::fromStdString(file.string()))) translators_.push_back(std::move(own));
  }
  for (auto& translator : translators_) QCoreApplication::installTranslator(translator.get());
  // Windows take the application's direction, not their parent's: set here,
  // it reaches every dialog and sheet, not only the main window.
  QGuiApplication::setLayoutDirection(interfaceLayoutDirection());
  QLocale::setDefault(fieldLocale());
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(localized("Квелто")));
  followInterfaceFontFamilies();
}

}  // namespace quelto
