/*
 * Builds the home screen under one root: the harbour scenery, then a canvas with the money
 * counter, a holder for buttons, and the panels. The builders share one Parts, which gives them
 * the canvas, the button holder and a reserved reference to Main_Manager, and several of them
 * store in its wiring what Main_Manager will need. Main_Manager itself is added last, when that
 * wiring is complete, so callbacks made earlier hold only the reserved reference.
 */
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

// The pieces of scenery that others need later: the two renderers go into Main_Manager's wiring,
// and the bob goes to the level-up panel.
struct Harbour {
    engine::SpriteRenderer& stall;
    engine::SpriteRenderer& boat;
    Hune_Yure& bob;
};

Harbour build_harbour(Object& root) {
    constexpr float waterline = -2.5F;
    Object& harbour = root.add_child("Harbour");
    kit::sprite(harbour, "Sprite/Home/Backdrop");
    // Both gulls repeat their flight for ever. The first goes from (-5.2, 6.5) to (16.8, 7.3).
    for (const Vec2 place : {Vec2{-5.2F, 6.5F}, {-6.5F, 7}}) {
        Object& gull = harbour.add_child("Gull", place);
        gull.scale = {0.7F, 0.7F};
        gull.add<engine::Animator>("Animator/Title/Gull");
        tween::move(gull, place + Vec2{22, 0.8F}, 30).loops(engine::forever);
    }
    auto& stall = harbour.add_child("Yatai").add<engine::SpriteRenderer>();
    Object& mooring = harbour.add_child("Hune");
    auto& boat = kit::sprite(mooring, "");
    // The bob gets the same waterline at which the front wave is placed below, so boat and wave
    // stay matched when the constant changes.
    auto& bob = mooring.add<Hune_Yure>({.hull = boat.object(), .waterline = waterline});
    kit::sprite(harbour, "Sprite/Home/Wave_Front", {0, waterline});
    return {stall, boat, bob};
}

// Takes `style` by value because it sets the text size to 18, whatever the caller gave. With x
// fixed at 0, these buttons stand in the middle and differ in height alone.
Object& large_button(Object& canvas, std::string name, float y, kit::ButtonStyle style) {
    style.text_size = 18;
    return kit::button(canvas, std::move(name), {0, y}, {132, 44}, std::move(style)).object;
}

/// In the order of `Btn_Menu::Nam`.
using MenuButtons = std::vector<Ref<Btn_Menu>>;

MenuButtons build_menu_buttons(Object& canvas, const Ref<Main_Manager>& main) {
    struct Entry {
        const char *name, *icon, *key;
        void (Main_Manager::*handler)();
    };
    // The order matters: an entry's index is cast to `Btn_Menu::Nam` below, and the panels later
    // pick their buttons by that value. A new entry needs its enum value at the same position.
    constexpr std::array<Entry, 5> entries{{
        {"Btn_Lvup", "Icon_LvUp", "Home_LvUp", &Main_Manager::Btn_Lvup},
        {"Btn_Stroy", "Icon_Story", "Home_Story", &Main_Manager::Btn_Stroy},
        {"Btn_Sakana", "Icon_Sakana", "Home_Sakana", &Main_Manager::Btn_Sakana},
        {"Btn_Sushi", "Icon_Sushi", "Home_Sushi", &Main_Manager::Btn_Sushi},
        {"Btn_Gest", "Icon_Gest", "Home_Gest", &Main_Manager::Btn_Gest},
    }};
    MenuButtons buttons;
    for (const Entry& entry : entries) {
        // The size before the button is appended is the entry's index. It also sets the place:
        // index 0 stands at x (0 - 2) * 56 = -112, index 2 at 0 and index 4 at 112, which leaves a
        // gap of 3 between buttons 53 wide.
        const auto nam = static_cast<Btn_Menu::Nam>(buttons.size());
        const auto parts =
            kit::button(canvas, entry.name, {(static_cast<float>(nam) - 2) * 56, -182}, {53, 56},
                        {.key = entry.key,
                         .tone = kit::Tone::light,
                         .text_size = 10,
                         .action = call(main, entry.handler)});
        // The label moves to the foot of the button to make room for the icon above it.
        parts.label.object().position.y = -14;
        parts.label.object().size = {49, 14};
        constexpr Vec2 icon_place{0, 9};
        kit::image(parts.object, entry.icon, icon_place);
        // Shares the icon's place and is added after it, so that the padlock covers the icon.
        Object& lock = add_padlock(parts.object, icon_place);
        buttons.emplace_back(parts.object.add<Btn_Menu>(nam, lock, kit::badge(parts.object, {12, 27})));
    }
    return buttons;
}

void build_money_counter(Object& canvas) {
    engine::Text& amount = kit::pill(canvas, "Money", "Coin", {92, 241}, 96);
    // The pill hands back its text, so the counter as a whole is reached as the parent of that
    // text.
    Object& counter = *amount.object().parent();
    counter.tag = My_Money_Manager::tag;
    // Panels are added after the counter and would cover it if it kept the canvas's order.
    counter.order = layout::money_order;
    counter.add<My_Money_Manager>(amount);
}

void build_odd_job(Object& canvas) {
    Object& holder = canvas.add_child("Ad_Eigyou", layout::ad_business_offer);
    // Button and component need each other: the button's action calls Ad_Eigyou, and Ad_Eigyou
    // takes the button. Reserving the component first breaks the circle, and it is added once the
    // button exists.
    Object& offer =
        kit::icon_button(holder, "Btn_Setumei_set", "Sprite/Home_Panels/Odd_Job", {},
                         call(holder.reserve<Ad_Eigyou>(), &Ad_Eigyou::Btn_Setumei_set), {66, 62});
    tween::rotate(offer, 4, 0.7F).ease(engine::Ease::in_out_sine).loops(engine::forever, engine::Loop::yoyo);
    kit::label(offer, "Ad_Eigyou_Btn", {-6, -35}, {64, 14}, kit::outlined(10));
    holder.add<Ad_Eigyou>(offer);
}

