#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/ui/scroll_view.h"

namespace foundation {

/// A text from outside, of any length, that fills the scroll view on its object. The bar is shown only
/// when there is something to scroll.
class ScrollingText : public engine::Component {
public:
    ScrollingText(engine::Object& bar, const engine::TextStyle& style)
        : _bar(bar),
          _view(object().get<engine::ScrollView>()),
          _text(_view->content().add_child("Text", {}, {object().size.x, 0}).add<engine::Text>("", style)) {
        bar.hide();
    }

    void set_text(std::string text) {
        _text->set_foreign_text(std::move(text));
        const float length = _text->bounds({}).size().y;
        // The margin keeps the first and last lines clear of the view's edges.
        constexpr float margin = 3;
        _text->object().position.y = -margin;
        _view->set_content_length(length + 2 * margin);
        _bar->set_active(_view->most_offset() > 0);
    }
    void scroll_to_end() { _view->jump_to(_view->most_offset()); }
    /// Inks `count` letters from `first` on, until the next text.
    void paint(int first, int count, engine::Color ink) {
        for (int i = first; i < first + count; ++i) _text->letter(i).color = ink;
    }

private:
    engine::Ref<engine::Object> _bar;
    engine::Ref<engine::ScrollView> _view;
    engine::Ref<engine::Text> _text;
};

}  // namespace foundation
