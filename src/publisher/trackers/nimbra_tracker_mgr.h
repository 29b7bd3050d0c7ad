#pragma once

#include <string>

#include "publisher/core/singleton.h"
#include "publisher/trackers/addon_broadcast.h"

namespace publisher {

/// Owns the trackers of this build.
class NimbraTrackerMgr : public SingletonComponent<NimbraTrackerMgr> {
public:
    NimbraTrackerMgr();

    /// Only the first call counts.
    void Init();
    /// Where reports are made.
    AddonBroadcast& GetPlugin() { return m_AddonBroadcast; }
    std::string GetChannelID() const { return m_AddonBroadcast.GetChannelID(); }

private:
    bool isInit = false;
    AddonBroadcast m_AddonBroadcast;
};

}  // namespace publisher
