/*
 * Turns the command line into a single bake and reports its failure. Each subcommand fills the
 * shared locals through its options, and its callback then hands them to a function of the bake
 * namespace. An exception from a bake ends up in the catch block, which prints it and makes the
 * exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "bake/sheet.h"
#include "bake/texts.h"

int main(int argc, char** argv) {
    // Stands outside the try block so that the handler can still name the input. It stays empty
    // for the texts command, whose errors already carry the name of their topic file.
    std::string source;
    try {
        CLI::App app{"Bakes the game's resources from their sources."};
        app.require_subcommand(1);
        std::string output;
        std::vector<std::filesystem::path> topics;
        bake::ContactOptions options;

        auto* atlas = app.add_subcommand("atlas", "Bake an SVG sheet into an atlas");
        atlas->add_option("sheet", source)->required();
        atlas->add_option("stem", output, "The output's path without an ending")->required();
        atlas->callback([&] { bake::bake_atlas(bake::Sheet(source), output); });

        auto* contact = app.add_subcommand("contact", "Draw a sheet's sprites side by side with their names");
        contact->add_option("sheet", source)->required();
        contact->add_option("png", output)->required();
        contact->add_option("--zoom", options.zoom, "Pixels to a canvas unit")->capture_default_str();
        contact->add_option("--width", options.width, "Pixels to a row")->capture_default_str();
        contact->add_option("--match", options.match,
                            "Only the ids in which this regular expression is found");
        contact->add_option("--ground", options.ground, "Background colour")->capture_default_str();
        contact->callback([&] { bake::draw_contact_sheet(bake::Sheet(source), options, output); });

        auto* texts = app.add_subcommand("texts", "Bake the topic files into one text table per language");
        texts->add_option("folder", output)->required();
        texts->add_option("topics", topics)->required();
        texts->callback([&] { bake::bake_texts(topics, output); });

        auto* json = app.add_subcommand("json", "Check a JSON file and copy it");
        json->add_option("source", source)->required();
        json->add_option("copy", output)->required();
        json->callback([&] { bake::bake_json(source, output); });

        // The callbacks run inside this macro. It handles only the parser's own errors, so what a
        // bake throws passes through to the handler below.
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << (source.empty() ? "" : source + ": ") << error.what() << '\n';
        return 1;
    }
}
