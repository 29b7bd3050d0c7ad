/*
 * Lays out the tutorial's lessons and notices as tables, which the tutorial manager walks by
 * raising a step counter and running the actions filed under the new number. The usual round is a
 * text, a hole over a real control, then a press of the operation behind it, followed by next().
 * Texts and holes move on when tapped, and a number left out of a table waits for a message from
 * the screen. The tables are built once, on first use, so whatever depends on the save record sits
 * in lambdas that run with their step.
 */
#include "story/tutorial/chapters.h"

#include <fmt/format.h>

#include "fishing/departure/turi_start_manager.h"
#include "fishing/trip/turi_manager.h"
#include "foundation/data/game_data.h"
#include "home/books/guests/kyaku_list_manager.h"
#include "home/books/sushi/lv_sushi_manager.h"
#include "home/level_up/level_up_tabs.h"
#include "home/level_up/lv_up_manager.h"
#include "home/main/locked_buttons.h"
#include "home/main/main_manager.h"
#include "home/stories/story_manager.h"
#include "stall/counter/yatai_manager.h"
#include "stall/menu/menu_page_gloop.h"
#include "stall/wanted/btn_sushi.h"
#include "stall/wanted/sushi_hinto.h"
#include "story/tutorial/steps.h"
#include "story/tutorial/tutorial_manager.h"

