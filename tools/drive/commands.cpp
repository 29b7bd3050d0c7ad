/*
 * Carries out one text command against the driver or the run and answers with a JSON object on one
 * line. The answer function starts a reply, carry_out splits the line and runs the matching
 * command, and the small parsers turn its arguments into numbers or throw. Such a throw becomes an
 * error reply, so the session goes on.
 */
#include "drive/commands.h"

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/audio.h"
#include "foundation/save/save_data.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// Keeps a count of frames well inside the range of int, to which carry_out casts it.
constexpr double largest_number = 1e7;

// Takes exactly as many numbers as asked. For a count of 2, "3 4" passes, "3" fails the read, and
// "3 4 5" is refused because "5" is left over. The stream's state must be tested before reading
// the rest, since that read is expected to fail on good input.
std::vector<float> numbers(const std::string& text, size_t count) {
    std::istringstream in(text);
    std::vector<float> values(count);
    for (float& value : values) in >> value;
    std::string rest;
    if (!in || in >> rest ||
        std::ranges::any_of(values, [](float value) { return std::abs(value) > largest_number; })) {
        throw std::invalid_argument("expected " + std::to_string(count) + " number(s), not \"" + text + "\"");
    }
    return values;
}

float amount(const std::string& text) {
    const float value = numbers(text, 1)[0];
    if (value < 0) throw std::invalid_argument("time does not run backwards");
    return value;
}

engine::Vec2 point(const std::string& text) {
    const auto values = numbers(text, 2);
    return {values[0], values[1]};
}

Json describe(const std::vector<platform::Seen>& things, const char* content_key) {
    Json list = Json::array();
    for (const auto& thing : things) {
        list.push_back({{"path", thing.path},
                        {content_key, thing.content},
                        {"x", std::lround(thing.centre.x)},
                        {"y", std::lround(thing.centre.y)},
                        {"w", std::lround(thing.size.x)},
                        {"h", std::lround(thing.size.y)}});
    }
    return list;
}

Json describe_sprites(const std::vector<platform::Seen>& sprites) {
    Json list = describe(sprites, "sprite");
    // Relies on describe giving one entry per sprite in the same order. The scale keeps three
    // decimals: 0.66667 becomes 0.667.
    for (size_t i = 0; i < sprites.size(); ++i) list[i]["scale"] = std::round(sprites[i].scale * 1000) / 1000;
    return list;
}

Json describe(platform::Driver& driver) {
    const platform::Look look = driver.look();
    return {{"scene", look.scene},
            {"time", std::round(look.time * 1000) / 1000},
            {"music", look.music},
            {"sounds", engine::take_heard_sounds()},
            {"controls", describe(look.controls, "label")},
            {"sprites", describe_sprites(look.sprites)},
            {"texts", describe(look.texts, "text")},
            {"faults", engine::take_faults()},
            {"links", driver.take_opened_links()}};
}

void carry_out(const std::string& line, platform::Driver& driver, engine::Run& run, Json& reply) {
    const size_t blank = line.find(' ');
    const std::string name = line.substr(0, blank);
    // Only the first blank separates, so text to type keeps its further blanks. Without a blank
    // the rest is empty, which the commands that need numbers refuse.
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    const std::map<std::string, std::function<void()>> commands{
        {"wait", [&] { driver.wait(amount(rest)); }},
        {"frames", [&] { driver.frames(static_cast<int>(amount(rest))); }},
        {"down", [&] { driver.down(point(rest)); }},
        {"move", [&] { driver.move(point(rest)); }},
        {"up", [&] { driver.up(point(rest)); }},
        {"tap", [&] { driver.tap(point(rest)); }},
        {"wheel",
         [&] {
             const auto values = numbers(rest, 3);
             driver.wheel({values[0], values[1]}, values[2]);
         }},
        {"type", [&] { driver.type(rest); }},
        {"back", [&] { driver.back(); }},
        {"background", [&] { run.to_background(); }},
        {"foreground", [&] { run.to_foreground(); }},
        {"quit", [&] { run.end(); }},
        {"scene", [&] { driver.load_scene(rest); }},
        {"shot", [&] { driver.shot(rest); }},
        {"record", [&] { reply["record"] = Json::parse(foundation::SaveData::Instance().to_json()); }},
        {"look", [&] { reply.update(describe(driver)); }},
    };
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::invalid_argument("unknown command \"" + name + "\"");
    command->second();
}

}  // namespace

std::string answer(const std::string& line, platform::Driver& driver, engine::Run& run) {
    Json reply{{"ok", true}};
    try {
        carry_out(line, driver, run, reply);
    } catch (const engine::FatalError&) {
        throw;
    } catch (const std::exception& error) {
        // Replaces the whole reply, so no field that the failed command had already added is left
        // beside the error.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    if (run.ended()) reply["quit"] = true;
    // An indent of -1 keeps the reply on one line, with line breaks inside strings escaped. Bytes
    // that are not valid UTF-8 are replaced; by default they would throw here, outside the try
    // block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
