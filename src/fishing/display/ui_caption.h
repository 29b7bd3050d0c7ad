#pragma once

#include <functional>

#include "foundation/ui/animation_tween.h"

namespace fishing {

/// The text on its object as a caption: its letters hop in, and then it goes.
class UI_Caption : public engine::Component {
public:
    explicit UI_Caption(std::function<void()> on_end) : _on_end(std::move(on_end)) {}

    void Start_Set() {
        object().show();
        foundation::bounce_letters_in(*object().get<engine::Text>()).on_complete([this] {
            _on_end();
            object().hide();
        });
    }

private:
    std::function<void()> _on_end;
};

/// The caption that opens a trip, of its own accord.
class UI_Start : public UI_Caption {
public:
    using UI_Caption::UI_Caption;

private:
    void start() override { Start_Set(); }
};

/// The caption that opens the result.
using UI_End = UI_Caption;

}  // namespace fishing
