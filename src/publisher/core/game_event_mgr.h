#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "publisher/core/singleton.h"

namespace publisher {

/// The layers of events. A key means something else on each.
struct TEventLayer {
    enum LayerEnum { KERNEL_EVT, UI_EVT, AUDIO_EVT, GAMEPLAY_EVT, NIMBRA_INTERNAL };
    static constexpr int maxEventCount = 65536;
};

/// The framework's own event keys.
enum class TGlobalEvents {
    PAUSE_GAME = 1000,
    LIVE_GAME = 1001,
    APP_ISBACKGROUND = 1002,
    APP_ISFOCUS = 1003,
    UI_LOCALIZE = 1004,
    RECORD_PURCHASE_REQUEST = 6000,
    RECORD_PURCHASE_PURCHASE_SUCCESS = 6001,
    RECORD_PURCHASE_PURCHASE_FAIL = 6002,
    RECORD_PURCHASE_PURCHASE_SUCCESSONLY = 6003,
};

/// An event's key, with the text by which warnings name it.
struct EventKey {
    // NOLINTBEGIN(google-explicit-constructor): callers pass the key itself.
    EventKey(int number) : value(number), text(std::to_string(number)) {}
    EventKey(TGlobalEvents event);
    // NOLINTEND(google-explicit-constructor)

    int value;
    std::string text;
};

using EventParameters = std::vector<std::any>;

/// A listener: one operation of one object. Unlike a `std::function`, it can be compared.
class OnEvent {
public:
    /// `OnEvent::of<&Radio::OnPause>(radio)`, for a method that takes the event's id and its parameters, or
    /// nothing.
    template <auto Method, class T>
    static OnEvent of(T& target) {
        return {&target, [](void* object, int id, const EventParameters& parameters) {
                    if constexpr (std::is_invocable_v<decltype(Method), T*>) {
                        (static_cast<T*>(object)->*Method)();
                    } else {
                        (static_cast<T*>(object)->*Method)(id, parameters);
                    }
                }};
    }

    void operator()(int id, const EventParameters& parameters) const { _call(_target, id, parameters); }
    bool operator==(const OnEvent&) const = default;

private:
    using Call = void (*)(void*, int, const EventParameters&);
    OnEvent(void* target, Call call) : _target(target), _call(call) {}

    void* _target;
    Call _call;
};

/// The framework's publish-and-subscribe hub. A listener must unsubscribe before its object goes.
class GameEventMgr : public Singleton<GameEventMgr> {
public:
    /// False for a key out of range, and for a listener that is there already.
    bool Subscribe(const EventKey& key, OnEvent listener, TEventLayer::LayerEnum layer);
    void Unsubscribe(const EventKey& key, OnEvent listener, TEventLayer::LayerEnum layer);

    /// Calls the listeners in the order they subscribed. False when nobody ever did.
    bool Send(const EventKey& key, TEventLayer::LayerEnum layer, const EventParameters& parameters = {});

    void CleanUp(TEventLayer::LayerEnum layer);
    void CleanUpAll() { mAllListenerMap.clear(); }

private:
    friend class SingletonCreator;
    GameEventMgr() = default;

    bool subscribed(int id, const OnEvent& listener) const;

    std::map<int, std::vector<OnEvent>> mAllListenerMap;
};

}  // namespace publisher
