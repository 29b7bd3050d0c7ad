#include "fishing/departure/sakana_serect_time.h"

#include <algorithm>

#include "fishing/departure/rest_clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "publisher/ads/ad_mob_manager.h"

namespace fishing {

using namespace foundation;

void Sakana_Serect_Time::start() {
    Game_Data::state().Serect_Ad = false;
    object().set_active(SaveData::Instance().My_Stamp >= Game_Data::Serect_Stamp);
}

void Sakana_Serect_Time::update() {
    if (_chk) return;
    SaveData& record = SaveData::Instance();
    const int64_t now = ticks_of(engine::now());
    // A rest that began ahead of the clock (the clock was set back, or the save came from another device)
    // begins again now, so that it never lasts longer than the six hours it promises.
    record.Sakana_Serect_Time = std::min(record.Sakana_Serect_Time, now);
    const auto rest = rest_left(record.Sakana_Serect_Time, now);
    _wiring.text_time->set_text(rest ? localized("S_S_kyukeiowari") + clock_text(*rest)
                                     : localized("S_S_Ready"));
    if (rest) {
        say("S_S_kyuukei", false);
    } else if (record.My_Money < Game_Data::Price_Omori[0]) {
        say("S_S_kanenai", false);
    } else if (publisher::AdMobManager::find()->Get_Reword_chk()) {
        say("S_S_tyousidou", true);
    } else {
        say("Btn_ad_jyunbi", false);
    }
}

void Sakana_Serect_Time::say(std::string_view key, bool ready) {
    _chk = ready;
    _wiring.btn_open.set_live(ready);
    _wiring.text_serifu->set_text(localized(key));
}

void Sakana_Serect_Time::Btn_Open() {
    if (!_chk) return;
    play_se("Btn");
    _wiring.sakana_serect->show();
    _wiring.sakana_Serect_Page_Gloop->Open();
}

void Sakana_Serect_Time::Btn_Exit() {
    play_se("Btn");
    _wiring.sakana_serect->hide();
}

}  // namespace fishing
