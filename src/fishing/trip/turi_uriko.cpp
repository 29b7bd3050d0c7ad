/*
 * Plays an offer as a chain of steps: rowing up, the question, the video, the news of the reward
 * and its confirmation, which alone calls on_granted. Once the question is asked, messages carry
 * the offer on, and each offer has its own, so no current offer is stored. A refusal or a failed
 * video calls on_no_deal instead. dismiss raises a flag that the later steps check, for their
 * messages may still arrive.
 */
#include "fishing/trip/turi_uriko.h"

#include "engine/core/log.h"
#include "fishing/angler.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/analytics.h"
#include "foundation/language/localized.h"
#include "publisher/ads/ad_mob_manager.h"

namespace fishing {
namespace {

using namespace foundation;

/// An offer's text keys, and the messages that carry it from step to step.
struct Terms {
    const char* question;
    engine::Message answer_message;
    engine::Message reward_message;
    int reward_id;
    const char* reward_text;
    engine::Message confirm_message;
    const char* analytics_key;
};

Terms terms_of(Offer offer) {
    if (offer == Offer::boat) {
        return {.question = "Ad_Tuika",
                .answer_message = engine::Message("Massage_Btn_omosa"),
                .reward_message = engine::Message("Ad_Housyu_Omosa"),
                .reward_id = 2,
                .reward_text = "Ad_Get_hune",
                .confirm_message = engine::Message("Massage_Btn_omosa_housyu"),
                .analytics_key = "Omosa"};
    }
    return {.question = "Ad_onigiri",
            .answer_message = engine::Message("Massage_Btn_onigiri"),
            .reward_message = engine::Message("Ad_Housyu_Onigiri"),
            .reward_id = 3,
            .reward_text = "Ad_Get_onigiri",
            .confirm_message = engine::Message("Massage_Btn_onigiri_housyu"),
            .analytics_key = "Onigiri"};
}

constexpr int rowing = 0;
constexpr int waving = 1;

}  // namespace

Turi_Uriko::Turi_Uriko(Wiring wiring) : _wiring(std::move(wiring)) {
    for (const Offer offer : {Offer::boat, Offer::stamina}) {
        const Terms terms = terms_of(offer);
        // The handler remembers its offer, as the message brings only the button.
        on(terms.answer_message, [this, offer](int button) { answer(offer, button); });
        on(terms.reward_message, [this, offer] { announce_reward(offer); });
        on(terms.confirm_message, [this, offer] { confirm_reward(offer); });
    }
    // Shared by both offers and passed on without a look at _dismissed, so on_no_deal must bear a
    // call after dismiss. The member is used because the parameter has been moved from.
    for (const auto failure : {publisher::AdMobManager::Ad_Move_NoAd, publisher::AdMobManager::Ad_Move_Ng})
        on(failure, _wiring.on_no_deal);
    _wiring.hune_ad_obj->hide();
}

void Turi_Uriko::uriko_move_in(Offer offer) {
    // Placed before it is shown, or the boat could appear where it was last left.
    _wiring.hune_ad_obj->position = _wiring.target_ad_R;
    _wiring.hune_ad_obj->show();
    row_to(_wiring.target_ad_L).on_complete([this, offer] { ask(offer); });
}

void Turi_Uriko::dismiss() {
    _dismissed = true;
    row_to(_wiring.target_ad_R);
}

void Turi_Uriko::ask(Offer offer) {
    _wiring.uriko_animator->set_integer("Ugoki", waving);
    pose(*_wiring.player_animator, Angler::talking);
    const Terms terms = terms_of(offer);
    _mesageWindow.open(*this, terms.answer_message, localized(terms.question), {"Btn_Exit", "Btn_AdOk"});
}

void Turi_Uriko::answer(Offer offer, int button) {
    play_se("Btn");
    // Closed even after dismiss, which leaves the window alone; only what follows is called off.
    _mesageWindow.close_newest();
    if (_dismissed) return;
    row_to(_wiring.target_ad_R);
    pose(*_wiring.player_animator, Angler::waiting);

    const Terms terms = terms_of(offer);
    // Button 1 is Btn_AdOk in the list that ask gives; 0 declines.
    const bool accepted = button == 1;
    if (accepted) {
        publisher::AdMobManager::find()->Reword_Move_Start(object(), terms.reward_message, terms.reward_id);
    } else {
        _wiring.on_no_deal();
    }
    engine::log::info("アナリティクス：AD_Serect");
    report({"AD_Serect", terms.analytics_key, accepted});
}

void Turi_Uriko::announce_reward(Offer offer) {
    if (_dismissed) return;
    const Terms terms = terms_of(offer);
    _mesageWindow.open(*this, terms.confirm_message, localized(terms.reward_text), {"Btn_Exit"});
}

void Turi_Uriko::confirm_reward(Offer offer) {
    play_se("Btn");
    _mesageWindow.close_newest();
    // Checked again, since the trip may have ended while this window was open.
    if (!_dismissed) _wiring.on_granted(offer);
}

engine::Tween Turi_Uriko::row_to(engine::Vec2 place) {
    _wiring.uriko_animator->set_integer("Ugoki", rowing);
    // Two movements at once would pull the boat to different places, as when dismiss comes while
    // she is still rowing up.
    _rowing.kill();
    return _rowing = engine::tween::move(*_wiring.hune_ad_obj, place, 1);
}

}  // namespace fishing
