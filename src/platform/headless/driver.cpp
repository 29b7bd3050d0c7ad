/*
 * Plays the run without a player: it steps time in fixed frames, posts input, and reports what is
 * on the screen. Waiting and input both end up in frames(), which moves the platform's clock and
 * then runs the frame. For look(), an Onlooker walks the engine's layers and gathers texts,
 * sprites, controls and music, with positions in the same window coordinates that post() takes.
 */
#include "platform/headless/driver.h"

#include <thread>

#include "engine/core/scene.h"
#include "engine/draw/text.h"
#include "engine/services/audio.h"
#include "engine/services/decoder.h"
#include "engine/services/files.h"
#include "engine/services/http.h"
#include "engine/ui/scroll_view.h"

namespace platform {
namespace {

using engine::Layer;
using engine::Object;
using engine::Rect;

// An object counts as within itself, and null is within nothing.
bool within(const Object* object, const Object& ancestor) {
    while (object != nullptr && object != &ancestor) object = object->parent();
    return object != nullptr;
}

/// The first text shown on the object or under it.
std::string label_of(const Object& object) {
    if (const auto text = object.get<engine::Text>(); text && !text->text().empty())
        return text->shown_text();
    // Depth first, in the order of the children; an inactive child is skipped with all that is
    // under it.
    for (const auto& child : object.children()) {
        if (!child->active()) continue;
        if (std::string label = label_of(*child); !label.empty()) return label;
    }
    return "";
}

class Onlooker {
public:
    explicit Onlooker(engine::Vec2 corner) : _corner(corner) {}

    // Moves the result out, so an Onlooker is good for one look.
    Look look() {
        for (const Layer& layer : _layers) {
            for (const auto& component : layer.object->components()) notice(layer, *component);
        }
        return std::move(_look);
    }

private:
    void notice(const Layer& layer, engine::Component& component) {
        if (const auto* graphic = dynamic_cast<const engine::Graphic*>(&component)) {
            // A graphic that is fully transparent, by its own colour or by the layer's tint, is
            // left out.
            if (graphic->color.a * layer.view.tint.a > 0) notice_graphic(layer, *graphic);
        } else if (const auto* target = dynamic_cast<const engine::PointerTarget*>(&component)) {
            if (target->is_control()) notice_control(layer);
        } else if (const auto* source = dynamic_cast<const engine::AudioSource*>(&component)) {
            // Short effects are not reported, and if several loops play, the last one in layer
            // order is named.
            if (source->loops() && source->playing()) _look.music = source->clip_name();
        }
    }

    void notice_graphic(const Layer& layer, const engine::Graphic& graphic) {
        const Rect area = layer.view.to_screen.bounds(graphic.bounds(layer.view));
        // The clip only decides whether the graphic is reported; the area keeps its full size,
        // even if partly cut off.
        if (area.intersection(layer.view.clip).empty()) return;
        if (const auto* picture = dynamic_cast<const engine::SpriteGraphic*>(&graphic)) {
            Seen sprite = seen(layer, area, picture->sprite->path);
            sprite.scale = picture->magnification(layer.view);
            _look.sprites.push_back(std::move(sprite));
        } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
            _look.texts.push_back(seen(layer, area, text->shown_text()));
        }
    }

    void notice_control(const Layer& layer) {
        const Rect area = layer.view.to_screen.bounds(Rect::around({}, layer.object->size));
        // A control is listed only if a press at its centre would reach it, so one covered there
        // is left out even when its edges show.
        const auto top = engine::target_at(_layers, area.centre());
        if (!top) return;
        // A list is dragged by its cells too.
        const bool reached = &top->object() == layer.object || (layer.object->get<engine::ScrollView>() &&
                                                                within(&top->object(), *layer.object));
        if (reached) _look.controls.push_back(seen(layer, area, label_of(*layer.object)));
    }

    // With the picture's corner at (0, 40), a centre at (100, 200) is reported as (100, 240), and
    // post() takes the 40 off again.
    Seen seen(const Layer& layer, const Rect& area, std::string content) const {
        return {layer.object->path(), area.centre() + _corner, area.size(), std::move(content)};
    }

    engine::Vec2 _corner;
    std::vector<Layer> _layers = engine::layers();
    Look _look{engine::scene_name(), engine::uptime(), "", {}, {}, {}};
};

}  // namespace

void Driver::wait(double seconds) {
    if (_run->in_background()) {
        _platform->pass_time(seconds);
        return;
    }
    // Rounds to whole frames: at 60 a second, 0.02 s is 1.2 frames and runs one, while 0.005 s
    // runs none.
    for (auto left = std::llround(seconds / frame_seconds); left > 0 && !_run->ended(); --left) {
        // Sleeps in real time while the game's clock stands still, so the number of frames does
        // not depend on how long loading takes.
        while (engine::detail::requests_in_flight() || engine::detail::pictures_in_flight())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frames(1);
    }
}

void Driver::frames(int count) {
    for (int i = 0; i < count && !_run->ended(); ++i) {
        // The clock moves first, so that the hooks and the frame find the new time.
        _platform->pass_time(frame_seconds);
        if (before_frame) before_frame();
        _run->frame(frame_seconds);
        if (after_frame) after_frame();
    }
}

void Driver::post(engine::InputEvent event) {
    event.position -= _platform->picture_corner();
    // In the background the event is dropped, but the frame below still runs.
    if (!_run->in_background()) engine::input().post(std::move(event));
    frames(1);
}

void Driver::tap(engine::Vec2 at) {
    down(at);
    up(at);
}

void Driver::load_scene(const std::string& name) {
    engine::load_scene(name);
    frames(1);
}

void Driver::shot(const std::filesystem::path& png) {
    engine::write_file(png,
                       _platform->encode_picture(_platform->capture_window(), engine::PictureFormat::png));
}

Look Driver::look() const {
    return Onlooker(_platform->picture_corner()).look();
}

// Returns the links opened since the last call: with three opened and two already taken, only the
// third. The count is an index into the platform's list, which must therefore never shrink.
std::vector<std::string> Driver::take_opened_links() {
    const auto& opened = _platform->opened_urls;
    std::vector<std::string> links(opened.begin() + static_cast<std::ptrdiff_t>(_links_taken), opened.end());
    _links_taken = opened.size();
    return links;
}

}  // namespace platform
