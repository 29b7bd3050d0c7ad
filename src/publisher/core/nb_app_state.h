#pragma once

#include <string>
#include <utility>
#include <vector>

#include "publisher/core/action.h"
#include "publisher/core/singleton.h"

namespace publisher {

/// Runs named actions when the application goes to the background and when it comes back.
class NBAppState : public SingletonComponent<NBAppState> {
public:
    /// Asking for the `Instance` is what starts it.
    void Initialize() {}

    // An action takes the place of an earlier one of the same name.
    void BindEvent_OnGameInBackgroud(Action action, const std::string& name);
    void BindEvent_OnGameIsFocused(Action action, const std::string& name);
    void UnBindEvent(const std::string& name);

private:
    using NamedActions = std::vector<std::pair<std::string, Action>>;

    void created() override;
    void destroyed() override;
    void on_pause(bool paused) override;
    void on_focus(bool focused) override;

    void OnGameInBackgroud();
    void OnGameIsFocused();
    void log_flags() const;
    static void bind(NamedActions& actions, Action action, const std::string& name);
    static void run(NamedActions actions);

    bool isPause = false;
    bool isFocus = false;
    NamedActions OnGameInBackgroudEvents;
    NamedActions OnGameIsFocusedEvents;
};

}  // namespace publisher
