/*
 * Holds the committed characters and the input method's unfinished composition apart, and draws
 * both as one line. An event edits one or both of the strings in handle, which then ends in
 * refresh; refresh rebuilds the label, the placeholder and the caret's place from them. Only the
 * committed part is returned by text().
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/time/clock.h"

namespace engine {

InputField::InputField(Wiring wiring)
    : _parts(std::move(wiring)),
      _caret(_parts.text->object().add_child("Caret", {}, {1, _parts.text->style().size})) {
    _caret->add<Fill>(_parts.text->color);
    refresh();
}

std::string InputField::text() const {
    return utf8::encode(_typed);
}

void InputField::set_text(std::string_view text) {
    _typed.clear();
    append(text);
    refresh();
}

void InputField::append(std::string_view text) {
    for (const char32_t point : utf8::decode(text)) {
        // Control characters are dropped, line breaks and tabs among them, so a paste stays on one
        // line. The limit counts code points, not bytes, and whatever exceeds it is silently left
        // out.
        if (point >= U' ' && point != 0x7F && std::ssize(_typed) < _parts.most_characters) _typed += point;
    }
}

void InputField::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::composition) {
        _composition = event.text;
    } else if (event.kind == Kind::text) {
        _composition.clear();
        append(event.text);
    } else if (!_composition.empty()) {
        return;  // The keys belong to the input method while it composes.
    } else if (event.kind == Kind::enter) {
        input().focus(nullptr);
    } else if (!_typed.empty()) {
        _typed.pop_back();
    }
    refresh();
}

void InputField::refresh() {
    const bool focused = input().focused().get() == this;
    if (!focused) _composition.clear();
    // Of a line longer than the field, the end is shown.
    std::u32string seen = _typed + utf8::decode(_composition);
    Text& label = *_parts.text;
    const auto width = [&] {
        return Text::measure(utf8::encode(seen), label.style().size, 0, Markup::shown).x;
    };
    // Only the copy is shortened, one code point at a time from the front, so text() still returns
    // the whole line.
    while (!seen.empty() && width() > label.object().size.x) {
        seen.erase(0, 1);
    }
    label.set_foreign_text(utf8::encode(seen));
    if (_parts.placeholder) _parts.placeholder->set_active(seen.empty());
    // The label must have its new text by now, because the caret stands one unit past its bounds.
    _caret->position.x = label.bounds({}).max.x + 1;
}

void InputField::hidden() {
    if (input().focused().get() == this) input().focus(nullptr);
}

void InputField::late_update() {
    // The caret shows for the first 0.6 of each second of real time.
    _caret->set_active(input().focused().get() == this && std::fmod(real_time(), 1.0) < 0.6);
}

}  // namespace engine
