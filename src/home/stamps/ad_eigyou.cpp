/*
 * Offers the odd job on some visits, once enough stamps are held. Accepting it leads by chance
 * either to an ad, whose end brings up the payment, or straight to the payment. The amount is
 * drawn when the payment window opens and booked when that window is answered, with `_get_money`
 * carrying it from one step to the other.
 */
#include "home/stamps/ad_eigyou.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "home/main/my_money_manager.h"
#include "publisher/ads/ad_mob_manager.h"

namespace home {
namespace {

using namespace foundation;

bool coin_toss() {
    return engine::random::integer(0, 2) == 1;
}

constexpr engine::Message offer_answer{"Massage_Serect"};
constexpr engine::Message payment_read{"Massage_Get"};

}  // namespace

Ad_Eigyou::Ad_Eigyou(engine::Object& offer) : _offer(offer) {
    on(offer_answer, &Ad_Eigyou::Massage_Serect);
    // The end of the ad arrives as a message, so this path meets the one without an ad in
    // `offer_payment`.
    on(publisher::AdMobManager::Ad_Interstitial_End, &Ad_Eigyou::offer_payment);
    on(payment_read, &Ad_Eigyou::Massage_Get);
}

void Ad_Eigyou::start() {
    // With too few stamps the chance is not even drawn.
    _offer->set_active(SaveData::Instance().My_Stamp >= Game_Data::Ad_Eigyou && coin_toss());
}

void Ad_Eigyou::Btn_Setumei_set() {
    play_se("Btn");
    _mesageWindow.open(*this, offer_answer, localized("Ad_Eigyou_0"), {"Ad_Eigyou_No", "Ad_Eigyou_Ok"});
}

void Ad_Eigyou::Massage_Serect(int nam) {
    play_se("Btn");
    _mesageWindow.close_newest();
    // Answer 0 is the first button, `Ad_Eigyou_No`, and takes the offer away until the next start.
    if (nam == 0) {
        _offer->hide();
    } else if (coin_toss()) {
        publisher::AdMobManager::find()->Interstitial_Show(object(), 0);
    } else {
        offer_payment();
    }
}

void Ad_Eigyou::offer_payment() {
    // A round sum in hundreds: a draw of 3 pays 300.
    _get_money = engine::random::integer(3, 8) * 100;
    _mesageWindow.open(*this, payment_read, fmt::format("[＋{}]\n{}", _get_money, localized("Ad_Eigyou_1")),
                       {"Btn_Exit"});
}

void Ad_Eigyou::Massage_Get() {
    play_se("Btn");
    _mesageWindow.close_newest();
    play_se("Okane_Get");
    change_money(_get_money);
    _offer->hide();
}

}  // namespace home
