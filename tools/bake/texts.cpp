/*
 * Gathers translations from topic files into one table per language, and rewrites single JSON
 * files in compact form. The key set and the tables are shared by all topics of a run, so a key
 * may stand only once across all files. Output starts after the last topic has passed, so a faulty
 * topic leaves no table written.
 */
#include "bake/texts.h"

#include <array>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array languages{"zh-Hans", "zh-Hant", "en", "jp", "ko-KR"};

void add_topic(const std::string& source, std::set<std::string>& keys, std::map<std::string, Json>& tables) {
    // Keys are checked while parsing: afterwards the second of two equal keys has replaced the first.
    const Json topic = Json::parse(source, [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 1 holds the topic's own keys. The language names lie deeper and may repeat under
        // every key.
        if (depth == 1 && event == Json::parse_event_t::key && !keys.insert(parsed).second) {
            throw std::runtime_error("the key " + parsed.dump() + " stands twice");
        }
        return true;
    });
    for (const auto& [key, texts] : topic.items()) {
        for (const char* language : languages) {
            // A language that is absent and one with an empty text fail alike.
            const std::string text = texts.value(language, "");
            if (text.empty()) throw std::runtime_error(key + " has no text in " + language);
            tables[language]["items"].push_back({{"key", key}, {"value", text}});
        }
    }
}

}  // namespace

void bake_texts(const std::vector<std::filesystem::path>& topics, const std::filesystem::path& folder) {
    std::set<std::string> keys;
    std::map<std::string, Json> tables;
    for (const auto& topic : topics) {
        try {
            add_topic(read_source(topic), keys, tables);
        } catch (const std::exception& error) {
            throw std::runtime_error(topic.string() + ": " + error.what());
        }
    }
    std::filesystem::create_directories(folder);
    for (const auto& [language, table] : tables) {
        write_output(folder / ("localizedText_" + language + ".json"), table.dump());
    }
}

void bake_json(const std::filesystem::path& source, const std::filesystem::path& copy) {
    // Parsing is the check, and the ordered type keeps the keys in the source's order.
    write_output(copy, Json::parse(read_source(source)).dump());
}

}  // namespace bake
