/*
 * Writes analytics events and the trackers' SDK calls to a single journal. Events come through the
 * engine's service hook, the SDK calls through Java methods defined here.
 */
#include "platform/stand_in/analytics.h"

#include "engine/services/device.h"
#include "platform/stand_in/journal.h"

namespace platform::stand_in {

void install_analytics() {
    namespace java = engine::java;

    engine::set_analytics_service([](const engine::AnalyticsEvent& event) {
        // The event's value may be one of several types; visiting it turns the one held into a
        // Java value.
        const auto value = std::visit([](auto plain) { return java::Value(plain); }, event.value);
        write_journal(analytics_journal, "customEvent", {event.name, event.key, value});
    });

    for (const char* method : {"setExceptionReports", "startSession", "registerAccount", "trackEvent",
                               "placeOrder", "orderPaid"}) {
        define_journaled(analytics_journal, "org.tideside.analytics.Analytics", method);
    }

    // The key is a secret, so this call alone is not noted.
    static constexpr const char* attribution = "org.tideside.analytics.Attribution";
    // The returned class name acts as the instance on which the two methods below are called.
    java::define(attribution, "getInstance", [](const java::Arguments&) { return attribution; });
    define_journaled(analytics_journal, attribution, "connect");
    define_journaled(analytics_journal, attribution, "transaction");
}

}  // namespace platform::stand_in
