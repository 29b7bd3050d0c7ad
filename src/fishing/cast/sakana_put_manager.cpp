/*
 * Decides which fish come at each depth and recycles their objects. At the start it builds one
 * weighted pool of ids per depth; each wave then takes ids from a shuffled copy of the current
 * pool and puts them on parked fish, or on new ones when none is parked. Fish come back through
 * the stop methods, which hide and queue them.
 */
#include "fishing/cast/sakana_put_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "foundation/data/game_data.h"
#include "foundation/save/save_data.h"

namespace fishing {
namespace {

using namespace foundation;
namespace random = engine::random;

constexpr int tenmetu_ran = 20;
constexpr int target_entries = 10;

}  // namespace

std::vector<int> depth_pool(int depth, std::optional<int> target) {
    std::vector<int> pool;
    for (const int id : Game_Data::Sakana_List) {
        if (Game_Data::Omori_List[id] != depth) continue;
        // With a target, each fish of the depth gets two entries, whatever its usual weight. With
        // three such fish, the target among them, the pool holds 6 + 10 = 16 entries, 12 of them
        // the target's.
        pool.insert(pool.end(), 1 + (target ? 1 : Game_Data::Sakana_Syutugen[id]), id);
    }
    if (target) pool.insert(pool.end(), target_entries, *target);
    return pool;
}

void Sakana_Put_Manager::start() {
    const auto& state = Game_Data::state();
    engine::log::info(fmt::format("■広告：{}", state.Serect_Ad ? "True" : "False"));
    for (int depth = 0; depth < Game_Data::Omori_Max; ++depth) {
        const bool targeted = state.Serect_Ad && depth == SaveData::Instance().Serect_Omori;
        _sakana_list.push_back(targeted ? depth_pool(depth, state.Serect_Sakana) : depth_pool(depth));
    }
}

std::vector<engine::Ref<Sakana>> Sakana_Put_Manager::Sakana_Put() {
    // The empty wave also tells the sender in Turi_Cast to stop.
    if (_sindo_cnt == -1) return {};
    // The clock's milliseconds choose the size: 123 % 5 + 2 gives 5 fish.
    std::vector<engine::Ref<Sakana>> wave(engine::now().local().millisecond % 5 + 2);
    const auto [low, high] = _wiring.spawn_area;
    for (auto& fish : wave) {
        fish = spare_fish();
        fish->object().position = {random::real(low.x, high.x), random::real(low.y, high.y)};
        const int id = next_id();
        fish->Syoki_Set(id, random::integer(0, tenmetu_ran) == 0);
    }
    return wave;
}

Sakana& Sakana_Put_Manager::spare_fish() {
    if (_sakana_stop.empty()) return engine::instantiate(_wiring.sakana_Pre, object(), "Sakana");
    Sakana& fish = *_sakana_stop.front();
    _sakana_stop.pop_front();
    fish.object().show();
    return fish;
}

int Sakana_Put_Manager::next_id() {
    // Drawing without replacement gives each id exactly its share before the pool is dealt again.
    if (_sakana_put_list.empty()) {
        _sakana_put_list = _sakana_list.at(_sindo_cnt);
        random::shuffle(_sakana_put_list);
    }
    const int id = _sakana_put_list.back();
    _sakana_put_list.pop_back();
    return id;
}

void Sakana_Put_Manager::Set_sindo_cnt(int nam) {
    _sindo_cnt = nam;
    engine::log::info(fmt::format("深度：{}", nam));
}

void Sakana_Put_Manager::Sakana_stop_obj(Sakana& fish) {
    // Hiding also matters to Turi_Cast::scroll_fish, which drops inactive fish from its list.
    fish.object().hide();
    _sakana_stop.emplace_back(fish);
}

void Sakana_Put_Manager::Sakana_stop_list(const std::vector<engine::Ref<Sakana>>& fishes) {
    for (const auto& fish : fishes) Sakana_stop_obj(*fish);
    _sakana_put_list.clear();
}

void Sakana_Put_Manager::Sakana_modosu(Sakana& fish) {
    Sakana_stop_obj(fish);
    // The fish was a child of the hook. Spawn positions are relative to this object, and swimming
    // never resets the angle, so both are restored here.
    fish.object().set_parent(object());
    fish.object().angle = 0;
}

}  // namespace fishing
