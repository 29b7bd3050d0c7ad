#pragma once

#include <optional>

#include "engine/core/run.h"

namespace app {

/// What a developer's tool may change about a run.
struct Overrides {
    std::optional<bool> edition;
    std::optional<int> language;
};

/// One run of Tideside Sushi on a platform, with its boot scene started.
class Game {
public:
    explicit Game(engine::Platform& platform, const Overrides& overrides = {});

    engine::Run& run() { return _run; }
    /// Whether the last save failed, so that what was played since the one before is lost.
    bool lost_progress() const;

private:
    engine::Run _run;
};

}  // namespace app
