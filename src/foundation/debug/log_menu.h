#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "foundation/ui/scrolling_text.h"

namespace foundation {

/// The log on the screen. It stays for the whole run, and listens even while `Debug_Log_Screen` hides it.
class LogMenu : public engine::Component {
public:
    static constexpr const char* tag = "LogMenu";

    struct Wiring {
        engine::Ref<ScrollingText> m_textUI;
        engine::Ref<engine::Object> scroll_View;
    };
    explicit LogMenu(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Btn_OnOff() { _wiring.scroll_View->set_active(!_wiring.scroll_View->active_self()); }
    void Btn_Clear();
    void Btn_Mail() const;

private:
    void created() override;
    void update() override;
    void record(std::string_view text, engine::log::Kind kind);

    /// Letters of the shown text, from the first, in the colour of errors.
    struct Errors {
        int first, count;
    };

    Wiring _wiring;
    std::string _log;  ///< What is mailed: errors are marked up red.
    /// What is shown: the texts as they are, which may come from anywhere, and so are never read as markup.
    std::string _shown;
    int _shown_letters = 0;
    std::vector<Errors> _errors;
    bool _changed = false;
};

/// Adds a console to a scene's root.
LogMenu& build_log_console(engine::Object& root);

}  // namespace foundation
