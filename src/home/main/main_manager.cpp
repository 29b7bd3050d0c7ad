/*
 * Greets the player at the start of the home scene with one message at most: the ending's if its
 * flag is set, otherwise the takings of a day that was broken off. Music, pictures and the banner
 * follow in either case. The answers to both messages come back through the handlers registered in
 * the constructor, while most of the buttons only open a panel. On the way to the stall, takings
 * that are still owed are paid before the scene changes.
 */
#include "home/main/main_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "home/books/fish/sakana_manager.h"
#include "home/books/guests/kyaku_list_manager.h"
#include "home/books/sushi/lv_sushi_manager.h"
#include "home/level_up/lv_up_manager.h"
#include "home/main/my_money_manager.h"
#include "home/stories/story_manager.h"
#include "publisher/ads/game_ad_manager.h"

namespace home {
namespace {

using namespace foundation;

// Indexed by the stall's level, from 0 to 4; `at` throws for a level beyond that.
constexpr std::array<engine::Vec2, 5> yatai_places{
    {{0, 5.12F}, {0, 5.12F}, {-0.55F, 4.94F}, {-0.28F, 5.35F}, {-0.28F, 5.35F}}};

// `Yatai_Start` says that a day is still open, and `Yatai_Uriage` holds its takings. Both are
// cleared as they are read, so a second call finds the flag down and pays nothing. That lets the
// message's button and the way to the stall both call it.
void pay_interrupted_day() {
    SaveData& record = SaveData::Instance();
    if (!std::exchange(record.Yatai_Start, false)) return;
    change_money(std::exchange(record.Yatai_Uriage, 0));
}

constexpr engine::Message clear_answer{"Massage_Btn_Clear"};
constexpr engine::Message takings_read{"Massage_Btn_Down"};

}  // namespace

engine::Sprite yatai_picture(int level) {
    return engine::sprite("Sprite/Yatai", "Yatai_" + std::to_string(level));
}

engine::Sprite hune_picture(int level) {
    return engine::sprite("Sprite/Hune", "Hune_" + std::to_string(level));
}

Main_Manager::Main_Manager(Wiring wiring) : _wiring(std::move(wiring)) {
    on(clear_answer, &Main_Manager::Massage_Btn_Clear);
    on(takings_read, &Main_Manager::Massage_Btn_Down);
}

void Main_Manager::start() {
    _wiring.canvas_toumei->hide();
    // Reading the flag also clears it, so the ending is announced once and not at every return to
    // this scene.
    if (std::exchange(Game_Data::state().Ending_Start, false)) {
        announce_ending();
    } else {
        check_interrupted_day();
    }
    AudioManager::Instance()->PlayBGM("Bgm_Namiuti");
    LvUp_Yatai();
    LvUp_Hune();
    publisher::GameAdManager::Instance().ShowBanner();
}

void Main_Manager::announce_ending() {
    _mesageWindow.open(*this, clear_answer, localized("Cl_masage"), {"Cl_Ok1", "Cl_Ok2"});
}

void Main_Manager::Massage_Btn_Clear() {
    play_se("Btn");
    _mesageWindow.close_newest();
}

void Main_Manager::check_interrupted_day() {
    SaveData& record = SaveData::Instance();
    // A day that was broken off before it earned anything is dropped without a message.
    if (record.Yatai_Uriage == 0) record.Yatai_Start = false;
    if (!record.Yatai_Start) return;
    _mesageWindow.open(*this, takings_read, localized("Tyudan") + "\n＋" + thousands(record.Yatai_Uriage),
                       {"Btn_Exit"});
}

void Main_Manager::Massage_Btn_Down() {
    play_se("Btn");
    play_se("Okane_Get");
    pay_interrupted_day();
    _mesageWindow.close_newest();
}

void Main_Manager::Btn_Open() {
    play_se("Btn");
    _wiring.miseOpen_Manager->Open();
}

void Main_Manager::Btn_Turi() {
    play_se("Btn");
    _wiring.turiStart_Manager->Open();
}

// The one button handler here that plays no sound itself.
void Main_Manager::Btn_Lvup() {
    _wiring.lv_Up_Manager->Open();
}

void Main_Manager::Btn_Sushi() {
    play_se("Btn");
    _wiring.lv_Sushi_Manager->Open();
}

void Main_Manager::Btn_Sakana() {
    play_se("Btn");
    _wiring.sakana_Manager->Open();
}

void Main_Manager::Btn_Gest() {
    play_se("Btn");
    _wiring.kyaku_List_Manager->Open();
}

void Main_Manager::Btn_Stroy() {
    play_se("Btn");
    _wiring.story_Manager->Open();
}

void Main_Manager::Btn_Title() {
    play_se("Btn");
    Data_Manager::ScreenChange(scenes::title);
}

void Main_Manager::LvUp_Yatai() {
    const int level = SaveData::Instance().Mise_Lv;
    _wiring.yatai_sprite->sprite = yatai_picture(level);
    // The place changes with the picture, so both have to be set from the same level.
    _wiring.yatai_sprite->object().position = yatai_places.at(level);
}

void Main_Manager::LvUp_Hune() {
    _wiring.hune_sprite->sprite = hune_picture(SaveData::Instance().Hune_Lv);
}

void Main_Manager::Screen_Change_Open() {
    // The ending's message puts off an interrupted day's takings, and a new day would overwrite them.
    pay_interrupted_day();
    _wiring.miseOpen_Manager->Close();
    lock_screen();
    // The change is put off through `after`, and the screen is already locked by then, so a second
    // press cannot start it again.
    after(0, [] { Data_Manager::ScreenChange(scenes::stall); });
}

void Main_Manager::Screen_Change_TuriGo() {
    lock_screen();
}

// Nothing here undoes the lock, so it is only for a scene that is certainly being left.
void Main_Manager::lock_screen() {
    _wiring.btn_open->hide();
    _wiring.btn_turi->hide();
    _wiring.canvas_toumei->show();
}

}  // namespace home
