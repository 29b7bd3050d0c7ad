/*
 * Turns the engine's pause and focus callbacks into runs of named actions. on_focus sends an event
 * through GameEventMgr, the hub calls back OnGameInBackgroud or OnGameIsFocused, and these run
 * their list. Others subscribed to the same keys on KERNEL_EVT hear the events too. The pause flag
 * has to be set before the focus changes, or nothing is sent.
 */
#include "publisher/core/nb_app_state.h"

#include <algorithm>

#include <fmt/format.h>

#include "publisher/core/game_event_mgr.h"

namespace publisher {

using enum TGlobalEvents;
using enum TEventLayer::LayerEnum;

void NBAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& name) {
    bind(OnGameInBackgroudEvents, std::move(action), name);
}

void NBAppState::BindEvent_OnGameIsFocused(Action action, const std::string& name) {
    bind(OnGameIsFocusedEvents, std::move(action), name);
}

void NBAppState::UnBindEvent(const std::string& name) {
    const auto named = [&](const auto& entry) { return entry.first == name; };
    std::erase_if(OnGameInBackgroudEvents, named);
    std::erase_if(OnGameIsFocusedEvents, named);
}

void NBAppState::created() {
    auto& events = GameEventMgr::Instance();
    events.Subscribe(APP_ISBACKGROUND, OnEvent::of<&NBAppState::OnGameInBackgroud>(*this), KERNEL_EVT);
    events.Subscribe(APP_ISFOCUS, OnEvent::of<&NBAppState::OnGameIsFocused>(*this), KERNEL_EVT);
}

// The hub keeps a bare pointer to this object, which would dangle once it is gone. OnEvent::of
// builds a listener equal to the one from created, since target and method are the same, so none
// has to be stored.
void NBAppState::destroyed() {
    auto& events = GameEventMgr::Instance();
    events.Unsubscribe(APP_ISBACKGROUND, OnEvent::of<&NBAppState::OnGameInBackgroud>(*this), KERNEL_EVT);
    events.Unsubscribe(APP_ISFOCUS, OnEvent::of<&NBAppState::OnGameIsFocused>(*this), KERNEL_EVT);
}

void NBAppState::on_pause(bool paused) {
    isPause = paused;
    log_flags();
}

void NBAppState::on_focus(bool focused) {
    isFocus = focused;
    log_flags();
    // Focus also comes and goes for a keyboard or a system dialog. Only with a pause has the player left.
    if (isPause) GameEventMgr::Instance().Send(focused ? APP_ISFOCUS : APP_ISBACKGROUND, KERNEL_EVT);
}

void NBAppState::OnGameInBackgroud() {
    engine::log::info("[NBAppState]应用切入到了后台");
    run(OnGameInBackgroudEvents);
}

void NBAppState::OnGameIsFocused() {
    engine::log::info("[NBAppState]应用回到了前台");
    run(OnGameIsFocusedEvents);
}

void NBAppState::log_flags() const {
    engine::log::info(fmt::format("[NBAppState]isPause:{} isFocus:{}", isPause, isFocus));
}

void NBAppState::bind(NamedActions& actions, Action action, const std::string& name) {
    const auto found = std::ranges::find(actions, name, &NamedActions::value_type::first);
    if (found != actions.end()) {
        // The entry keeps its place: after binding a, b and then a again, the order is still a, b.
        found->second = std::move(action);
    } else {
        actions.emplace_back(name, std::move(action));
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): an action may bind or unbind.
void NBAppState::run(NamedActions actions) {
    // The list is a copy, so an action that an earlier one unbinds still runs this time.
    for (const auto& [name, action] : actions) {
        // Calling an empty std::function would throw std::bad_function_call and cut off the
        // actions after it.
        if (action) action();
    }
}

}  // namespace publisher
