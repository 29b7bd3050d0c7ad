/*
 * Measures launch, preference writes, scene loads and memory, and hands the figures to
 * print_at_most with their limits. Each measure function builds its own TestGame. Preferences and
 * loads are timed only once that game is running, while the launch figure counts from a moment
 * passed in. The memory readings come from the kernel, so they cover the whole process.
 */
#include <array>
#include <map>

#include <fmt/format.h>

#include "bench/figures.h"
#include "bench/parts.h"
#include "engine/services/files.h"
#include "publisher/core/x_player_prefs.h"

namespace bench {
namespace {

using support::TestGame;

/// The milliseconds from asking for a scene until its first frame is drawn.
double show(TestGame& game, const std::string& scene) {
    const Stopwatch watch;
    game.driver().load_scene(scene);
    game.platform().draw();
    return watch.elapsed();
}

/// One of the kernel's figures for this process, in megabytes.
double megabytes(const std::string& field) {
    const std::string status = engine::read_file("/proc/self/status").value();
    // The kernel counts in units of 1024 bytes and a megabyte here is a million bytes, so a
    // reading of 250000 gives 256. Parsing skips the blanks before the number and stops at the
    // unit after it.
    return std::stod(status.substr(status.find(field + ":") + field.size() + 1)) * 1024 / 1e6;
}

}  // namespace

void measure_launch(std::chrono::system_clock::time_point launched) {
    TestGame game;
    game.launch();
    game.driver().frames(1);
    game.platform().draw();
    // The start was taken outside this process, so only the wall clock can be compared with it; a
    // Stopwatch made here would miss the time before main.
    const std::chrono::duration<double, std::milli> taken = std::chrono::system_clock::now() - launched;
    print_at_most("First frame after launch", taken.count(), "ms", 500);
}

void measure_preference_store() {
    using publisher::XPlayerPrefs;
    constexpr int fewer = 20'000;
    constexpr int more = 80'000;
    std::map<int, double> taken;
    for (const int keys : {fewer, more}) {
        TestGame game;
        game.launch();
        for (int key = 0; key < keys; ++key) XPlayerPrefs::SetInt(fmt::format("key{:06}", key), key);
        XPlayerPrefs::Save();
        // As each launch does: read the file, count the launch, and write it back.
        game.launch();
        const Stopwatch watch;
        XPlayerPrefs::SetInt("APPSTART_TIMES", XPlayerPrefs::GetInt("APPSTART_TIMES") + 1);
        XPlayerPrefs::Save();
        taken[keys] = watch.elapsed();
        print_at_most(fmt::format("Read and write a preference file of {} keys", keys), taken[keys], "ms",
                      keys / 100.0);
    }
    // Work in proportion to the keys gives a ratio near 4, and work that grows with their square
    // one near 16. The limit of 5 tells them apart with little regard to the machine's speed.
    print_at_most("Their times' ratio, for four times the keys", taken[more] / taken[fewer], "", 5);
}

void measure_load(const std::string& scene) {
    TestGame game;
    start_at_the_fullest(game);
    print_at_most(fmt::format("Load and draw {}: cold", scene), show(game, scene), "ms", 200);
    std::vector<double> again;
    for (int i = 0; i < 5; ++i) {
        show(game, "Loding");
        again.push_back(show(game, scene));
    }
    print_at_most(fmt::format("Load and draw {}: pictures in memory", scene), percentile(again, 50), "ms",
                  50);
}

void measure_memory() {
    constexpr int changes = 1000;
    constexpr int stories = 12;
    constexpr int frames_in_a_scene = 3;
    constexpr std::array round{"S_Serect", "G_Sushi", "G_Turi", "Title", "S_Ending"};
    TestGame game;
    start_at_the_fullest(game);
    game.driver().after_frame = [&] { game.platform().draw(); };

    // The caches come and go with the scenes, so it is the highest readings of two spells that are compared.
    int made = 0;
    const auto highest_during = [&](int count) {
        double highest = 0;
        for (const int last = made + count; made < last; ++made) {
            game.driver().load_scene(made % 2 == 0 ? round.at(made / 2 % round.size())
                                                   : fmt::format("S_Tark_{}", made / 2 % stories));
            game.driver().frames(frames_in_a_scene);
            highest = std::max(highest, megabytes("VmRSS"));
        }
        return highest;
    };
    // Even steps walk the 5 fixed scenes and odd steps the 12 stories, both indexed by made / 2.
    // The pairing repeats after 60 pairs, which is 120 changes, so spells of this length visit the
    // same scenes wherever they start.
    const int spell = 2 * stories * round.size();
    // The first spell is a warm-up whose reading is dropped. After the second, 880 changes and a
    // last spell of 120 make up the 1000 over which growth is reported.
    highest_during(spell);
    const double before = highest_during(spell);
    highest_during(changes - spell);
    const double after = highest_during(spell);
    print_at_most("Resident memory, at its highest", megabytes("VmHWM"), "MB", 150);
    // Less than this is the allocator's own coming and going.
    print_at_most(fmt::format("Its growth over {} drawn scene changes", changes), after - before, "MB", 1);
}

}  // namespace bench
