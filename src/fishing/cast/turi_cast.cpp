/*
 * Plays a cast as a chain of routines. dive drops the sinker, rushes it past the rocks, then
 * raises _hujyou_chk and waits for it to fall. While the flag is up, update scrolls fish and rocks
 * downwards and steps the depth towards the surface, as send_waves adds fish beside it. The flag
 * falls when the depth runs out, the hooks are full or put_away is called; in the normal course
 * reel_in then brings the sinker home.
 */
#include "fishing/cast/turi_cast.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "fishing/angler.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/save/save_data.h"

namespace fishing {
namespace {

using namespace foundation;
using engine::Routine;
using engine::Vec2;
namespace tween = engine::tween;

// How many rocks rush past on the way down, and how long they take together.
struct Descent {
    int rocks;
    float seconds;
};
/// By the trip's depth.
constexpr std::array<Descent, Game_Data::Omori_Max> descents{
    {{1, 0.5F}, {2, 1}, {3, 1}, {4, 1.5F}, {5, 1.5F}, {6, 2}, {7, 2}}};

constexpr float fishing_y = -1.5F;  ///< Where the sinker stays while the sea moves past it.
constexpr float sakana_end = -15;
constexpr float hujyou_speed = 5;
// As the sea scrolls at 5 units a second, waves start about 5 units apart.
constexpr float sakana_put_time = 1;
constexpr float sindo_time_max = 15;
constexpr int blend_steps = 10;

}  // namespace

Turi_Cast::Turi_Cast(Wiring wiring) : _wiring(std::move(wiring)) {
    _wiring.turibari->on_hooked = [this](Sakana& fish) { Sakana_remove(fish); };
}

void Turi_Cast::start() {
    show_surface();
    _wiring.omori_obj->position = under_rod();
}

Routine Turi_Cast::swing() {
    constexpr float eagerness = 14;
    pose(*_wiring.player_animator, Angler::casting);
    // The tween serves only as a one-second timer. Each frame the sinker closes part of its gap to
    // the moving rod tip, about a fifth at 60 frames a second; the exponential keeps the pace
    // alike at other frame rates.
    const engine::Tween trailing = tween::progress(*this, 1, [this](float /*share*/) {
        Vec2& sinker = _wiring.omori_obj->position;
        sinker = engine::mix(under_rod(), sinker, std::exp(-eagerness * engine::delta_time()));
    });
    co_await track(trailing);
}

Routine Turi_Cast::dive() {
    const SaveData& record = SaveData::Instance();
    _wiring.turibari->Syoki_Set(Game_Data::Turibari_Max.at(record.Hune_Lv));
    _wiring.turibari->Collider_Set(true);
    _wiring.umi_Gradation->Umi_now_set(0);
    _sindo_cnt = record.Serect_Omori;
    _sindo_time_cnt = 0;
    _wiring.sakana_Put_Manager->Set_sindo_cnt(_sindo_cnt);

    co_await leave_surface();
    co_await descend(_sindo_cnt);

    // The flag must be up before the next steps: send_waves would end at once without it, and the
    // wait below would be over immediately.
    set_ascending(true);
    start_routine(send_waves());
    track(tween::fade(*_wiring.haikei_spriteRenderer, 1, 1));
    const auto ascent_is_over = [this] { return !_hujyou_chk; };
    co_await engine::until(ascent_is_over);

    co_await reel_in();
    // The tweens of this cast are done with, so the list does not grow from cast to cast.
    _movements.clear();
}

Routine Turi_Cast::leave_surface() {
    play_se("Ito");
    _wiring.omori_obj->position = under_rod();
    co_await move_sinker(fishing_y, 1);
    co_await track(tween::move_y(*_wiring.sora_haikei_gloop, 20, 1));
    _wiring.sora_haikei_gloop->hide();
    AudioManager::Instance()->PlayBGM("Bgm_Umi");
}

Routine Turi_Cast::descend(int depth) {
    const Descent descent = descents.at(depth);
    // The time for one rock: at depth 3, four rocks in 1.5 seconds make 0.375 each.
    const float iwa_speed = descent.seconds / static_cast<float>(descent.rocks);
    for (int passed = 0; passed < descent.rocks; ++passed) {
        // All the colour changes are scheduled before the rocks are awaited, so that they run
        // alongside them, one per rock. Tracking them lets put_away cancel those still to come.
        track(after(iwa_speed * static_cast<float>(passed), [this, passed, iwa_speed] {
            _wiring.umi_Gradation->Umi_change_start(passed + 1, blend_steps, iwa_speed / blend_steps);
        }));
    }
    co_await _wiring.iwa_Gloop->rush_past(descent.rocks, iwa_speed);
    show_bubbles(true);
    co_await move_sinker(-3, 0.05F);
    co_await move_sinker(fishing_y, 0.5F);
}

Routine Turi_Cast::send_waves() {
    while (_hujyou_chk) {
        const auto wave = _wiring.sakana_Put_Manager->Sakana_Put();
        if (wave.empty()) {
            engine::log::info("出現終わり");
            break;
        }
        _sakana_obj.insert(_sakana_obj.end(), wave.begin(), wave.end());
        // On the scroll's own clock, or waves would heap up above the screen while the game is held still.
        co_await engine::seconds(sakana_put_time);
    }
}

Routine Turi_Cast::reel_in() {
    AudioManager::Instance()->PlayBGM("Bgm_Namiuti");
    play_se("Ito");
    track(tween::fade(*_wiring.haikei_spriteRenderer, 0, 1));
    co_await move_sinker(13, 1);

    // The scene changes between two moves: the sinker has gone up to 13, the surface is put back,
    // and the sinker then rises from -12 to its place under the rod.
    show_surface();
    pose(*_wiring.player_animator, Angler::reeling);
    _wiring.omori_obj->position = {under_rod().x, -12};
    co_await move_sinker(under_rod().y, 2);
    engine::log::info(fmt::format("針に獲得した魚の数：{}", hooked().size()));
    play_se("Suimen_Deru");
}

void Turi_Cast::put_away() {
    // Delayed calls and moves still pending would otherwise go on changing the sea and the sinker
    // after the surface is shown.
    for (const auto& movement : _movements) movement.kill();
    set_ascending(false);
    show_surface();
    AudioManager::Instance()->PlayBGM("Bgm_Namiuti");
    // under_rod reads the rod tip from this component, so no swing or dive may follow.
    _wiring.turi_ito->object().destroy();
    _wiring.omori_obj->hide();
}

void Turi_Cast::update() {
    if (!_hujyou_chk) return;
    const float distance = hujyou_speed * engine::delta_time();
    scroll_fish(distance);
    _wiring.iwa_Gloop->scroll(distance);
    _sindo_time_cnt += engine::delta_time();
    // Each depth lasts 15 seconds. A trip to depth 3 passes through 3, 2, 1 and 0, so it ends
    // after about a minute unless the hooks fill sooner.
    if (_sindo_time_cnt > sindo_time_max) step_depth();
}

void Turi_Cast::set_ascending(bool on) {
    _hujyou_chk = on;
    _wiring.turi_Tap_Manager->Set_omori_move(on);
    _wiring.turibari->Collider_Set(on);
}

void Turi_Cast::scroll_fish(float distance) {
    for (const auto& fish : _sakana_obj) {
        fish->object().position.y -= distance;
        if (fish->object().position.y < sakana_end) _wiring.sakana_Put_Manager->Sakana_stop_obj(*fish);
    }
    // Parked fish leave the list in a second pass, since erasing during the loop would upset the
    // iteration. They must not stay: the manager may send them out again, and they would be listed
    // twice and scrolled at double speed.
    std::erase_if(_sakana_obj, [](const auto& fish) { return !fish->object().active_self(); });
}

void Turi_Cast::step_depth() {
    _sindo_time_cnt = 0;
    // The manager gets the lowered depth first; at -1 it yields no more fish, and the ascent ends
    // below.
    _wiring.sakana_Put_Manager->Set_sindo_cnt(--_sindo_cnt);
    _wiring.umi_Gradation->Umi_change_start(_sindo_cnt, blend_steps, 0.1F);
    if (_sindo_cnt < 0) set_ascending(false);
}

void Turi_Cast::Sakana_remove(Sakana& fish) {
    // A hooked fish hangs from the hook and must no longer be scrolled with the free ones. Once no
    // hook is left, the ascent is over.
    std::erase(_sakana_obj, engine::Ref<Sakana>(fish));
    if (_wiring.turibari->hooks_left() == 0) set_ascending(false);
}

void Turi_Cast::show_surface() {
    _wiring.umi_Gradation->Umi_now_set(0);
    // The exchange empties the list as the fish are handed over, so a repeated call cannot park
    // them twice.
    _wiring.sakana_Put_Manager->Sakana_stop_list(std::exchange(_sakana_obj, {}));
    _wiring.iwa_Gloop->hide_all();
    _wiring.haikei_spriteRenderer->color.a = 0;
    show_bubbles(false);
    _wiring.sora_haikei_gloop->position = {};
    _wiring.sora_haikei_gloop->show();
}

void Turi_Cast::show_bubbles(bool on) {
    for (const auto& bubbles : _wiring.awa_obj) bubbles->set_active(on);
}

Vec2 Turi_Cast::under_rod() const {
    return _wiring.turi_ito->rod_tip() - Vec2{0, 1};
}

engine::Tween Turi_Cast::move_sinker(float y, float seconds) {
    return track(tween::move_y(*_wiring.omori_obj, y, seconds));
}

}  // namespace fishing
