/*
 * Answers questions about the device and hands links, alerts and analytics events on to whatever
 * deals with them. Language and region are both worked out from the platform's locale string,
 * split into words. Links pass a check of scheme and characters before the platform sees them.
 */
#include "engine/services/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/utf8.h"
#include "engine/services/platform.h"

namespace engine {
namespace {

// In lower case, as `opens_link` compares them with a lowered copy of the link.
constexpr std::array<std::string_view, 7> link_schemes{"http://", "https://",     "mailto:",  "market://",
                                                       "itms://", "itms-apps://", "weixin://"};

struct Analytics {
    std::function<void(const AnalyticsEvent&)> service;
};

/// "zh_Hant_TW.UTF-8" gives zh, Hant and TW.
std::vector<std::string> locale_words() {
    const std::string& locale = platform().device().locale;
    // Starts with one empty word, so `front` and `back` are valid even for an empty locale.
    std::vector<std::string> words(1);
    for (const char c : locale.substr(0, locale.find_first_of(".@"))) {
        if (c == '_' || c == '-') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

}  // namespace

SystemLanguage system_language() {
    const auto words = locale_words();
    const auto has = [&](std::string_view word) { return std::ranges::find(words, word) != words.end(); };
    if (words.front() == "en") return SystemLanguage::english;
    if (words.front() == "ja") return SystemLanguage::japanese;
    if (words.front() == "ko") return SystemLanguage::korean;
    if (words.front() != "zh") return SystemLanguage::other;
    // A script that is named outweighs the region: zh_Hans_HK is simplified, zh_TW traditional,
    // and zh alone simplified.
    const bool traditional = has("Hant") || (!has("Hans") && (has("TW") || has("HK") || has("MO")));
    return traditional ? SystemLanguage::traditional_chinese : SystemLanguage::simplified_chinese;
}

std::string system_region() {
    const auto words = locale_words();
    // Only a last word of two letters after the language counts: en_US gives US, while zh_Hant and
    // en give nothing.
    return words.size() > 1 && words.back().size() == 2 ? words.back() : "";
}

bool is_editor() {
    return platform().device().editor;
}

bool network_reachable() {
    return platform().network_reachable();
}

Vec2 screen_size() {
    return platform().screen_size();
}

const std::string& setting(std::string_view name) {
    const auto& settings = platform().device().settings;
    const auto found = settings.find(name);
    // A missing setting throws, so callers must ask only for names that the platform provides.
    if (found == settings.end()) throw std::out_of_range("there is no setting named " + std::string(name));
    return found->second;
}

bool opens_link(std::string_view url) {
    const std::string lower = utf8::ascii_lower(std::string(url));
    const bool known =
        std::ranges::any_of(link_schemes, [&](auto scheme) { return lower.starts_with(scheme); });
    return known && std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

bool open_url(const std::string& url) {
    if (!opens_link(url)) {
        log::warning("refused to open a link of an unknown kind");
        return false;
    }
    platform().open_url(url);
    return true;
}

void alert(std::string_view line, const std::string& message) {
    platform().alert(line, message);
}

void send_analytics(const AnalyticsEvent& event) {
    // Until a service is set, events are dropped and not kept for later.
    if (const auto& service = per_run<Analytics>().service) service(event);
}

void set_analytics_service(std::function<void(const AnalyticsEvent&)> service) {
    // Replaces the earlier service; an empty function turns sending off.
    per_run<Analytics>().service = std::move(service);
}

}  // namespace engine
