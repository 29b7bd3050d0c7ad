#pragma once

#include <functional>
#include <string>

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

// The small parts that the overlay's views are made of.
namespace com::tarvok::nbaddiction::view {

/// Fades a view in and out on real time, and keeps it from being tapped on the way.
class FadeRunner {
public:
    static constexpr float seconds = 0.2F;

    /// The view begins unseen.
    explicit FadeRunner(engine::Group& group);

    void fadeIn(const std::function<void()>& done = nullptr);
    void fadeOut(const std::function<void()>& done = nullptr);
    /// Unseen at once.
    void reset();

private:
    void fadeTo(float alpha, const std::function<void()>& done);

    engine::Ref<engine::Group> m_ViewGroup;
    engine::Tween _fade;
};

/// A button whose label the code may change.
class UIMarker : public engine::Button {
public:
    explicit UIMarker(engine::Text& label) : m_Labeltext(label) {}
    void setText(std::string text) const { m_Labeltext->set_text(std::move(text)); }

private:
    engine::Ref<engine::Text> m_Labeltext;
};

/// A text of a fixed width that takes the height it needs. It may come from the server, so one that is higher
/// than `most_height` scrolls.
class Paragraph : public engine::Component {
public:
    Paragraph(const engine::TextStyle& style, float most_height);
    void setText(std::string text);

private:
    engine::Ref<engine::ScrollView> _view;
    engine::Ref<engine::Text> _text;
    float _most_height;
};

/// Lines the shown children of its object up around its middle, and fits the object's box to them.
class Stack : public engine::Component {
public:
    Stack(engine::Axis axis, float gap, float margin = 0) : _axis(axis), _gap(gap), _margin(margin) {}

private:
    void late_update() override;

    engine::Axis _axis;
    float _gap;
    float _margin;  ///< Before the first child and after the last.
};

}  // namespace com::tarvok::nbaddiction::view