namespace story {
namespace {

using namespace steps;
namespace scenes = foundation::scenes;
namespace lesson = foundation::lesson;
using foundation::Game_Data;
using foundation::SaveData;
using home::Lv_Up_Manager;
using home::Main_Manager;
using stall::Yatai_Manager;

constexpr std::string_view at_home = scenes::home.name;
constexpr std::string_view in_stall = scenes::stall.name;
constexpr std::string_view at_sea = scenes::fishing.name;

// Step 5 presses the start button without next(). The counter stays at 5 across the change of
// scene, and the manager that starts in the stall raises it to 6, which has no entry, so the
// lesson waits there until a next_step message brings on step 7. Step 28 is also left by message:
// first_day_met leads to 29 and 30, first_day_missed to 31 and 32.
Chapter first_day() {
    // Gives the counter's tag outright, where the short form of press() takes the tag from the
    // screen's class.
    const auto counter = [](auto method, auto... arguments) {
        return press("Sushi_Manager", method, arguments...);
    };
    return {.scene = at_home,
            .steps =
                {
                    {0, {say("0_0", middle, {cheering, explaining})}},
                    {1, {hole("Buttons/Btn_Open")}},
                    {2, {press(&Main_Manager::Btn_Open), next()}},
                    {3, {say("0_1", lower, {explaining, calm, explaining, cheering})}},
                    {4, {hole("Btn_Start")}},
                    {5, {press(&stall::Menu_Page_Gloop::Btn_Start)}},
                    {7, {say("0_2", shelf, {explaining})}},
                    {8, {hole("Tap_Ohitu")}},
                    {9, {counter(&Yatai_Manager::Tap_Nigiri), next()}},
                    {10, {hole("Tap_Nori")}},
                    {11, {counter(&Yatai_Manager::Tap_Nori), next()}},
                    {12, {say("0_7", shelf, {worried, explaining})}},
                    {13, {hole("Tap_Gomibako")}},
                    {14, {counter(&Yatai_Manager::Tap_Gomibako), next()}},
                    {15, {say("0_8", high, {excited})}},
                    {16, {hole("Tap_Ohitu")}},
                    {17, {counter(&Yatai_Manager::Tap_Nigiri), next()}},
                    {18, {hole("Tap_Neta_0")}},
                    {19, {counter(&Yatai_Manager::Tap_Neta_Serect, 0), next()}},
                    {20, {hole("Tap_Nori")}},
                    {21, {counter(&Yatai_Manager::Tap_Nori), next()}},
                    {22, {drag_to_customer("Nigiri")}},
                    {23, {say("0_3", shelf, {explaining})}},
                    {24, {hole("Tap_Yakan")}},
                    {25, {counter(&Yatai_Manager::Tap_Yakan), next_after()}},
                    {26, {drag_to_customer("Otya_Move")}},
                    {27, {say("0_4", shelf, {explaining, cheering})}},
                    {28, {leave_player_alone()}},
                    {29, {say("0_5", bottom, {cheering})}},
                    {30, {end(lesson::to_the_sea)}},
                    {31, {say("0_6", bottom, {worried})}},
                    {32, {end(lesson::try_again)}},
                },
            .first_step_in_stall = 6};
}

// Names itself as the chapter due next, so the text is told again at the next start of the home
// screen unless something else has changed Tutorial_Nam by then.
Chapter try_again() {
    return {at_home, {{0, {say("1_0", middle, {cheering})}}, {1, {end(lesson::try_again)}}}};
}

// Step 10 ends the chapter before it presses the button. The record then already names first_trip
// and the counter is back at -1 when the button's own code runs, so the manager at sea begins with
// step 0.
Chapter to_the_sea() {
    // Once Tu_Money is set, step 4 jumps to 6 and passes over both the text and the money of step
    // 5, so a restarted chapter does not pay twice.
    const auto gift_given = [](const SaveData& record) { return record.Tu_Money; };
    return {
        at_home,
        {
            {0, {say("2_0", middle, {explaining, explaining})}},
            {1, {unlock("Btn_Stroy", &SaveData::Tu_M_Story), next_after()}},
            {2, {say("2_1", middle, {explaining, calm})}},
            {3, {unlock("Btn_Turi", &SaveData::Tu_M_Turi), next_after(1)}},
            {4, {choose(gift_given, {go_to(6)}, {say("2_2", middle, {explaining, excited, explaining})})}},
            {5, {gift(Game_Data::Tutorial_Money), set(&SaveData::Tu_Money), next_after()}},
            {6, {hole("Btn_Turi")}},
            {7, {press(&Main_Manager::Btn_Turi), next()}},
            {8, {say("2_3", lower, {calm, explaining})}},
            {9, {hole("Btn_Start")}},
            {10, {end(lesson::first_trip), press(&fishing::TuriStart_Manager::Btn_Start)}},
        }};
}

// Moves on when the button has gone away and come back. If it is active, inactive and active again
// on three checks, the answers are false, false and true; without has_cast the first check would
// already pass. The flag lives inside the lambda, hence mutable, and starts afresh each time the
// step runs.
void wait_for_second_cast(Tutorial_Manager& tutorial) {
    tutorial.next_when([button = find_control("Btn_Tap"), has_cast = false]() mutable {
        has_cast = has_cast || !button->active();
        return has_cast && button->active();
    });
}

/// The trip was never finished: back to its departure, with the gift again for a player who could not pay for
/// it.
void return_to_departure(Tutorial_Manager& tutorial) {
    SaveData& record = SaveData::Instance();
    // Must come before go_to(), which looks the chapter up by this number. With first_trip still
    // in place it would meet the wrong scene again and end up back here.
    record.Tutorial_Nam = lesson::to_the_sea;
    const bool penniless = record.My_Money < Game_Data::Price_Omori[0];
    // With the flag cleared, step 4 of to_the_sea takes its other branch and leads to the gift in
    // step 5.
    if (penniless) record.Tu_Money = false;
    // Step 0 replays the way to the gift, while step 6 goes straight to the hole over Btn_Turi.
    tutorial.go_to(penniless ? 0 : 6);
}

// Step 3 is left by message: first_trip_over goes to 4, first_trip_left to 5. These are
// alternative texts, so step 4 skips 5, and both ways meet at 6. There the chapter ends before
// result_start is called, so fish_book is already due when the result begins.
Chapter first_trip() {
    return {.scene = at_sea,
            .steps =
                {
                    {0, {say("3_0", shelf, {cheering, explaining, calm, explaining, excited})}},
                    {1, {leave_player_alone(), wait_for_second_cast}},
                    {2, {say("3_1", shelf, {explaining})}},
                    {3, {leave_player_alone()}},
                    {4, {say("3_2", shelf, {calm}), skip_one()}},
                    {5, {say("3_3", shelf, {calm})}},
                    {6, {end(lesson::fish_book), press(&fishing::Turi_Manager::result_start)}},
                },
            .elsewhere = return_to_departure};
}

Chapter fish_book() {
    return {at_home,
            {
                {0, {say("4_0", middle, {calm})}},
                {1, {unlock("Btn_Sakana", &SaveData::Tu_M_Sakana), next_after()}},
                {2, {say("4_1", middle, {calm, explaining, cheering})}},
                {3, {end()}},
            }};
}

// Has the tab check the money again. A gift changes the balance from outside the tab, so the check
// follows the gift and also comes right before a purchase.
Action check_money(const char* tab) {
    return press(tab, &home::LevelUpTab::Money_chk);
}

// Gives a whole step rather than one action, so it stands in a chapter's table without braces of
// its own.
TutorialStep buy_level(const char* tab) {
    return {check_money(tab), press(tab, &home::LevelUpTab::Btn_LvUp), next()};
}

// The price is fixed when the table is built, but the balance is read when the step runs. Having
// exactly the price is enough.
auto can_pay(int price) {
    return [price](const SaveData& record) { return record.My_Money >= price; };
}

// Both upgrades are locked until their chapter, so a level above 0 means that it was restarted after its
// purchase.

Chapter stall_upgrade() {
    // The gift is the full price, not the missing part: a player who is 1 short then holds twice
    // the price less 1. A restart after the gift finds the price covered and skips step 6,
    // provided the money is still there.
    constexpr int price = Game_Data::Price_YataiLvUp[1];
    const auto bought = [](const SaveData& record) { return record.Mise_Lv > 0; };
    // In steps 0 and 10, end() names sushi_book and resets the counter, and the next() after it
    // starts that chapter at once, on the same screen. Names are matched by case: Btn_Lvup opens
    // the upgrades from the home screen, Btn_LvUp buys on the tab.
    return {at_home,
            {
                {0, {choose(bought, {end(lesson::sushi_book), next()}, {say("5_0", middle, {excited})})}},
                {1, {unlock("Btn_Lvup", &SaveData::Tu_M_LvUp), next_after()}},
                {2, {hole("Btn_Lvup")}},
                {3, {press(&Main_Manager::Btn_Lvup), next()}},
                {4, {say("5_1", upper, {explaining})}},
                {5, {choose(can_pay(price), {go_to(7)}, {say("5_2", upper, {explaining, explaining})})}},
                {6, {gift(price), check_money(home::Lv_Yatai::tag), next_after()}},
                {7, {hole("Btn_LvUp")}},
                {8, buy_level(home::Lv_Yatai::tag)},
                {9, {say("5_3", low, {excited})}},
                {10, {press(&Lv_Up_Manager::Btn_Exit), end(lesson::sushi_book), next()}},
            }};
}

/// The book's cell of the first sushi that fishing has unlocked, or the egg's.
std::string first_fish_sushi_cell() {
    // A level below 0 means still locked. With -1 for 1 and 2 and 0 for 3, the answer is "Page_3".
    for (int hai = 1; hai <= 4; ++hai) {
        if (SaveData::Instance().Sushi_Lv[hai] >= 0) return "Page_" + std::to_string(hai);
    }
    return "Page_0";
}

Chapter sushi_book() {
    // A plain hole() would fix the cell's name when the table is built. The lambda works it out
    // when the step runs, from the levels of that moment.
    const auto point_at_cell = [](Tutorial_Manager& tutorial) { tutorial.hit_btn(first_fish_sushi_cell()); };
    // Works the name out again by the same rule, so it opens the cell that step 4 pointed at.
    const auto open_cell = [](Tutorial_Manager&) {
        find_control(first_fish_sushi_cell())->get<home::Sushi_Page_Pre>()->Tutorial_Set();
    };
    return {at_home,
            {
                {0, {say("6_0", middle, {excited})}},
                {1, {unlock("Btn_Sushi", &SaveData::Tu_M_Sushi), next_after()}},
                {2, {hole("Btn_Sushi")}},
                {3, {press(&Main_Manager::Btn_Sushi), next()}},
                {4, {point_at_cell}},
                {5, {open_cell, next()}},
                {6, {say("6_1", high, {explaining, calm, explaining, cheering})}},
                {7, {end()}},
            }};
}

// Step 0 has no entry, so the lesson waits for the stall's message before it speaks. Step 2 only
// points: it moves on by itself after a second, or sooner if the hole is tapped. A tap also stops
// the timer, so the step is not left twice.
Chapter wasabi() {
    return {in_stall,
            {
                {1, {say("7_0", shelf, {explaining, calm, explaining})}},
                {2, {hole("Tap_Wasabi"), next_after(1)}},
                {3, {end()}},
            }};
}

// Waits at step 0 for the stall, as wasabi() does. Both flags are set only after the text has been
// tapped through, so a chapter broken off earlier leaves them as they were.
Chapter patience() {
    return {in_stall,
            {
                {1, {say("8_0", shelf, {excited, worried})}},
                {2, {set(&SaveData::Tu_Time_Chk), set(&SaveData::Tu_Zangyou_Chk), end()}},
            }};
}

// Btn_Hune is looked up among the active controls and belongs to the upgrade screen, so it is
// unlocked in step 3, after step 2 has opened that screen. Btn_Lvup needs no unlocking here, as
// stall_upgrade() has done it.
Chapter boat_upgrade() {
    constexpr int price = Game_Data::Price_HuneLvUp[1];
    const auto bought = [](const SaveData& record) { return record.Hune_Lv > 0; };
    return {at_home,
            {
                {0, {choose(bought, {end()}, {say("9_0", middle, {excited})})}},
                {1, {hole("Btn_Lvup")}},
                {2, {press(&Main_Manager::Btn_Lvup), next()}},
                {3, {unlock("Btn_Hune", &SaveData::Tu_M_Hune), next_after()}},
                {4, {hole("Btn_Hune")}},
                {5, {press(&Lv_Up_Manager::Btn_Hune), next()}},
                {6, {say("9_1", upper, {calm, explaining})}},
                {7, {choose(can_pay(price), {go_to(9)}, {say("9_2", upper, {explaining})})}},
                {8, {gift(price), check_money(home::Lv_Hune::tag), next_after()}},
                {9, {hole("Btn_LvUp")}},
                {10, buy_level(home::Lv_Hune::tag)},
                {11, {say("9_3", low, {explaining})}},
                {12, {press(&Lv_Up_Manager::Btn_Exit), end()}},
            }};
}

Chapter special_guests() {
    // The guest whose favourites, egg and sardine, the player is surest to have.
    constexpr int guest = 1;
    // Finds the button by the name that step 8 pointed at, since the operation belongs to that one
    // button and not to a tagged screen.
    const auto ask_for_hint = [](Tutorial_Manager&) {
        find_control("Btn_Sushi_0")->get<stall::Btn_Sushi>()->Btn_Hint();
    };
    return {at_home,
            {
                {0, {say("10_0", middle, {explaining})}},
                {1, {unlock("Btn_Gest", &SaveData::Tu_M_SpGs), next_after()}},
                {2, {hole("Btn_Gest")}},
                {3, {press(&Main_Manager::Btn_Gest), next()}},
                {4, {say("10_1", low, {excited, explaining})}},
                {5, {hole("Page_" + std::to_string(guest))}},
                {6, {press(&home::Kyaku_List_Manager::Kyaku_Up, guest), next()}},
                {7, {say("10_2", low, {explaining})}},
                {8, {hole("Btn_Sushi_0")}},
                {9, {ask_for_hint, next()}},
                {10, {say("10_3", low, {explaining, calm})}},
                {11, {press(&stall::Sushi_Hinto_Gloop::Tutroal_Set), next()}},
                {12, {say("10_4", low, {cheering})}},
                {13, {end()}},
            }};
}

/// The three achievements also mark the ending as new.
TutorialStep achievement(Action told) {
    // Notices are told without a check of the scene, so the button may not be there, and then
    // there is nothing to refresh.
    const auto refresh_badge = [](Tutorial_Manager&) {
        if (const auto button = find_control("Btn_Stroy")) button->get<home::Btn_Menu>()->New_Chk();
    };
    return {refresh_badge, std::move(told)};
}

/// A book's trophy. The cat sends the player to the story list's last page only once it can be opened, and
/// until then says what will open it.
TutorialStep trophy(int notice) {
    // Builds the keys by hand because the usual say() numbers its texts without gaps, and the
    // locked version needs 0 and 2. The notice's number is part of the key, so renumbering a
    // notice also changes which texts it looks for.
    const auto line = [notice](int number, Face face) {
        return std::pair(fmt::format("Tutorial_{}_0_{}", notice, number), face);
    };
    constexpr int ending_open = 1, ending_locked = 2;
    // The condition is asked when the notice is told, so the second text fits the record at that
    // moment.
    return achievement(choose(home::ending_is_open,
                              {say({line(0, cheering), line(ending_open, explaining)}, middle)},
                              {say({line(0, cheering), line(ending_locked, explaining)}, middle)}));
}

// Each notice is a single step and needs no end(): the manager remembers that it is telling one,
// and the tap after the last text closes the overlay.
const std::map<int, TutorialStep>& notices() {
    static const std::map<int, TutorialStep> table{
        {lesson::too_few_sushi, {say("100_0", lower, {worried})}},
        {lesson::all_fish_at_top, trophy(lesson::all_fish_at_top)},
        {lesson::all_sushi_at_top, trophy(lesson::all_sushi_at_top)},
        {lesson::guest_at_top, achievement(say("103_0", middle, {cheering, explaining}))}};
    return table;
}

}  // namespace

// A chapter's number is its place in this list, from 0 for first_day() to 10 for special_guests(),
// and the text keys start with the same number. Add new ones at the end, or the numbers in lesson
// and in save records point elsewhere. The list is never changed once built, so the returned
// pointers stay valid.
const Chapter* find_chapter(int number) {
    static const std::vector<Chapter> chapters{first_day(), try_again(),     to_the_sea(),    first_trip(),
                                               fish_book(), stall_upgrade(), sushi_book(),    wasabi(),
                                               patience(),  boat_upgrade(),  special_guests()};
    return number >= 0 && number < std::ssize(chapters) ? &chapters[number] : nullptr;
}

bool is_notice(int number) {
    return notices().contains(number);
}

// Ask is_notice() first, because at() throws for a number that is not in the table.
const TutorialStep& notice_step(int number) {
    return notices().at(number);
}

}  // namespace story
