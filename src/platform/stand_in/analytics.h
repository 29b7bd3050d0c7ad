#pragma once

namespace platform::stand_in {

inline constexpr const char* analytics_journal = "analytics.log";

/// Stands in for the engine's analytics service and the trackers' two SDKs: all go to the one journal.
void install_analytics();

}  // namespace platform::stand_in
