#pragma once

#include <vector>

#include "foundation/ui/kit.h"

namespace home {

/// The faces of a row of buttons of which one is chosen.
struct ChoiceButtons {
    std::vector<engine::Ref<engine::Image>> faces;

    void mark(int chosen) const {
        for (int i = 0; i < std::ssize(faces); ++i)
            faces[i]->sprite = foundation::kit::picture(i == chosen ? "Button_Gold" : "Button_Light");
    }
};

}  // namespace home
