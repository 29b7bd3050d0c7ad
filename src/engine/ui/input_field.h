#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/ui/input.h"

namespace engine {

/// One line that the player types, composes or pastes, after tapping it.
class InputField : public PointerTarget {
public:
    struct Wiring {
        Ref<Text> text;
        Ref<Object> placeholder;  ///< Shown while the field is empty.
        int most_characters = 64;
    };
    explicit InputField(Wiring wiring);

    std::string text() const;
    void set_text(std::string_view text);

    void pointer_down(const Pointer& /*pointer*/) override { input().focus(*this); }

private:
    friend class Input;
    void handle(const InputEvent& event);
    void append(std::string_view text);
    void refresh();
    void hidden() override;
    void late_update() override;

    Wiring _parts;
    Ref<Object> _caret;
    std::u32string _typed;
    std::string _composition;
};

}  // namespace engine
