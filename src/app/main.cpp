/*
 * Reads the command line, describes the device, opens the desktop window and plays one game in it
 * until it ends. The exit code is 1 when the last save failed or an exception got this far, and
 * otherwise 0 after a normal run. Errors are shown in an alert as well as being turned into that
 * code.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game.h"
#include "app/launch.h"
#include "engine/core/number.h"
#include "foundation/data/kihon.h"
#include "platform/desktop/desktop.h"

namespace {

constexpr const char* title = "潮汐寿司摊 Tideside Sushi";

}  // namespace

int main(int argc, char** argv) {
    try {
        std::optional<std::string> data_folder;
        std::optional<std::string> config;
        CLI::App options{"Tideside Sushi (潮汐寿司摊): run a sushi stall, and fish for its toppings.",
                         "tideside"};
        options.set_version_flag("--version", std::string("tideside ") + foundation::Kihon::Ver);
        options.add_option("--data-dir", data_folder, "Where the save lives [$XDG_DATA_HOME/tideside]")
            ->type_name("DIR");
        options.add_option("--config", config, "A JSON file of settings that replace the built-in ones")
            ->type_name("FILE");
        try {
            // Requests for help or the version arrive as CLI::Success and are printed by `exit`.
            // Bad options throw other types, which pass on to the outer handler and its alert.
            options.parse(argc, argv);
        } catch (const CLI::Success& answer) {
            return options.exit(answer);
        }

        engine::Device device = app::describe_device(
            data_folder ? std::filesystem::path(*data_folder) : platform::default_data_folder(), config);
        std::random_device entropy;
        // Each draw gives 32 bits, and two make up the 64-bit seed. The first is widened before
        // the shift, since shifting a 32-bit value by 32 is undefined.
        device.seed = uint64_t{entropy()} << 32 | entropy();
        // For the benchmark, which measures a screen that chance would show only now and then.
        if (const char* seed = std::getenv("TIDESIDE_SEED"); seed != nullptr && *seed != '\0') {
            const auto number = engine::read_number<uint64_t>(seed);
            if (!number)
                throw std::runtime_error(fmt::format(
                    "TIDESIDE_SEED must be a whole number from 0 to {}, not \"{}\"", UINT64_MAX, seed));
            device.seed = *number;
        }
        device.locale = platform::system_locale();

        // The game holds on to the desktop as its platform, so the desktop is made first and
        // destroyed last.
        platform::Desktop desktop(std::move(device), title);
        app::Game game(desktop);
        desktop.set_icon("Sprite/App/Icon");
        desktop.play(game.run());
        // Asked only after play has returned, so that a save made on the way out counts too.
        return game.lost_progress() ? 1 : 0;
    } catch (const std::exception& error) {
        // Started from the desktop, the player sees no standard error.
        const std::string line = std::string("tideside: ") + error.what();
        platform::alert(title, line, line);
        return 1;
    }
}
