/*
 * Registers the analytics tracker on construction, so that it is in the list before Init starts
 * it.
 */
#include "publisher/trackers/nimbra_tracker_mgr.h"

#include "publisher/trackers/nimbra_tracker_td.h"

namespace publisher {

NimbraTrackerMgr::NimbraTrackerMgr() {
    m_AddonBroadcast.RegisterAddon<NimbraTrackerTD>();
}

void NimbraTrackerMgr::Init() {
    // Reads and sets the flag in one step, before any tracker starts.
    if (std::exchange(isInit, true)) return;
    object().name = "NimbraTrackerMgr";
    m_AddonBroadcast.Init();
}

}  // namespace publisher
