#pragma once

#include "engine/core/component.h"

namespace foundation {

/// Logs how much there is to draw, after each second that had too few frames.
class PolygonCounter : public engine::Component {
public:
    int minFps = 60;

private:
    void start() override;
    void update() override;

    int frameCount = 0;
    double nextTime = 0;
};

}  // namespace foundation
