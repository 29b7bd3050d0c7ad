/*
 * Holds the working parts of the overlay's small widgets: fading a group, sizing a text that may
 * scroll, and stacking children along an axis. Fading and text layout run when called, while the
 * stack is laid out anew in late update, so it follows children that change size or are hidden.
 */
#include "anti_addiction/view/widgets.h"

namespace com::tarvok::nbaddiction::view {

FadeRunner::FadeRunner(engine::Group& group) : m_ViewGroup(group) {
    reset();
}

void FadeRunner::reset() {
    _fade.kill();
    m_ViewGroup->alpha = 0;
    m_ViewGroup->takes_pointer = false;
}

void FadeRunner::fadeIn(const std::function<void()>& done) {
    // Taps are let in only when the fade has ended; fadeOut shuts them off before it begins.
    fadeTo(1, [group = m_ViewGroup, done] {
        group->takes_pointer = true;
        if (done) done();
    });
}

void FadeRunner::fadeOut(const std::function<void()>& done) {
    m_ViewGroup->takes_pointer = false;
    fadeTo(0, done);
}

void FadeRunner::fadeTo(float alpha, const std::function<void()>& done) {
    _fade.kill();
    _fade = engine::tween::fade(*m_ViewGroup, alpha, seconds).real_time().on_complete(done);
    // With nothing to fade, the tween ends at once instead of after 0.2 seconds, as when fadeOut
    // follows reset.
    if (m_ViewGroup->alpha == alpha) _fade.complete();
}

// `_text` is built inside `_view`, so the members must stay declared in that order.
Paragraph::Paragraph(const engine::TextStyle& style, float most_height)
    : _view(object().add<engine::ScrollView>()),
      _text(_view->content().add_child("Text").add<engine::Text>("", style)),
      _most_height(most_height) {}

void Paragraph::setText(std::string text) {
    constexpr float overhang = 4;  // Glyphs reach a little beyond their line, and the view clips.
    const float size = _text->style().size;
    constexpr auto markup = engine::Markup::shown;
    // Both measurements must come before the text is moved away. If this gives 100 and
    // `_most_height` is 60, the box is 60 high and scrolls over a content of 100.
    const float height = engine::Text::measure(text, size, object().size.x, markup).y + overhang;
    // A text of one line stands in the middle, however longer ones are aligned.
    const float width = std::min(engine::Text::measure(text, size, 0, markup).x + 1, object().size.x);
    _text->set_foreign_text(std::move(text));
    _text->object().size = {width, height};
    _text->object().position.y = -height / 2;
    object().size.y = std::min(height, _most_height);
    _view->set_content_length(height);
    _view->jump_to(0);
}

void Stack::late_update() {
    const bool upright = _axis == engine::Axis::vertical;
    float engine::Vec2::*const along = upright ? &engine::Vec2::y : &engine::Vec2::x;
    // Starting at minus one gap cancels the one added after the last child. Children of 40 and 60
    // with gap 10 and margin 5 give a length of 110 and a box of 120; upright, their centres lie
    // at 35 and -25.
    float length = -_gap;
    for (const auto& child : object().children()) {
        if (child->active_self()) length += child->size.*along + _gap;
    }
    object().size.*along = length + 2 * _margin;
    float edge = -length / 2;
    for (const auto& child : object().children()) {
        if (!child->active_self()) continue;
        child->position.*along = (edge + child->size.*along / 2) * (upright ? -1.0F : 1.0F);
        edge += child->size.*along + _gap;
    }
}

}  // namespace com::tarvok::nbaddiction::view
