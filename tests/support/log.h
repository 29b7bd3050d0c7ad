#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace support {

/// Switches the log on, and keeps its lines for the rest of the run.
class HeardLog : public engine::Component {
public:
    static const std::vector<std::string>& listen() {
        return engine::add_kept_object("HeardLog").add<HeardLog>()._lines;
    }

private:
    void created() override {
        engine::log::set_enabled(true);
        engine::log::listen(*this,
                            [this](std::string_view text, engine::log::Kind) { _lines.emplace_back(text); });
    }

    std::vector<std::string> _lines;
};

}  // namespace support
