/*
 * Derives the addresses, the handle and the banner's visibility from the interface language, read
 * anew at each call, and formats the version text.
 */
#include "ui/settings/news_links.h"

#include "domain/interface_language.h"
#include "operations/data_services.h"

namespace quelto {

bool showsNewsBanner(const Settings& settings) {
  return interfaceLanguage() == "ru" && !settings.get(kNewsBannerHidden) && !settings.get(kDemoMode);
}

std::string siteLanguage() {
  const std::string language = interfaceLanguage();
  return siteLanguageCodes().contains(language) ? language : "en";
}

std::string newsAddress() {
  if (interfaceLanguage() == "ru") return std::string(kNewsChannelAddress);
  return std::string(kSiteBaseAddress) + siteLanguage() + "/changelog/";
}

std::optional<std::string> newsHandle() {
  if (interfaceLanguage() != "ru") return std::nullopt;
  return std::string(kNewsChannelHandle);
}

std::string servicePageAddress(std::string_view path) {
  // `path` is added as it is, after a slash, so it must not begin with one; an empty path gives an
  // address ending in "de/".
  return std::string(kSiteBaseAddress) + siteLanguage() + "/" + std::string(path);
}

std::string appVersionText(std::string_view version, std::string_view build) {
  // Each part is replaced on its own: an empty version with build "42" gives "1.0 (42)".
  return std::string(version.empty() ? "1.0" : version) + " (" + std::string(build.empty() ? "1" : build) + ")";
}

}  // namespace quelto
