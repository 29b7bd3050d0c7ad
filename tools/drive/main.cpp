/*
 * Runs the game without a window, reading a command per line from standard input and writing a
 * reply per line to standard output. The options fill the device, the screen and the overrides,
 * from which the platform, the game and the driver are built in that order, each upon the ones
 * before. The loop then lasts until the run has ended.
 */
#include <iostream>
#include <regex>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/launch.h"
#include "drive/commands.h"

namespace {

void read_size(const std::string& text, platform::Headless::Options& screen) {
    std::smatch match;
    // The whole text must match, with two to four digits a side and no leading zero. Each side is
    // thus 10 to 9999, which stoi can always hold.
    if (!std::regex_match(text, match, std::regex(R"(([1-9]\d{1,3})x([1-9]\d{1,3}))"))) {
        throw std::invalid_argument("\"" + text + "\" is not a size like 576x1024");
    }
    screen.width = std::stoi(match[1]);
    screen.height = std::stoi(match[2]);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string data_folder;
        std::optional<std::string> config;
        uint64_t seed = 0;
        std::string locale = "en_US";
        bool editor = false;
        platform::Headless::Options screen;
        app::Overrides overrides;

        CLI::App options{"Runs the game without a window, on a virtual clock; see docs/driver.md."};
        const auto text_option = [&](const char* name, const char* help, auto read) {
            return options.add_option_function<std::string>(name, read, help);
        };
        options.add_option("--data-dir", data_folder, "Where the save lives")->required();
        options.add_option("--config", config, "A JSON file of settings that replace the built-in ones");
        options.add_option("--seed", seed, "The seed of all chance");
        options.add_option("--locale", locale, "The system's language and region")->capture_default_str();
        text_option("--size", "The window, such as 576x1024",
                    [&](const std::string& text) { read_size(text, screen); });
        text_option("--now", "The date and the time zone, such as 2026-01-02T20:30:00+08:00",
                    [&](const std::string& text) { screen.now = platform::parse_moment(text); });
        text_option("--edition", "The edition switch", [&](const std::string& text) {
            // The check below runs before this function, so a value other than "on" can only be
            // "off" here.
            overrides.edition = text == "on";
        })->check(CLI::IsMember({"on", "off"}));
        options.add_option("--language", overrides.language, "The text table to load")
            ->check(CLI::Range(1, 5));
        options.add_flag("--editor", editor, "Take the editor's paths");
        try {
            options.parse(argc, argv);
        } catch (const CLI::Success& answer) {
            return options.exit(answer);
        }

        engine::Device device = app::describe_device(data_folder, config);
        device.seed = seed;
        device.locale = locale;
        device.editor = editor;
        platform::Headless headless(std::move(device), screen);
        app::Game game(headless, overrides);
        platform::Driver driver(headless, game.run());
        for (std::string line; !game.run().ended();) {
            // The end of input counts as a quit command, so a caller that just closes the pipe
            // still ends the run in the ordinary way, and gets a last reply.
            if (!std::getline(std::cin, line)) line = "quit";
            // Flushed after each reply, because a caller that waits for it before sending the next
            // line would otherwise wait on a full buffer.
            std::cout << drive::answer(line, driver, game.run()) << '\n' << std::flush;
        }
        return game.lost_progress() ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "tideside-drive: " << error.what() << '\n';
        return 1;
    }
}
