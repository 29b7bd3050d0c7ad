/*
 * Moves a set of rocks past the sinker while showing one at a time, the one held in _passing. Both
 * the rush and the slow scroll bring in the next rock through show_only, which hides the others
 * and ends any running tween first.
 */
#include "fishing/sea/iwa_gloop.h"

#include "engine/core/random.h"

namespace fishing {
namespace {

constexpr float iwa_startY = 17;
constexpr float iwa_endY = -17;

}  // namespace

engine::Routine Iwa_Gloop::rush_past(int count, float seconds_each) {
    // A shuffled copy gives each rock at most one turn. The count must not exceed the number of
    // rocks, or at() throws.
    auto order = _iwa_obj;
    engine::random::shuffle(order);
    for (int i = 0; i < count; ++i) {
        show_only(order.at(i), iwa_endY);
        co_await raise(iwa_startY, seconds_each);
    }
    show_only(engine::random::pick(_iwa_obj), iwa_endY);
    // The way from -17 to 0 is half of that from -17 to 17, so half the time keeps the same pace.
    co_await raise(0, seconds_each / 2);
}

void Iwa_Gloop::scroll(float distance) {
    // This needs a passing rock, so rush_past must have begun before the first scroll.
    _passing->position.y -= distance;
    if (_passing->position.y < iwa_endY) show_only(engine::random::pick(_iwa_obj), iwa_startY);
}

void Iwa_Gloop::hide_all() {
    _rush.kill();
    for (const auto& rock : _iwa_obj) rock->hide();
}

engine::Tween Iwa_Gloop::raise(float y, float seconds) {
    // The tween is kept as well as returned, so that hide_all can end it.
    return _rush = engine::tween::move_y(*_passing, y, seconds);
}

void Iwa_Gloop::show_only(engine::Ref<engine::Object> rock, float y) {
    hide_all();
    _passing = std::move(rock);
    _passing->position.y = y;
    _passing->show();
}

}  // namespace fishing
