/*
 * Shows a banner for each special guest, one after another, and holds the customers' patience from
 * the first banner to the last.
 */
#include "stall/customers/sp_gest_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/data/pictures.h"
#include "foundation/language/localized.h"
#include "stall/customers/tyumon_manager.h"

namespace stall {
namespace {

using namespace foundation;

constexpr engine::Vec2 folded{1, 0.01F};
constexpr float fold_seconds = 0.5F;

}  // namespace

void SpGest_Manager::Syoki_Set(int kya) {
    _kya_list.push_back(kya);
    // The guest on show stays at the front until the banner has closed, so a second arrival makes
    // the size 2 and joins the running routine instead of starting another.
    if (_kya_list.size() == 1) start_routine(show_banners());
}

engine::Routine SpGest_Manager::show_banners() {
    _wiring.tyumon_Manager->hold_patience();
    _wiring.sp_gest->show();
    for (; !_kya_list.empty(); _kya_list.pop_front()) co_await ensyutu_start(_kya_list.front());
    _wiring.sp_gest->hide();
    _wiring.tyumon_Manager->release_patience();
}

engine::Routine SpGest_Manager::ensyutu_start(int kya) {
    engine::Object& banner = *_wiring.sp_gest;
    play_se("SPGs");
    _wiring.kyakuImage->sprite = guest_portrait(kya);
    _wiring.text_name->set_text(localized("SP_Name_", kya));
    // Folded flat before the first tween, as it opens from there. One banner takes 0.5 + 1 + 0.5 =
    // 2 seconds.
    banner.scale = folded;
    co_await engine::tween::scale(banner, 1, fold_seconds).ease(engine::Ease::out_quad);
    co_await engine::real_seconds(1);
    co_await engine::tween::scale(banner, folded, fold_seconds).ease(engine::Ease::out_quad);
}

}  // namespace stall
