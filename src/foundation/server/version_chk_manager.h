#pragma once

#include "foundation/ui/message_window.h"

namespace foundation {

/// Asks the developer's server whether this build may still be played, and tells the player when it may not.
class VersionChk_Manager : public engine::Component {
public:
    struct Wiring {
        /// Optional. It stays hidden until the version is accepted, so with one an update is compulsory.
        engine::Ref<engine::Object> startObj;
    };
    explicit VersionChk_Manager(Wiring wiring);

    /// Does nothing in the edition that has no developer's server.
    void begin_check();
    bool accepted() const { return _accepted; }

private:
    static constexpr int _retry_max = 3;

    void start() override;
    engine::Routine check();
    void judge(int least_version);
    void go_to_store();

    Wiring _wiring;
    OpenWindows _mesageWindow;
    bool _accepted = false;
};

}  // namespace foundation
