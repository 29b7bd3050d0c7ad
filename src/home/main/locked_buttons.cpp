/*
 * Keeps a button either locked, with its cover shown, or enabled, as a flag in the save record
 * says. The menu buttons also carry a badge, which is worked out at the start and again at each
 * call of `New_Chk`, so whoever changes the news has to call it.
 */
#include "home/main/locked_buttons.h"

#include <array>

#include "foundation/ui/animation_tween.h"
#include "foundation/ui/kit.h"
#include "home/stories/story_manager.h"

namespace home {
namespace {

using namespace foundation;

// In the order of `Nam`, whose value is the index: `fish_book` is 2 and gives `Tu_M_Sakana`.
constexpr std::array menu_flags{&SaveData::Tu_M_LvUp, &SaveData::Tu_M_Story, &SaveData::Tu_M_Sakana,
                                &SaveData::Tu_M_Sushi, &SaveData::Tu_M_SpGs};

bool any(const std::vector<bool>& flags) {
    return std::find(flags.begin(), flags.end(), true) != flags.end();
}

}  // namespace

void LockedButton::Open_btn() {
    pop(object());
    set_open(true);
}

void LockedButton::set_open(bool open) {
    _rock_obj->set_active(!open);
    object().get<engine::Button>()->enabled = open;
}

Btn_Menu::Btn_Menu(Nam nam, engine::Object& rock_obj, engine::Object& new_obj)
    : LockedButton(menu_flags.at(nam), rock_obj), _nam(nam), _new(new_obj) {}

void Btn_Menu::start() {
    // This override replaces the base's `start`, so without the call the lock would not follow the
    // save record.
    LockedButton::start();
    New_Chk();
}

void Btn_Menu::New_Chk() {
    _new->set_active(has_news());
}

bool Btn_Menu::has_news() const {
    const SaveData& record = SaveData::Instance();
    switch (_nam) {
        case stories: return ending_is_new(record);
        case fish_book: return any(record.Sakana_New);
        // News of sushi gives no badge while the sushi button is still locked.
        case sushi_book: return record.Tu_M_Sushi && any(record.Sushi_New);
        case guests: return any(record.Gest_New);
        default: return false;
    }
}

engine::Object& add_padlock(engine::Object& button, engine::Vec2 lock_place, std::string_view shape) {
    engine::Object& lock = button.add_child("Rock", {}, button.size);
    engine::Image& veil = lock.add<engine::Image>(kit::picture(shape));
    veil.color = engine::Color::hex(0xc4c2c8).with_alpha(0.8F);
    kit::image(lock, "Lock", lock_place);
    return lock;
}

}  // namespace home
