// The save record as JSON text, and the repairs that make any record safe to index the tables with.

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/services/json.h"
#include "foundation/data/game_data.h"
#include "foundation/save/save_data.h"

namespace foundation {
namespace {

using nlohmann::json;

constexpr int deepest_nesting = 32;

/// What a list's table makes of it: its length, and the entry that stands for one that is missing or
/// unreadable. A list of the last menu holds each sushi at most once, and is not filled up to its length.
template <class Entry>
struct Table {
    size_t length;
    Entry missing;
    bool filled = true;
};

constexpr size_t sushi = Game_Data::Sushi_List.size();
constexpr size_t fish = Game_Data::Sakana_List.size();
constexpr size_t guests = Game_Data::Gest_List.size();

/// Far beyond any player, and far enough from the end of the integers to count on from.
constexpr int most_stamps = 1'000'000'000;
constexpr int64_t ticks_at_end_of_9999 = 3'155'378'975'999'999'999;

/// Visits each field with its key, and each list with its table too.
template <class Record, class Visit>
void each_field(Record& record, Visit visit) {
    visit("Flg", record.Flg);
    visit("ReviewCnt", record.ReviewCnt);
    visit("Snd_Se", record.Snd_Se);
    visit("Snd_Bgm", record.Snd_Bgm);
    visit("My_Language", record.My_Language);
    visit("Ad_Jisya_Cnt", record.Ad_Jisya_Cnt);
    visit("Osirase", record.Osirase);
    visit("Privacy_Date", record.Privacy_Date);
    visit("My_Money", record.My_Money);
    visit("My_Story", record.My_Story);
    visit("My_Stamp", record.My_Stamp);
    visit("Mise_Lv", record.Mise_Lv);
    visit("Otya_LV", record.Otya_LV);
    visit("Tutorial_Nam", record.Tutorial_Nam);
    visit("Tu_Wasabi_Chk", record.Tu_Wasabi_Chk);
    visit("Tu_Time_Chk", record.Tu_Time_Chk);
    visit("Tu_Zangyou_Chk", record.Tu_Zangyou_Chk);
    visit("Tu_Money", record.Tu_Money);
    visit("Tu_M_Turi", record.Tu_M_Turi);
    visit("Tu_M_Hune", record.Tu_M_Hune);
    visit("Tu_M_LvUp", record.Tu_M_LvUp);
    visit("Tu_M_Story", record.Tu_M_Story);
    visit("Tu_M_Sakana", record.Tu_M_Sakana);
    visit("Tu_M_Sushi", record.Tu_M_Sushi);
    visit("Tu_M_SpGs", record.Tu_M_SpGs);
    visit("Hune_Lv", record.Hune_Lv);
    visit("Serect_Omori", record.Serect_Omori);
    visit("Sakana_Serect_Time", record.Sakana_Serect_Time);
    visit("Sushi_Lv", record.Sushi_Lv, Table{sushi, -1});
    visit("Kirimi_Cnt", record.Kirimi_Cnt, Table{sushi, 0});
    visit("Sushi_New", record.Sushi_New, Table{sushi, false});
    visit("Sakana_Lv", record.Sakana_Lv, Table{fish, -1});
    visit("Sakana_Cnt", record.Sakana_Cnt, Table{fish, 0});
    visit("Sakana_New", record.Sakana_New, Table{fish, false});
    visit("Gest_Lv", record.Gest_Lv, Table{guests, -1});
    visit("Gest_New", record.Gest_New, Table{guests, false});
    visit("Gest_Sushi", record.Gest_Sushi, Table{guests, false});
    visit("Gest_Bar", record.Gest_Bar, Table{guests, 0});
    visit("Gest_Ending_New", record.Gest_Ending_New);
    visit("Yatai_Start", record.Yatai_Start);
    visit("Yatai_Uriage", record.Yatai_Uriage);
    visit("Kaihou_Gest", record.Kaihou_Gest, Table{guests, false});
    visit("Menyu_Chk", record.Menyu_Chk, Table{sushi, -1, false});
    visit("_sampleDictJson", record._sampleDictJson);
}

/// Answers whether the JSON value is of the field's type; when it is not, the field stays as it was.
template <class Value>
bool read(const json& source, Value& field) {
    if constexpr (std::is_same_v<Value, bool>) {
        if (source.is_boolean()) field = source;
        return source.is_boolean();
    } else if constexpr (std::is_same_v<Value, std::string>) {
        if (source.is_string()) field = source;
        return source.is_string();
    } else {
        if (!source.is_number()) return false;
        const auto number = source.get<long double>();
        if (std::is_integral_v<Value> && number != std::trunc(number)) return false;
        field = engine::json_as<Value>(source);
        return true;
    }
}

/// Each entry is read on its own, and one of the wrong type stands as missing. Answers whether all were of
/// their type.
template <class List, class Entry>
bool read(const json& source, List& list, const Table<Entry>& table) {
    list.clear();
    if (!source.is_array()) return false;
    bool all_read = true;
    for (const json& entry : source) {
        typename List::value_type value = table.missing;
        all_read = read(entry, value) && all_read;
        list.push_back(value);
    }
    return all_read;
}

/// How many entries of a key's list are read: those beyond its table mean nothing, and a file may hold
/// millions of them.
size_t entries_read(const std::string& key) {
    static const auto tables = [] {
        std::map<std::string, size_t, std::less<>> lengths;
        SaveData record;
        each_field(record, [&]([[maybe_unused]] const char* name, auto& /*field*/, const auto&... table) {
            ((lengths[name] = table.length), ...);
        });
        return lengths;
    }();
    const auto found = tables.find(key);
    return found != tables.end() ? found->second : SIZE_MAX;
}

/// A game under way: what a new game lacks.
bool under_way(const SaveData& record) {
    const auto any_above = [](const std::vector<int>& list, int fresh) {
        return std::ranges::any_of(list, [&](int value) { return value > fresh; });
    };
    return record.My_Stamp > 0 || record.My_Money > 0 || record.My_Story > 0 || record.Mise_Lv > 0 ||
           record.Hune_Lv > 0 || any_above(record.Sushi_Lv, 0) || any_above(record.Sakana_Lv, -1) ||
           any_above(record.Gest_Lv, -1);
}

/// The story that the stamps have reached, as the day's result leaves it: that of the last stamp that
/// brings one, and past the last story once the day that brought it is over.
int story_of(int stamps) {
    int story = 0;
    for (int stamp = 0; stamp <= stamps && stamp < std::ssize(Game_Data::Stamp_Story); ++stamp)
        story = std::max(story, Game_Data::Stamp_Story[stamp]);
    return story == Game_Data::Story_Ending ? story + 1 : story;
}

/// A game under way is no new game: its first-run flag and its story, when of the wrong type, are given back
/// from the rest of it.
void rebuild(SaveData& record, SaveData::Reading& reading) {
    if (!under_way(record)) return;
    const auto give_back = [&](const char* key, const auto& restore) {
        const auto found = std::ranges::find(reading.reset, key);
        if (found == reading.reset.end()) return;
        reading.reset.erase(found);
        reading.rebuilt.emplace_back(key);
        restore();
    };
    give_back("Flg", [&] { record.Flg = true; });
    give_back("My_Story", [&] { record.My_Story = story_of(record.My_Stamp); });
}

template <class Number>
void limit(Number& value, std::type_identity_t<Number> least, std::type_identity_t<Number> most) {
    value = std::clamp(value, least, most);
}

void limit(std::vector<int>& list, size_t table_length, int least, int most) {
    for (size_t i = 0; i < std::min(list.size(), table_length); ++i) limit(list[i], least, most);
}

void bring_into_range(SaveData& record) {
    limit(record.Snd_Se, 0, 1);
    limit(record.Snd_Bgm, 0, 1);
    limit(record.Ad_Jisya_Cnt, 0, INT_MAX);
    limit(record.My_Money, 0, INT_MAX);
    limit(record.My_Story, -1, Game_Data::Story_Max - 1);
    limit(record.My_Stamp, 0, most_stamps);
    limit(record.Mise_Lv, 0, Game_Data::Mise_Lv_Max);
    limit(record.Otya_LV, 0, Game_Data::Price_Otya.size() - 1);
    limit(record.Hune_Lv, 0, Game_Data::Hune_Lv_Max);
    limit(record.Serect_Omori, 0, Game_Data::Omori_Max - 1);
    limit(record.Sakana_Serect_Time, 0, ticks_at_end_of_9999);
    limit(record.Yatai_Uriage, 0, INT_MAX);
    limit(record.Sushi_Lv, sushi, -1, Game_Data::top_level);
    limit(record.Kirimi_Cnt, sushi, 0, INT_MAX);
    limit(record.Sakana_Lv, fish, -1, Game_Data::top_level);
    limit(record.Sakana_Cnt, fish, 0, INT_MAX);
    limit(record.Gest_Lv, guests, -1, Game_Data::top_level);
    limit(record.Gest_Bar, guests, 0, INT_MAX);

    for (const int id : std::exchange(record.Menyu_Chk, {})) {
        if (contains(Game_Data::Sushi_List, id) && !contains(record.Menyu_Chk, id))
            record.Menyu_Chk.push_back(id);
    }
}

}  // namespace

std::string SaveData::to_json() const {
    nlohmann::ordered_json text;
    each_field(*this,
               [&](const char* key, const auto& field, const auto&... /*table*/) { text[key] = field; });
    // The id of a news item comes from a server, and need not be UTF-8.
    return text.dump(-1, ' ', false, json::error_handler_t::replace);
}

SaveData SaveData::from_json(const std::string& text, Reading* reading) {
    // The entries of the list being read so far, how many of them are kept, and whether any was not.
    size_t entries = 0;
    size_t kept = SIZE_MAX;
    bool trimmed = false;
    const auto keep = [&](int depth, json::parse_event_t event, json& parsed) {
        using enum json::parse_event_t;
        if (depth > deepest_nesting) throw std::runtime_error("it is nested too deeply");
        if (depth == 1 && event == key) {
            entries = 0;
            kept = entries_read(parsed.get_ref<const std::string&>());
        }
        const bool entry = depth == 2 && (event == value || event == object_start || event == array_start);
        if (!entry || ++entries <= kept) return true;
        trimmed = true;
        return false;
    };
    const json source = json::parse(text, keep, false);
    if (!source.is_object()) throw std::runtime_error("it is not a JSON object");
    SaveData record;
    Reading found;
    each_field(record, [&](const char* key, auto& field, const auto&... table) {
        const auto stored = source.find(key);
        if (stored != source.end() && !read(*stored, field, table...)) found.reset.emplace_back(key);
    });
    bring_into_range(record);
    rebuild(record, found);
    found.trimmed = trimmed;
    if (reading != nullptr) *reading = std::move(found);
    return record;
}

bool SaveData::grow_lists() {
    bool differed = false;
    const auto grow = [&](auto& list, const auto& table) {
        if (!table.filled) return;
        differed = differed || list.size() != table.length;
        if (list.size() < table.length) list.resize(table.length, table.missing);
    };
    each_field(*this,
               [&](const char* /*key*/, auto& field, const auto&... table) { (grow(field, table), ...); });
    return differed;
}

}  // namespace foundation
