#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace engine {

enum class SystemLanguage { other, english, japanese, korean, simplified_chinese, traditional_chinese };

SystemLanguage system_language();
/// The locale's region, such as "CN"; empty when it names none.
std::string system_region();

/// The device is an Android phone unless it is the editor.
bool is_editor();
bool network_reachable();
Vec2 screen_size();

/// A deployment setting from `settings.json`. Throws for a name that is not there.
const std::string& setting(std::string_view name);

/// Opens a web, store, mail or ad link. Answers false, and opens nothing, for any other.
bool open_url(const std::string& url);
/// Whether `open_url` would open it.
bool opens_link(std::string_view url);

/// Tells the player what must not pass unseen, such as progress lost as the application ends: `line` on
/// standard error, and `message` in a system message box, which waits to be dismissed, where there is a
/// display.
void alert(std::string_view line, const std::string& message);

/// One entry of a custom analytics event.
struct AnalyticsEvent {
    std::string name;
    std::string key;
    std::variant<bool, int> value;
};

void send_analytics(const AnalyticsEvent& event);
void set_analytics_service(std::function<void(const AnalyticsEvent&)> service);

}  // namespace engine
