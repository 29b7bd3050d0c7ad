/*
 * Keeps the balance figures as one row per sushi, fish or stamp, and the constexpr functions that
 * turn them into tables. A row's position is its id, and Game_Data picks out one field at a time,
 * through column for a plain list or by_level for a table with levels. All of it is worked out at
 * compile time, so a changed figure needs a rebuild.
 */
#pragma once

#include <array>
#include <cstddef>

/// The balance figures as a designer reads them, a row to a thing. The game reads them through `Game_Data`.
namespace foundation::balance {

/// At sushi level 0.
struct Sushi {
    // Rows are filled by position and all fields are int, so reordering the fields would still
    // compile and silently swap the figures.
    int slices_per_piece, level_up_price, price, slices_per_fish;
};
// Insert nothing in the middle: the index is the sushi id, which the fish and guest lists in
// Game_Data also use. Row 0, the egg, has 0 slices per fish because it needs no fish.
inline constexpr std::array<Sushi, 31> sushi{{
    {1, 500, 80, 0},     // 0
    {4, 530, 130, 4},    // 1
    {4, 500, 100, 5},    // 2
    {4, 510, 110, 4},    // 3
    {4, 550, 150, 3},    // 4
    {5, 1030, 180, 4},   // 5
    {5, 1050, 200, 3},   // 6
    {5, 1010, 160, 4},   // 7
    {5, 1000, 150, 5},   // 8
    {6, 1500, 200, 5},   // 9
    {6, 1510, 210, 4},   // 10
    {6, 1530, 230, 4},   // 11
    {6, 1550, 250, 3},   // 12
    {7, 2010, 260, 4},   // 13
    {7, 2050, 300, 3},   // 14
    {7, 2030, 280, 4},   // 15
    {7, 2000, 250, 5},   // 16
    {8, 2530, 330, 4},   // 17
    {8, 2500, 300, 5},   // 18
    {8, 2550, 350, 3},   // 19
    {8, 2510, 310, 4},   // 20
    {9, 3050, 400, 3},   // 21
    {9, 3030, 380, 4},   // 22
    {9, 3000, 350, 5},   // 23
    {9, 3010, 360, 4},   // 24
    {10, 3500, 400, 5},  // 25
    {7, 2050, 300, 3},   // 26
    {7, 2030, 280, 4},   // 27
    {10, 3530, 430, 4},  // 28
    {10, 3550, 450, 3},  // 29
    {10, 3510, 410, 4},  // 30
}};

/// At fish level 0, by fish id; there is no fish 0.
struct Fish {
    int sinker, weight, catches_per_level, extra_spawns;
};
// The -1 in row 0 keeps the unused id from matching sinker 0. Rows go by id, not in the order of
// Sakana_List, where fish 14 follows fish 5.
inline constexpr std::array<Fish, 29> fish{{
    {-1, 0, 0, 0},   // 0
    {0, 12, 9, 2},   // 1
    {0, 10, 9, 4},   // 2
    {0, 11, 9, 3},   // 3
    {0, 13, 9, 1},   // 4
    {1, 12, 15, 2},  // 5
    {1, 13, 15, 3},  // 6
    {1, 11, 15, 4},  // 7
    {2, 10, 15, 4},  // 8
    {2, 10, 18, 3},  // 9
    {2, 11, 18, 2},  // 10
    {2, 12, 18, 1},  // 11
    {3, 13, 18, 3},  // 12
    {3, 11, 21, 4},  // 13
    {1, 12, 21, 1},  // 14
    {4, 10, 21, 2},  // 15
    {4, 12, 27, 4},  // 16
    {4, 10, 27, 1},  // 17
    {4, 13, 27, 3},  // 18
    {5, 11, 27, 1},  // 19
    {5, 13, 30, 2},  // 20
    {5, 12, 30, 4},  // 21
    {5, 10, 30, 3},  // 22
    {6, 11, 30, 4},  // 23
    {3, 10, 33, 1},  // 24
    {3, 13, 21, 2},  // 25
    {6, 12, 33, 2},  // 26
    {6, 13, 33, 1},  // 27
    {6, 11, 33, 3},  // 28
}};

/// What a stamp leads to.
enum Reward : int { no_reward, bonus_reward, story_reward };

/// The business day that earns a stamp.
struct Day {
    int customers, target, bonus;
    int story;   ///< -1 for none.
    // Not derivable from story: stamp 30 has story 8 and a bonus of 2000, and is marked as a
    // bonus. In these rows the mark is bonus_reward exactly where bonus is not 0.
    int reward;  ///< A `Reward`.
};
// The index is the stamp. Game_Data::day reads later_days once the stamp reaches the row count, so
// day(45) has a target of 15000 and day(46) one of 18000. A row added at the end moves that point.
inline constexpr std::array<Day, 46> days{{
    {0, 0, 0, 0, 2},          // 0
    {3, 540, 0, 1, 2},        // 1
    {4, 700, 0, -1, 0},       // 2
    {4, 1000, 1000, -1, 1},   // 3
    {3, 1300, 0, 2, 2},       // 4
    {4, 1500, 0, -1, 0},      // 5
    {4, 2000, 1000, -1, 1},   // 6
    {4, 2200, 0, 3, 2},       // 7
    {4, 2400, 0, -1, 0},      // 8
    {4, 2500, 1500, -1, 1},   // 9
    {4, 3000, 0, -1, 0},      // 10
    {5, 3200, 0, 4, 2},       // 11
    {5, 3500, 1500, -1, 1},   // 12
    {5, 3800, 0, -1, 0},      // 13
    {5, 4000, 0, -1, 0},      // 14
    {5, 4400, 0, 5, 2},       // 15
    {5, 4800, 1500, -1, 1},   // 16
    {5, 5000, 0, -1, 0},      // 17
    {5, 5400, 0, -1, 0},      // 18
    {5, 5600, 0, -1, 0},      // 19
    {5, 5800, 0, 6, 2},       // 20
    {5, 6000, 2000, -1, 1},   // 21
    {5, 6300, 0, -1, 0},      // 22
    {5, 6500, 0, -1, 0},      // 23
    {5, 6800, 2000, -1, 1},   // 24
    {5, 7000, 0, 7, 2},       // 25
    {5, 7400, 0, -1, 0},      // 26
    {5, 7800, 2000, -1, 1},   // 27
    {5, 8000, 0, -1, 0},      // 28
    {5, 8400, 0, -1, 0},      // 29
    {5, 8800, 2000, 8, 1},    // 30
    {5, 8800, 0, -1, 0},      // 31
    {5, 9000, 0, -1, 0},      // 32
    {5, 9300, 0, -1, 0},      // 33
    {5, 9500, 3000, -1, 1},   // 34
    {5, 9800, 0, 9, 2},       // 35
    {5, 10000, 0, -1, 0},     // 36
    {6, 10500, 0, -1, 0},     // 37
    {6, 11000, 0, -1, 0},     // 38
    {6, 11500, 3000, -1, 1},  // 39
    {6, 12000, 0, -1, 0},     // 40
    {6, 12500, 0, 10, 2},     // 41
    {6, 13000, 0, -1, 0},     // 42
    {6, 13500, 3000, -1, 1},  // 43
    {6, 14000, 0, -1, 0},     // 44
    {6, 15000, 0, 11, 2},     // 45
}};
inline constexpr Day later_days{7, 18000, 1500, -1, 1};

template <class Row, size_t Count>
constexpr std::array<int, Count> column(const std::array<Row, Count>& rows, int Row::*field) {
    std::array<int, Count> values{};
    for (size_t i = 0; i < Count; ++i) values[i] = rows[i].*field;
    return values;
}

/// A column with a step added for each level, and one more row at the end. A base of 0 stays 0 throughout.
template <class Row, size_t Count>
constexpr auto by_level(const std::array<Row, Count>& rows, int Row::*field, std::array<int, 5> steps) {
    // Sushi 1 has price 130, and steps of 0, 50, 150, 300 and 500 give 130, 180, 280, 430 and 630.
    // The braces zero the table, which is what fills the extra last row.
    std::array<std::array<int, 5>, Count + 1> table{};
    for (size_t i = 0; i < Count; ++i) {
        // Without this the egg, with 0 slices per fish, would gain 2 at level 1.
        if (rows[i].*field == 0) continue;
        for (size_t level = 0; level < steps.size(); ++level) table[i][level] = rows[i].*field + steps[level];
    }
    return table;
}

constexpr auto slices_per_piece() {
    auto table = by_level(sushi, &Sushi::slices_per_piece, {0, 2, 3, 6, 8});
    // The egg has its own scale. From its base of 1 the common steps would have given 1, 3, 4, 7
    // and 9.
    table[0] = {1, 2, 3, 4, 5};
    return table;
}

constexpr auto catches_per_level() {
    std::array<std::array<int, 4>, fish.size() + 1> table{};
    for (size_t i = 0; i < fish.size(); ++i) {
        const int base = fish[i].catches_per_level;
        // Four columns, one fewer than the five levels. A base of 9 gives 9, 15, 45 and 90.
        // Multiplying before dividing matters, as 5 / 3 alone is 1 in integers; the present bases
        // are multiples of 3, so nothing is rounded off.
        table[i] = {base, base * 5 / 3, base * 5, base * 10};
    }
    return table;
}

}  // namespace foundation::balance
