#pragma once

#include "engine/core/object.h"

// The small components of the test screens. Those that show something use the text on their own object.

namespace foundation {

/// Fits the main camera's reference resolution to the screen, and shows both.
class test : public engine::Component {
    void start() override;
};

/// Turns the letters of a text in, one after another.
class font_test : public engine::Component {
    void start() override;
};

/// Shows one text in the current language.
class Test_Language_Chk : public engine::Component {
    void start() override;
};

/// Loads the current scene again, so that its effects play once more.
struct Button_EffectPlay {
    static void Play();
};

/// Goes straight on to the sample scene.
class screen_change : public engine::Component {
    void start() override;
};

}  // namespace foundation
