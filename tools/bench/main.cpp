/*
 * Turns the command line into one call of a measure function. Each subcommand carries its function
 * as a callback, which CLI11 runs while it parses, so the measuring is over by the time parsing
 * returns.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "bench/parts.h"

int main(int argc, char** argv) {
    try {
        CLI::App app{"Measures one part of the game's speed; scripts/bench runs them all."};
        app.require_subcommand(1);
        app.add_subcommand("frames", "Time the frames of the busiest screens")
            ->callback(bench::measure_frames);
        app.add_subcommand("memory", "Watch the memory over many scene changes")
            ->callback(bench::measure_memory);
        app.add_subcommand("promotion", "Watch the memory of the promotion panel over a hostile list")
            ->callback(bench::measure_promotion);
        app.add_subcommand("preferences", "Time a launch's reading and writing of a large preference file")
            ->callback(bench::measure_preference_store);
        app.add_subcommand("playthrough", "Time the robot's game from start to credits")
            ->callback(bench::measure_playthrough);

        // Declared out here because the option and the callback both hold a reference to it; it
        // has to live until parsing is done.
        int64_t microseconds = 0;
        auto* launch = app.add_subcommand("launch", "Time the first frame");
        launch->add_option("moment", microseconds, "Of the launch, in microseconds since 1970")->required();
        launch->callback([&] {
            bench::measure_launch(
                std::chrono::system_clock::time_point(std::chrono::microseconds(microseconds)));
        });

        std::string scene;
        auto* load = app.add_subcommand("load", "Time the loading of a scene");
        load->add_option("scene", scene)->required();
        load->callback([&] { bench::measure_load(scene); });

        // The macro catches only CLI11's own parse errors, help included, and returns their exit
        // code from main. An exception thrown by a measurement passes through to the handler below
        // and gives 1.
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tideside-bench: " << error.what() << '\n';
        return 1;
    }
}
