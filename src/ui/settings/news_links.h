#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace quelto {

// The person closed the news banner; only its close button writes it.
inline const SettingKey<bool> kNewsBannerHidden{"newsBannerHidden", false};

// Configuration: the news channel, its handle and the website's root.
inline constexpr std::string_view kNewsChannelAddress = "https://t.me/quelto_news";
inline constexpr std::string_view kNewsChannelHandle = "@quelto_news";
inline constexpr std::string_view kSiteBaseAddress = "https://quelto.app/";

// Whether Today shows the news banner: a Russian interface, not closed, not
// in demo mode.
bool showsNewsBanner(const Settings& settings);

// Where the news row leads: the channel for a Russian interface, otherwise
// the website's changelog in the interface language when the site has it
// ("de/changelog/"), else in English.
std::string newsAddress();
// The channel's handle, shown beside the row for a Russian interface only.
std::optional<std::string> newsHandle();

// The site's language part for the interface language: itself when the site
// has it, else "en".
std::string siteLanguage();

// The address of a page of the service's site ("privacy/", "terms/",
// "support/"; "" for the site itself) in the site language:
// kSiteBaseAddress + "de/" + "support/".
std::string servicePageAddress(std::string_view path);

// "version (build)"; "1.0" and "1" stand in for an empty version or build.
std::string appVersionText(std::string_view version, std::string_view build);

}  // namespace quelto
