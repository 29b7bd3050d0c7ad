#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace engine {

class Platform;

/// One life of the application, from start to quit. A platform's loop feeds it; only one exists at a time.
class Run {
public:
    explicit Run(Platform& platform);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Loads the first scene and starts it.
    void begin(const std::string& scene);

    /// Everything of one frame but its drawing. Does nothing in the background or after the end.
    void frame(double seconds);

    void to_background();
    void to_foreground();
    bool in_background() const { return _background; }

    /// Gives the quit notice, once.
    void end();
    bool ended() const { return _ended; }

private:
    bool _background = false;
    bool _ended = false;
};

/// Asks the application to end after this frame.
void quit();

}  // namespace engine
