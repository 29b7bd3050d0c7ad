#include "home/home_scene.h"

#include <array>

#include "engine/core/scene.h"
#include "engine/draw/animator.h"
#include "fishing/departure/departure_panels.h"
#include "foundation/ui/kit.h"
#include "home/books/book_panels.h"
#include "home/home_layout.h"
#include "home/level_up/level_up_panel.h"
#include "home/main/hune_yure.h"
#include "home/main/locked_buttons.h"
#include "home/main/main_manager.h"
#include "home/main/my_money_manager.h"
#include "home/settings/settings_panel.h"
#include "home/stamps/ad_eigyou.h"
#include "home/stories/story_panel.h"
#include "publisher/share/review_panel.h"
#include "publisher/share/tweet_set.h"
#include "stall/menu/menu_panel.h"

namespace home {
namespace {

using namespace foundation;
using engine::call;
using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace tween = engine::tween;

struct Harbour {
    engine::SpriteRenderer& stall;
    engine::SpriteRenderer& boat;
    Hune_Yure& bob;
};

Harbour build_harbour(Object& root) {
    constexpr float waterline = -2.5F;
    Object& harbour = root.add_child("Harbour");
    kit::sprite(harbour, "Sprite/Home/Backdrop");
    for (const Vec2 place : {Vec2{-5.2F, 6.5F}, {-6.5F, 7}}) {
        Object& gull = harbour.add_child("Gull", place);
        gull.scale = {0.7F, 0.7F};
        gull.add<engine::Animator>("Animator/Title/Gull");
        tween::move(gull, place + Vec2{22, 0.8F}, 30).loops(engine::forever);
    }
    auto& stall = harbour.add_child("Yatai").add<engine::SpriteRenderer>();
    Object& mooring = harbour.add_child("Hune");
    auto& boat = kit::sprite(mooring, "");
    auto& bob = mooring.add<Hune_Yure>({.hull = boat.object(), .waterline = waterline});
    kit::sprite(harbour, "Sprite/Home/Wave_Front", {0, waterline});
    return {stall, boat, bob};
}

Object& large_button(Object& canvas, std::string name, float y, kit::ButtonStyle style) {
    style.text_size = 18;
    return kit::button(canvas, std::move(name), {0, y}, {132, 44}, std::move(style)).object;
}

/// In the order of `Btn_Menu::Nam`.
std::vector<Ref<Btn_Menu>> build_menu_buttons(Object& canvas, const Ref<Main_Manager>& main) {
    struct Entry {
        const char *name, *icon, *key;
        void (Main_Manager::*handler)();
    };
    constexpr std::array<Entry, 5> entries{{
        {"Btn_Lvup", "Icon_LvUp", "Home_LvUp", &Main_Manager::Btn_Lvup},
        {"Btn_Stroy", "Icon_Story", "Home_Story", &Main_Manager::Btn_Stroy},
        {"Btn_Sakana", "Icon_Sakana", "Home_Sakana", &Main_Manager::Btn_Sakana},
        {"Btn_Sushi", "Icon_Sushi", "Home_Sushi", &Main_Manager::Btn_Sushi},
        {"Btn_Gest", "Icon_Gest", "Home_Gest", &Main_Manager::Btn_Gest},
    }};
    std::vector<Ref<Btn_Menu>> buttons;
    for (const Entry& entry : entries) {
        const auto nam = static_cast<Btn_Menu::Nam>(buttons.size());
        const auto parts =
            kit::button(canvas, entry.name, {(static_cast<float>(nam) - 2) * 56, -182}, {53, 56},
                        {.key = entry.key,
                         .tone = kit::Tone::light,
                         .text_size = 10,
                         .action = call(main, entry.handler)});
        parts.label.object().position.y = -14;
        parts.label.object().size = {49, 14};
        kit::image(parts.object, entry.icon, {0, 9});
        Object& lock = add_padlock(parts.object);
        buttons.emplace_back(parts.object.add<Btn_Menu>(nam, lock, kit::badge(parts.object, {12, 27})));
    }
    return buttons;
}

void build_money_counter(Object& canvas) {
    engine::Text& amount = kit::pill(canvas, "Money", "Coin", {92, 241}, 96);
    Object& counter = *amount.object().parent();
    counter.tag = My_Money_Manager::tag;
    counter.order = layout::money_order;
    counter.add<My_Money_Manager>(amount);
}

void build_odd_job(Object& canvas) {
    Object& holder = canvas.add_child("Ad_Eigyou", layout::ad_business_offer);
    Object& offer =
        kit::icon_button(holder, "Btn_Setumei_set", "Sprite/Home_Panels/Odd_Job", {},
                         call(holder.reserve<Ad_Eigyou>(), &Ad_Eigyou::Btn_Setumei_set), {66, 62});
    tween::rotate(offer, 4, 0.7F).ease(engine::Ease::in_out_sine).loops(engine::forever, engine::Loop::yoyo);
    kit::label(offer, "Ad_Eigyou_Btn", {-6, -35}, {64, 14}, kit::outlined(10));
    holder.add<Ad_Eigyou>(offer);
}

}  // namespace

void build_home_scene(Object& root) {
    const Harbour harbour = build_harbour(root);
    Object& canvas = kit::screen(root);
    build_money_counter(canvas);

    Object& holder = root.add_child(Main_Manager::tag);
    holder.tag = Main_Manager::tag;
    const auto main = holder.reserve<Main_Manager>();
    Main_Manager::Wiring wiring{.yatai_sprite = harbour.stall, .hune_sprite = harbour.boat};

    // What is added to `buttons` lies beneath every panel, whenever it is added.
    Object& buttons = canvas.add_child("Buttons");
    wiring.btn_open = large_button(
        buttons, "Btn_Open", 65,
        {.key = "Home_Open", .icon = "Icon_Open", .action = call(main, &Main_Manager::Btn_Open)});
    wiring.btn_turi = large_button(buttons, "Btn_Turi", -120,
                                   {.key = "Home_Turi",
                                    .tone = kit::Tone::gold,
                                    .icon = "Icon_Turi",
                                    .action = call(main, &Main_Manager::Btn_Turi)});
    wiring.btn_turi->add<Btn_Turi>(add_padlock(*wiring.btn_turi));
    const auto menu_buttons = build_menu_buttons(buttons, main);
    add_corner_button(buttons, "Btn_Title", "Icon_Title", layout::title_button,
                      call(main, &Main_Manager::Btn_Title));

    build_odd_job(buttons);

    wiring.lv_Up_Manager = build_level_up_panel(canvas, main, harbour.bob);
    wiring.story_Manager =
        build_story_panel(canvas, *menu_buttons.at(Btn_Menu::stories), call(main, &Main_Manager::Btn_Open));
    auto& review = publisher::build_review_panel(canvas);
    auto& settings = build_settings_panel(canvas, call(review, &publisher::Review_Manager::Review_Set));
    add_corner_button(buttons, "Btn_Settings", "Icon_Settings", layout::settings_button,
                      call(settings, &Cregit_Manager::Btn_Open));

    // Today's menu and the books.
    wiring.miseOpen_Manager = stall::build_menu_panel(canvas, call(main, &Main_Manager::Screen_Change_Open));
    wiring.lv_Sushi_Manager = build_sushi_book_panel(canvas, menu_buttons[Btn_Menu::sushi_book]);
    wiring.sakana_Manager = build_fish_book_panel(canvas, menu_buttons[Btn_Menu::fish_book]);
    wiring.kyaku_List_Manager = build_guest_book_panel(canvas, menu_buttons[Btn_Menu::guests]);

    // Fishing.
    const auto lock_home = call(main, &Main_Manager::Screen_Change_TuriGo);
    wiring.turiStart_Manager = fishing::build_departure_panel(canvas, lock_home);
    fishing::build_target_fish_service(
        canvas, buttons, engine::Rect::around(layout::target_fish_button, layout::target_fish_button_size),
        lock_home);

    auto& share = root.add_child("TweetSet").add<publisher::TweetSet>();
    add_corner_button(buttons, "BtnTweet", "Icon_Share", layout::share_button,
                      call(share, &publisher::TweetSet::BtnTweet));

    wiring.canvas_toumei = kit::blocker(canvas, false);
    wiring.canvas_toumei->order = layout::leaving_order;
    holder.add<Main_Manager>(std::move(wiring));
}

}  // namespace home
