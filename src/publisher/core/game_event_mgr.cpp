/*
 * Delivers events to the listeners subscribed to a key on a layer. Key and layer are folded into
 * one number, under which a sorted map holds a list of listeners. Subscribe, Unsubscribe and Send
 * compute that number the same way, so both key and layer must match. Send works through a copy of
 * the list, while its listeners may change the real one.
 */
#include "publisher/core/game_event_mgr.h"

#include <algorithm>

namespace publisher {
namespace {

std::string name_of(TGlobalEvents event) {
    using enum TGlobalEvents;
    switch (event) {
        case PAUSE_GAME: return "PAUSE_GAME";
        case LIVE_GAME: return "LIVE_GAME";
        case APP_ISBACKGROUND: return "APP_ISBACKGROUND";
        case APP_ISFOCUS: return "APP_ISFOCUS";
        case UI_LOCALIZE: return "UI_LOCALIZE";
        case RECORD_PURCHASE_REQUEST: return "RECORD_PURCHASE_REQUEST";
        case RECORD_PURCHASE_PURCHASE_SUCCESS: return "RECORD_PURCHASE_PURCHASE_SUCCESS";
        case RECORD_PURCHASE_PURCHASE_FAIL: return "RECORD_PURCHASE_PURCHASE_FAIL";
        case RECORD_PURCHASE_PURCHASE_SUCCESSONLY: return "RECORD_PURCHASE_PURCHASE_SUCCESSONLY";
    }
    // Reached by a number cast to TGlobalEvents that has no name in the enum.
    return std::to_string(static_cast<int>(event));
}

// Key 1000 gives 1000 on KERNEL_EVT (0), 66536 on UI_EVT (1) and 132072 on AUDIO_EVT (2).
int event_id(int key, TEventLayer::LayerEnum layer) {
    return layer * TEventLayer::maxEventCount + key;
}

bool check_range(const EventKey& key) {
    if (key.value <= TEventLayer::maxEventCount) return true;
    engine::log::warning("键值超出TEventLayer的极限范围:" + key.text);
    return false;
}

}  // namespace

EventKey::EventKey(TGlobalEvents event) : value(static_cast<int>(event)), text(name_of(event)) {}

bool GameEventMgr::Subscribe(const EventKey& key, OnEvent listener, TEventLayer::LayerEnum layer) {
    if (!check_range(key)) return false;
    const int id = event_id(key.value, layer);
    // A listener held twice would be called twice by a single Send.
    if (subscribed(id, listener)) {
        engine::log::warning("Already Register Same Event:" + key.text);
        return false;
    }
    mAllListenerMap[id].push_back(listener);
    return true;
}

void GameEventMgr::Unsubscribe(const EventKey& key, OnEvent listener, TEventLayer::LayerEnum layer) {
    const auto found = mAllListenerMap.find(event_id(key.value, layer));
    // The emptied list stays in the map, so a later Send still answers true.
    if (found != mAllListenerMap.end()) std::erase(found->second, listener);
}

bool GameEventMgr::Send(const EventKey& key, TEventLayer::LayerEnum layer,
                        const EventParameters& parameters) {
    if (!check_range(key)) return false;
    const int id = event_id(key.value, layer);
    const auto found = mAllListenerMap.find(id);
    if (found == mAllListenerMap.end()) return false;
    // A copy, because a listener may unsubscribe itself or another.
    for (const OnEvent& listener : std::vector(found->second)) {
        // Looked up afresh for each listener: one that an earlier listener removed is skipped, as
        // its object may be gone already, and one added meanwhile waits for the next Send. The
        // listener receives the folded number, not the bare key.
        if (subscribed(id, listener)) listener(id, parameters);
    }
    return true;
}

void GameEventMgr::CleanUp(TEventLayer::LayerEnum layer) {
    mAllListenerMap.erase(mAllListenerMap.lower_bound(event_id(0, layer)),
                          mAllListenerMap.upper_bound(event_id(TEventLayer::maxEventCount, layer)));
}

bool GameEventMgr::subscribed(int id, const OnEvent& listener) const {
    const auto found = mAllListenerMap.find(id);
    return found != mAllListenerMap.end() && std::ranges::count(found->second, listener) > 0;
}

}  // namespace publisher
