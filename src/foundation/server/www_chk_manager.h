#pragma once

#include "engine/core/object.h"

namespace foundation {

/// The start-up check with the developer's server, which the boot waits for.
class WWW_Chk_Manager : public engine::Component {
public:
    bool Get_chk() const { return _chk; }

private:
    void start() override;

    bool _chk = false;
};

}  // namespace foundation
