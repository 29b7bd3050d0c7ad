#pragma once

#include <functional>

#include "engine/ui/input.h"

namespace engine {

/// Sinks under the pointer, and acts when released over it.
class Button : public PointerTarget {
public:
    /// `press` is for where speed counts more than the chance to change one's mind.
    enum class Trigger { release, press };

    explicit Button(std::function<void()> action = nullptr, Trigger trigger = Trigger::release)
        : on_click(std::move(action)), _trigger(trigger) {}

    std::function<void()> on_click;
    bool enabled = true;  ///< A disabled button still blocks.

    bool is_control() const override { return enabled; }
    bool sinks_when_pressed() const override { return enabled; }
    void pointer_down(const Pointer& /*pointer*/) override {
        if (_trigger == Trigger::press) click();
    }
    void pointer_up(const Pointer& pointer) override {
        if (_trigger == Trigger::release && pointer.inside) click();
    }

private:
    void click() const {
        // A copy, because the action may bind the button anew.
        if (const auto action = on_click; action && enabled) action();
    }

    Trigger _trigger;
};

/// A button's action: `call(manager, &Menu_Manager::Btn_Exit)`, `call(list, &Page_Gloop::Btn_Put, 2)`.
template <class T, class Method, class... Arguments>
std::function<void()> call(Ref<T> target, Method method, Arguments... arguments) {
    return [=] { std::invoke(method, *target, arguments...); };
}

template <std::derived_from<Component> T, class Method, class... Arguments>
std::function<void()> call(T& target, Method method, Arguments... arguments) {
    return call(Ref<T>(target), method, arguments...);
}

}  // namespace engine
