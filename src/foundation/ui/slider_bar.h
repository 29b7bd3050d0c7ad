#pragma once

#include "engine/ui/slider.h"

namespace foundation {

/// Shows a count out of a maximum on its object's slider.
class Slider_Bar : public engine::Component {
public:
    void Syoki_Set(float max) { _memori = max > 0 ? 1 / max : 0; }
    void Set_Cnt(float cnt) { _slider->set_value(_memori * cnt); }

private:
    engine::Ref<engine::Slider> _slider = object().get<engine::Slider>();
    float _memori = 0;
};

}  // namespace foundation