/// What the builders below add to.
struct Parts {
    Object& canvas;
    Object& buttons;  ///< What is added here lies beneath every panel, whenever it is added.
    Ref<Main_Manager> main;
    // Starts with the two renderers and is filled by the builders as they make their buttons and
    // panels.
    Main_Manager::Wiring wiring;
};

void build_main_buttons(Parts& parts) {
    parts.wiring.btn_open = large_button(
        parts.buttons, "Btn_Open", 65,
        {.key = "Home_Open", .icon = "Icon_Open", .action = call(parts.main, &Main_Manager::Btn_Open)});
    Object& turi = large_button(parts.buttons, "Btn_Turi", -120,
                                {.key = "Home_Turi",
                                 .tone = kit::Tone::gold,
                                 .icon = "Icon_Turi",
                                 .action = call(parts.main, &Main_Manager::Btn_Turi)});
    // The padlock takes its place from the button's icon, found by name. The name must match
    // `.icon` above, because the result of the lookup is dereferenced directly.
    turi.add<Btn_Turi>(add_padlock(turi, turi.child("Icon_Turi")->position));
    parts.wiring.btn_turi = turi;
    add_corner_button(parts.buttons, "Btn_Title", "Icon_Title", layout::title_button,
                      call(parts.main, &Main_Manager::Btn_Title));
}

void build_settings(Parts& parts) {
    // Comes first because the settings panel takes a call to this panel's Review_Set.
    auto& review = publisher::build_review_panel(parts.canvas);
    auto& settings = build_settings_panel(parts.canvas, call(review, &publisher::Review_Manager::Review_Set));
    add_corner_button(parts.buttons, "Btn_Settings", "Icon_Settings", layout::settings_button,
                      call(settings, &Cregit_Manager::Btn_Open));
}

// Hands each book the menu button that belongs to it, so `menu` must already hold all the entries.
void build_books(Parts& parts, const MenuButtons& menu) {
    parts.wiring.lv_Sushi_Manager = build_sushi_book_panel(parts.canvas, menu[Btn_Menu::sushi_book]);
    parts.wiring.sakana_Manager = build_fish_book_panel(parts.canvas, menu[Btn_Menu::fish_book]);
    parts.wiring.kyaku_List_Manager = build_guest_book_panel(parts.canvas, menu[Btn_Menu::guests]);
}

void build_departures(Parts& parts) {
    // Both ways of leaving for the sea, the departure panel and the target fish service, are given
    // this same call.
    const auto lock_home = call(parts.main, &Main_Manager::Screen_Change_TuriGo);
    parts.wiring.turiStart_Manager = fishing::build_departure_panel(parts.canvas, lock_home);
    // The service gets the button holder as well as the canvas, so what it adds to the holder
    // stays beneath the panels. Its rectangle spans x 69.5 to 139.5 and y -146 to -90.
    fishing::build_target_fish_service(
        parts.canvas, parts.buttons,
        engine::Rect::around(layout::target_fish_button, layout::target_fish_button_size), lock_home);
}

void build_share_button(Object& root, Object& buttons) {
    // The component hangs from the root, and only its button goes among the others on the canvas.
    auto& share = root.add_child("TweetSet").add<publisher::TweetSet>();
    add_corner_button(buttons, "BtnTweet", "Icon_Share", layout::share_button,
                      call(share, &publisher::TweetSet::BtnTweet));
}

}  // namespace

void build_home_scene(Object& root) {
    const Harbour harbour = build_harbour(root);
    Object& canvas = kit::screen(root);
    build_money_counter(canvas);

    Object& holder = root.add_child(Main_Manager::tag);
    holder.tag = Main_Manager::tag;
    // Reserved before the buttons and panels, which need something to call, while the component
    // cannot be constructed until they exist.
    const auto main = holder.reserve<Main_Manager>();
    Parts parts{canvas,
                canvas.add_child("Buttons"),
                main,
                {.yatai_sprite = harbour.stall, .hune_sprite = harbour.boat}};
    build_main_buttons(parts);
    // Must come before the story panel and the books, which are handed buttons from it.
    const MenuButtons menu = build_menu_buttons(parts.buttons, main);
    build_odd_job(parts.buttons);

    // Takes the harbour's bob because buying a boat level calls Hune_Set on it.
    parts.wiring.lv_Up_Manager = build_level_up_panel(canvas, main, harbour.bob);
    parts.wiring.story_Manager =
        build_story_panel(canvas, *menu[Btn_Menu::stories], call(main, &Main_Manager::Btn_Open));
    build_settings(parts);
    parts.wiring.miseOpen_Manager =
        stall::build_menu_panel(canvas, call(main, &Main_Manager::Screen_Change_Open));
    build_books(parts, menu);
    build_departures(parts);
    build_share_button(root, parts.buttons);

    parts.wiring.canvas_toumei = kit::blocker(canvas, false);
    // The number, not the time of adding, puts the blocker over the money counter: 99 against 90.
    parts.wiring.canvas_toumei->order = layout::leaving_order;
    // Fills the reservation made on this same holder. The wiring is moved out, so anything that
    // writes to `parts.wiring` has to run before this.
    holder.add<Main_Manager>(std::move(parts.wiring));
}

}  // namespace home
