/*
 * Leads from a tapped silhouette to the reveal. Syoki_Set opens the panel, Btn_Ad asks first, a
 * yes starts the video, and the reward calls Sushi_Open on the stored card. The answers come back
 * as messages, which the constructor binds to the private methods.
 */
#include "stall/wanted/sushi_hinto.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/pictures.h"
#include "foundation/language/localized.h"
#include "foundation/ui/animation_tween.h"
#include "publisher/ads/ad_mob_manager.h"
#include "stall/wanted/override_kyaku_sushi_list.h"

namespace stall {

using namespace foundation;

namespace {

// The place of Btn_Yes, counted from 0, in the list that Btn_Ad passes.
constexpr int answer_yes = 1;
constexpr int hint_reward_id = 4;

constexpr engine::Message hint_answer{"Massage_Btn_Down"};
constexpr engine::Message hint_watched{"Message_Ad_Get"};

}  // namespace

Sushi_Hinto::Sushi_Hinto(Wiring wiring) : _wiring(std::move(wiring)) {
    on(hint_answer, &Sushi_Hinto::Massage_Btn_Down);
    on(hint_watched, &Sushi_Hinto::Message_Ad_Get);
}

void Sushi_Hinto::Syoki_Set(int sushi, Override_Kyaku_Sushi_List& over_list) {
    _override_Kyaku_Sushi_List = over_list;
    object().show();
    pop(object());
    _wiring.image->sprite = sushi_picture(sushi);

    publisher::AdMobManager& ads = *publisher::AdMobManager::find();
    const bool ready = ads.Get_Reword_chk();
    // Asks for a video, but the two lines below still use the state read before the request.
    if (!ready) ads.RequestAndLoadRewardedAd();
    _wiring.btn_ad->set_active(ready);
    _wiring.no_ad->set_active(!ready);
}

void Sushi_Hinto::Btn_Ad() {
    play_se("Btn");
    _mesageWindow.open(*this, hint_answer, localized("Sp_Gest_Hint"), {"Btn_Kondo", "Btn_Yes"});
}

void Sushi_Hinto::Massage_Btn_Down(int nam) {
    play_se("Btn");
    if (nam == answer_yes)
        publisher::AdMobManager::find()->Reword_Move_Start(object(), hint_watched, hint_reward_id);
    // Either answer closes the window; the panel itself stays until the reward or Btn_Exit.
    _mesageWindow.close_newest();
}

void Sushi_Hinto::Message_Ad_Get() {
    // Needs an earlier Syoki_Set, also when Tutorial_Set leads here.
    _override_Kyaku_Sushi_List->Sushi_Open();
    object().hide();
}

void Sushi_Hinto::Btn_Exit() {
    play_se("Btn");
    object().hide();
}

Sushi_Hinto_Gloop::Sushi_Hinto_Gloop(Sushi_Hinto& sushi_hinto) : _sushi_Hinto(sushi_hinto) {}

}  // namespace stall
