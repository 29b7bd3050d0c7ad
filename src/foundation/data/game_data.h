#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/per_run.h"
#include "foundation/data/balance_rows.h"

namespace foundation {
inline namespace My_Data_Constants {

/// Every number that balances the game, and the few values that cross scenes without being saved.
struct Game_Data {
    // By sushi id, then sushi level. A sushi's position in the save record's lists is its id.
    static constexpr std::array Sushi_List{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                           16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    static constexpr std::array Sushi_Gunkan{14, 29};
    static constexpr std::array Sushi_Obi{0, 10, 11};
    static constexpr auto Sushi_Sakana_Cnt = balance::slices_per_piece();
    static constexpr auto Price_SushiLvUp =
        balance::by_level(balance::sushi, &balance::Sushi::level_up_price, {0, 500, 1000, 1500, 2000});
    static constexpr auto Price_Neta =
        balance::by_level(balance::sushi, &balance::Sushi::price, {0, 50, 150, 300, 500});
    /// By sushi id, then the level of the fish that was caught.
    static constexpr auto Sushi_Kirimi =
        balance::by_level(balance::sushi, &balance::Sushi::slices_per_fish, {0, 2, 3, 5, 7});

    /// Fish ids in the order of the book and of the save record's lists.
    static constexpr std::array Sakana_List{1,  2,  3,  4,  5,  14, 6,  7,  8,  9,  10, 11, 12, 25,
                                            13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28};
    // By fish id, then fish level.
    static constexpr auto Omori_List = balance::column(balance::fish, &balance::Fish::sinker);
    static constexpr auto Sakana_Syutugen = balance::column(balance::fish, &balance::Fish::extra_spawns);
    static constexpr auto Sakana_Omosa =
        balance::by_level(balance::fish, &balance::Fish::weight, {0, 1, 2, 3, 4});
    static constexpr auto Sakana_Lv_Cnt = balance::catches_per_level();
    static inline const std::array<std::vector<int>, 32> Sakana_Sushi_Get{
        {{},   {1},      {2},      {3},     {4},  {5},  {7},  {8},  {9},      {10}, {11},
         {12}, {13, 14}, {16},     {6},     {17}, {18}, {19}, {20}, {15, 21}, {22}, {23},
         {24}, {25},     {26, 27}, {6, 15}, {28}, {29}, {30}, {},   {},       {}}};

    // By special guest, then guest level.
    static constexpr std::array Gest_List{0, 1, 3, 5, 6, 13, 14, 15, 16, 17};
    static constexpr std::array Gest_Wasabi_Chk{true,  false, true,  false, true,
                                                false, true,  false, true,  false};
    static inline const std::array<std::vector<int>, 11> SP_Gest_Sushi{{{1, 4},
                                                                        {0, 2},
                                                                        {3, 5, 6},
                                                                        {7, 8, 2},
                                                                        {9, 10, 11, 8},
                                                                        {12, 13, 15, 16, 4},
                                                                        {14, 17, 18, 3, 5},
                                                                        {21, 23, 28, 29, 15, 14},
                                                                        {19, 20, 22, 24, 26, 0},
                                                                        {25, 27, 30, 24, 16, 1, 8},
                                                                        {-1}}};
    static constexpr std::array<std::array<int, 4>, 10> Gest_Bar_Max{{{6, 20, 30, 50},
                                                                      {6, 20, 30, 50},
                                                                      {9, 30, 45, 75},
                                                                      {9, 30, 45, 75},
                                                                      {12, 40, 60, 100},
                                                                      {15, 50, 75, 125},
                                                                      {15, 50, 75, 125},
                                                                      {21, 70, 105, 175},
                                                                      {18, 60, 90, 150},
                                                                      {21, 70, 105, 175}}};
    static constexpr std::array Gest_Sushi_Lv{0, 1, 2, 3, 3};
    static constexpr std::array Normal_List{2, 4, 7, 8, 10, 12, 9};

    // By stall level; tea by its own level.
    static constexpr std::array Tumon_Max{3, 5, 6, 7, 9};
    static constexpr std::array Sara_Max{3, 5, 7, 9, 12};
    static constexpr std::array Isu_Max{3, 3, 4, 4, 4};
    static constexpr std::array Mise_Gaikan{0, 0, 1, 2, 2};
    static constexpr std::array Yatai_Sushi_Lv_Max{0, 1, 2, 3, 4};
    static constexpr std::array Price_YataiLvUp{0, 1000, 15000, 30000, 70000};
    static constexpr std::array<float, 5> Neko_Money_Get{15, 12, 11, 10, 9};
    static constexpr std::array Price_Otya{100, 110, 120, 130, 150};

    // By boat level; the last two by sinker.
    static constexpr std::array Turibari_Max{3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array Hune_Omosa_Lv{180, 230, 300, 350, 390, 430, 500};
    static constexpr std::array Tuika_Omosa_Lv{100, 130, 150, 180, 200, 300, 550};
    static constexpr std::array Price_HuneLvUp{0, 2000, 5000, 15000, 20000, 30000, 50000};
    static constexpr std::array Sakana_Sindo{20, 50, 100, 150, 300, 400, 600};
    static constexpr std::array Price_Omori{500, 1000, 1500, 2000, 2500, 3000, 3500};

    // By the stamp that a day earns, and for the days after the last.
    static constexpr auto Stamp_Kyaku = balance::column(balance::days, &balance::Day::customers);
    static constexpr auto Stamp_Money = balance::column(balance::days, &balance::Day::target);
    static constexpr auto Stamp_Bonus = balance::column(balance::days, &balance::Day::bonus);
    static constexpr auto Stamp_Story = balance::column(balance::days, &balance::Day::story);
    static constexpr auto Stamp_List = balance::column(balance::days, &balance::Day::reward);
    static constexpr int Stamp_Kyaku_End = balance::later_days.customers;
    static constexpr int Stamp_Money_End = balance::later_days.target;
    static constexpr int Stamp_Bonus_End = balance::later_days.bonus;

    static constexpr int Tutorial_Money = 5000;
    static constexpr int Serect_Time_Max = 21600;
    static constexpr int Serect_Stamp = 15;
    static constexpr int Omori_Max = 7;
    static constexpr int TuriAd_StampLv = 7;
    static constexpr int Story_Max = 13;
    static constexpr int Story_Ending = 11;
    static constexpr int Mise_Lv_Max = 4;
    static constexpr int Hune_Lv_Max = 6;
    static constexpr int Sushi_cnt_ijyou = 3;
    static constexpr int Inter_On_Lv = 8;
    static constexpr int Gest_Story_Max = 5;
    static constexpr int Tenmetu_Kirimi_Bai = 3;
    static constexpr int Ad_Eigyou = 7;

    // The stall's pace. An order's patience, in seconds: to begin with, for each item shown, and given back
    // for each item served.
    static constexpr float tyu_moto = 20;
    static constexpr float tyu_bar = 10;
    static constexpr float tyu_plus = 7;
    /// Overtime is offered for a day that falls short by less than this, and brings so many customers.
    static constexpr int husoku_money = 1000;
    static constexpr int plsh_kyaku = 3;
    /// Seconds until a served sushi has been eaten.
    static constexpr float geta_time_max = 10;
    /// The bills from which one is laid out in more pieces, the larger ones as notes.
    static constexpr std::array kingaku_steps{1000, 2000, 3000};
    /// The egg's pieces on any menu, whatever the stock.
    static constexpr int egg_pieces = 30;
    // The days that earn these stamps open a chapter of the tutorial.
    static constexpr int stall_upgrade_stamp = 2;
    /// Its day is also the one on which every ordinary customer wants wasabi.
    static constexpr int wasabi_stamp = 3;
    static constexpr int patience_stamp = 4;
    static constexpr int boat_upgrade_stamp = 5;
    static constexpr int special_guests_stamp = 6;

    /// The highest level of a sushi, a fish or a guest.
    static constexpr int top_level = 4;
    static constexpr int egg = 0;  ///< The one sushi that needs no fish.

    /// The day that earns a stamp, within the tables or past them. The next day is `day(My_Stamp + 1)`.
    static constexpr const balance::Day& day(int stamp) {
        return stamp < std::ssize(balance::days) ? balance::days.at(stamp) : balance::later_days;
    }

    static constexpr int fish_position(int fish_id) {
        return static_cast<int>(std::ranges::find(Sakana_List, fish_id) - Sakana_List.begin());
    }

    struct State {
        std::vector<int> Neta_Menyu;       ///< Today's sushi.
        std::vector<int> Neta_Menyu_Cnt;   ///< The pieces left of each.
        std::vector<int> Mise_Kyaku_List;  ///< Today's customers: a guest's number, or -1.
        int Mise_Gest_Cnt = 0;
        bool Serect_Ad = false;  ///< The coming trip is for a target fish.
        int Serect_Sakana = 0;
        int Tutorial_Nam_Old = -1;
        int Tutorial_cnt = -1;
        bool Ending_Start = false;
        bool AD_Inter = false;  ///< An interstitial follows the story that is playing.
    };
    static State& state() { return engine::per_run<State>(); }
};

}  // namespace My_Data_Constants

template <class Range>
constexpr bool contains(const Range& values, int value) {
    return std::ranges::find(values, value) != std::ranges::end(values);
}

/// The length of the longest of a table's lists.
template <class Table>
size_t longest(const Table& lists) {
    return std::ranges::max(lists, {}, &Table::value_type::size).size();
}

}  // namespace foundation
