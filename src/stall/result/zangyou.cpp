/*
 * Offers overtime and leads to one of two ends: a watched video starts it with the offered number
 * of customers, while declining, or a video that is missing or fails, goes on to the result.
 * Either way the panel hides itself first and then hands control to the day's manager.
 */
#include "stall/result/zangyou.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/data/analytics.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"
#include "publisher/ads/ad_mob_manager.h"
#include "stall/day/sushi_manager.h"

namespace stall {
namespace {

using namespace foundation;

constexpr int video_id = 1;

void report_choice(bool accepted) {
    engine::log::info("アナリティクス：AD_Serect");
    report({"AD_Serect", "Zangyou", accepted});
}

constexpr engine::Message video_watched{"Ad_Move_End"};

}  // namespace

Zangyou::Zangyou(Wiring wiring) : _wiring(std::move(wiring)) {
    on(video_watched, &Zangyou::Ad_Move_End);
    on(publisher::AdMobManager::Ad_Move_NoAd, &Zangyou::go_to_result);
    on(publisher::AdMobManager::Ad_Move_Ng, &Zangyou::go_to_result);
}

void Zangyou::Syoki_Set(int kyaku_cnt) {
    _kyaku_cnt = kyaku_cnt;
    std::vector<int>& line = Game_Data::state().Mise_Kyaku_List;
    // Adds one -1 per customer: an offer of 3 appends three. This happens at the offer, before the
    // player has chosen, so Zangyou_Start is given only the count. The count must not be negative,
    // as insert takes it unsigned.
    line.insert(line.end(), kyaku_cnt, -1);
    object().show();
    turn_letters_in(*_wiring.caption);
    _wiring.cnt->set_text(fmt::format("×{}{}", kyaku_cnt, localized("Zangyou_People")));
}

void Zangyou::Btn_AD() {
    // Both buttons go before the video starts, so that no second choice can be made while its
    // answer is awaited.
    _wiring.btn_ad->hide();
    _wiring.btn_end->hide();
    publisher::AdMobManager::find()->Reword_Move_Start(object(), video_watched, video_id);
    report_choice(true);
}

void Zangyou::Btn_End() {
    go_to_result();
    report_choice(false);
}

void Zangyou::Ad_Move_End() {
    object().hide();
    _wiring.sushi_Manager->Zangyou_Start(_kyaku_cnt);
}

void Zangyou::go_to_result() {
    object().hide();
    _wiring.sushi_Manager->Bonus_End();
}

}  // namespace stall
