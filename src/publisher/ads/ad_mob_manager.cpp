/*
 * Turns a screen's request for an ad into a call on GameAdManager, and the outcome into messages
 * back to the object that asked. A rewarded request stores its caller and reward message in
 * members, and the video's two actions read them only when they run. Banners and interstitials
 * leave no such state behind.
 */
#include "publisher/ads/ad_mob_manager.h"

#include "engine/services/audio.h"
#include "foundation/data/analytics.h"
#include "publisher/ads/game_ad_manager.h"

namespace publisher {

engine::Ref<AdMobManager> AdMobManager::find() {
    return engine::find_by_tag<AdMobManager>(tag);
}

void AdMobManager::Reword_Move_Start(engine::Ref<engine::Object> caller, engine::Message reward_message,
                                     int id) {
    engine::log::info("アナリティクス：AD Inters");
    foundation::report({"AD", "Reword" + std::to_string(id), 1});
    _reword_call_obj = std::move(caller);
    _reword_message = reward_message;
    // The caller and the message are stored before this check, because `answer` sends to the
    // stored caller even when there is no ad.
    if (!Get_Reword_chk()) return answer(Ad_Move_NoAd);
    const engine::Ref<AdMobManager> self = this;
    GameAdManager::Instance().ShowVideo([self] { self->pay_reward(); }, [self] { self->answer(Ad_Move_Ng); });
}

bool AdMobManager::Get_Reword_chk() {
    auto& ads = GameAdManager::Instance();
    if (ads.getRewardOK()) return true;
    ads.RequestAds();
    return false;
}

void AdMobManager::Interstitial_Show(const engine::Ref<engine::Object>& caller, int /*id*/) {
    show_loading(true);
    GameAdManager::Instance().ShowInterstitial();
    if (caller) caller->send(Ad_Interstitial_End);
    show_loading(false);
}

void AdMobManager::Banner_Show(int /*id*/) {
    GameAdManager::Instance().ShowBanner();
}

void AdMobManager::Banner_Hide() {
    GameAdManager::Instance().RemoveBanner();
}

void AdMobManager::pay_reward() {
    // The volume is read before the reward message goes out and written back after it, so a change
    // made in between does not last.
    const float volume = engine::master_volume();
    answer(_reword_message);
    engine::log::info("報酬の受け取り");
    engine::set_master_volume(volume);
    answer(Ad_Move_Close);
}

void AdMobManager::answer(engine::Message message) const {
    // The caller may have gone with its scene.
    if (_reword_call_obj) _reword_call_obj->send(message);
}

void AdMobManager::show_loading(bool shown) const {
    if (_ad_load_obj) _ad_load_obj->set_active(shown);
}

}  // namespace publisher
