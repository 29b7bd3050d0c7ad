/*
 * Tries the rules of a trip as plain functions, with no scene or frames: which fish a depth
 * offers, what follows an unloading, which boat a fish weighs on and how long the rest lasts.
 * Records and times are made up by the tests, so each limit can be met exactly.
 */
#include <map>

#include <gmock/gmock.h>

#include "fishing/cast/sakana_put_manager.h"
#include "fishing/departure/rest_clock.h"
#include "fishing/trip/trip.h"
#include "support/records.h"

namespace {

using namespace fishing;
using testing::ElementsAre;
using testing::Pair;

// Counts how often each fish stands in the pool, which is its weight in a draw. The map sorts by
// fish, as the lists of pairs expect.
std::map<int, int> tally(const std::vector<int>& ids) {
    std::map<int, int> counts;
    for (const int id : ids) ++counts[id];
    return counts;
}

TEST(DepthPool, WeighsItsFishUnlessOneIsTheTarget) {
    EXPECT_THAT(tally(depth_pool(0)), ElementsAre(Pair(1, 3), Pair(2, 5), Pair(3, 4), Pair(4, 2)));
    // The target gets 12 places and each other fish 2, whatever their usual weights: 18 in all,
    // against 14 without a target.
    EXPECT_THAT(tally(depth_pool(0, 3)), ElementsAre(Pair(1, 2), Pair(2, 2), Pair(3, 12), Pair(4, 2)));
    EXPECT_THAT(tally(depth_pool(6)), ElementsAre(Pair(23, 5), Pair(26, 3), Pair(27, 2), Pair(28, 4)));
}

TEST(Trip, DecidesWhatFollowsAnUnloading) {
    struct Case {
        const char* what;
        Trip trip;
        int stamps;
        int chapter;
        Next next;
    };
    // The first boat takes 180, and its extra boat 100.
    const std::vector<Case> cases{
        {"room left", {1, 179}, 7, -1, Next::cast},
        {"exactly full", {1, 180}, 7, -1, Next::offer_boat},
        {"full before the vendor's time", {1, 180}, 6, -1, Next::result},
        {"full in the tutorial", {1, 180}, 1, 3, Next::tutorial},
        {"room on the extra boat", {1, 190, 99, true}, 7, -1, Next::cast},
        {"extra boat full", {1, 190, 100, true}, 7, -1, Next::result},
        {"tired", {0, 179}, 7, -1, Next::offer_stamina},
        {"tired, with room on the extra boat", {0, 190, 99, true}, 7, -1, Next::offer_stamina},
        {"tired and full", {0, 180}, 7, -1, Next::result},
        {"tired again", {0, 10, 0, false, true}, 7, -1, Next::result},
        {"full after the rice balls", {1, 180, 0, false, true}, 7, -1, Next::offer_boat},
        {"tired before the vendor's time", {0, 10}, 6, -1, Next::result},
        {"tired in the tutorial", {0, 10}, 1, 3, Next::tutorial},
    };
    // A full boat and spent stamina can meet, as in "tired and full": the result then comes before
    // either offer.
    for (const Case& test : cases) {
        auto record = support::beginner_record();
        record.My_Stamp = test.stamps;
        record.Tutorial_Nam = test.chapter;
        EXPECT_EQ(after_unloading(test.trip, record), test.next) << test.what;
    }
}

TEST(Trip, WeighsAFishByItsLevelAndLoadsTheExtraBoatOnceGranted) {
    auto record = support::beginner_record();
    record.Sakana_Lv[5] = 3;  // Fish 14 is the sixth in the book.
    Trip trip;
    trip.load({1}, record);
    // Set between the two loads, so the second fish counts for the extra boat and leaves the first
    // boat's weight at 12.
    trip.ad_hune = true;
    trip.load({14}, record);
    EXPECT_EQ(trip.omosa_cnt, 12);
    EXPECT_EQ(trip.omosa_tuika_cnt, 15);
}

TEST(RestClock, CountsSixHoursDownToZeroInclusive) {
    constexpr int64_t second = 10'000'000;
    const int64_t began = ticks_of({.utc_milliseconds = 0, .utc_offset_seconds = 3600});
    // Ticks are tenths of a microsecond since the year 1, with the offset from UTC added: one hour
    // adds 36,000,000,000.
    EXPECT_EQ(began, 621'356'004'000'000'000);

    // A stored 0 means that no rest was ever begun.
    EXPECT_EQ(rest_left(0, began), std::nullopt);
    EXPECT_EQ(rest_left(began, began + second - 1), 21'600);
    // Only whole seconds that have passed are taken off. The 0 therefore lasts a full second, and
    // the rest ends at 21,601 s.
    EXPECT_EQ(rest_left(began, began + 21'601 * second - 1), 0);
    EXPECT_EQ(rest_left(began, began + 21'601 * second), std::nullopt);
    // The clock stands 1 h 1 min 1 s before the start, yet the time left is held at six hours
    // instead of growing to 07:01:01.
    EXPECT_EQ(clock_text(*rest_left(began, began - 3661 * second)), "06:00:00")
        << "a clock that was set back";
}

}  // namespace
