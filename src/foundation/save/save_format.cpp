// The save record as JSON text, and the repairs that make any record safe to index the tables with.

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/services/json.h"
#include "foundation/data/game_data.h"
#include "foundation/save/save_data.h"

namespace foundation {
namespace {

using nlohmann::json;

constexpr int deepest_nesting = 32;
/// Far beyond any player, and far enough from the end of the integers to count on from.
constexpr int most_stamps = 1'000'000'000;
constexpr int64_t ticks_at_end_of_9999 = 3'155'378'975'999'999'999;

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
    visit("Sushi_Lv", record.Sushi_Lv);
    visit("Kirimi_Cnt", record.Kirimi_Cnt);
    visit("Sushi_New", record.Sushi_New);
    visit("Sakana_Lv", record.Sakana_Lv);
    visit("Sakana_Cnt", record.Sakana_Cnt);
    visit("Sakana_New", record.Sakana_New);
    visit("Gest_Lv", record.Gest_Lv);
    visit("Gest_New", record.Gest_New);
    visit("Gest_Sushi", record.Gest_Sushi);
    visit("Gest_Bar", record.Gest_Bar);
    visit("Gest_Ending_New", record.Gest_Ending_New);
    visit("Yatai_Start", record.Yatai_Start);
    visit("Yatai_Uriage", record.Yatai_Uriage);
    visit("Kaihou_Gest", record.Kaihou_Gest);
    visit("Menyu_Chk", record.Menyu_Chk);
    visit("_sampleDictJson", record._sampleDictJson);
}

/// Answers whether the JSON value is of the field's type.
template <class Value>
bool read(const json& source, Value& field) {
    if constexpr (std::is_same_v<Value, bool>) {
        if (source.is_boolean()) field = source;
        return source.is_boolean();
    } else if constexpr (std::is_same_v<Value, std::string>) {
        if (source.is_string()) field = source;
        return source.is_string();
    } else if constexpr (std::is_arithmetic_v<Value>) {
        if (!source.is_number()) return false;
        const auto number = source.get<long double>();
        field = engine::json_as<Value>(source);
        return std::is_floating_point_v<Value> || number == std::trunc(number);
    } else {
        field.clear();
        return source.is_array() && std::ranges::all_of(source, [&](const json& entry) {
                   typename Value::value_type value{};
                   const bool fits = read(entry, value);
                   field.push_back(value);
                   return fits;
               });
    }
}

template <class Number>
void limit(Number& value, std::type_identity_t<Number> least, std::type_identity_t<Number> most) {
    value = std::clamp(value, least, most);
}

void limit(std::vector<int>& list, size_t table_length, int least, int most) {
    for (size_t i = 0; i < std::min(list.size(), table_length); ++i) limit(list[i], least, most);
}

void bring_into_range(SaveData& record) {
    constexpr size_t sushi = Game_Data::Sushi_List.size();
    constexpr size_t fish = Game_Data::Sakana_List.size();
    constexpr size_t guests = Game_Data::Gest_List.size();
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
    each_field(*this, [&](const char* key, const auto& field) { text[key] = field; });
    // The id of a news item comes from a server, and need not be UTF-8.
    return text.dump(-1, ' ', false, json::error_handler_t::replace);
}

SaveData SaveData::from_json(const std::string& text, std::vector<std::string>* unreadable) {
    const auto bound_depth = [](int depth, json::parse_event_t /*event*/, json& /*parsed*/) {
        if (depth > deepest_nesting) throw std::runtime_error("it is nested too deeply");
        return true;
    };
    const json source = json::parse(text, bound_depth, false);
    if (!source.is_object()) throw std::runtime_error("it is not a JSON object");
    SaveData record;
    each_field(record, [&](const char* key, auto& field) {
        if (!source.contains(key)) return;
        auto fresh = field;
        if (read(source[key], field)) return;
        field = std::move(fresh);
        if (unreadable != nullptr) unreadable->emplace_back(key);
    });
    bring_into_range(record);
    return record;
}

bool SaveData::grow_lists() {
    bool differed = false;
    const auto grow = [&](auto& list, const auto& table, auto filler) {
        differed = differed || list.size() != table.size();
        if (list.size() < table.size()) list.resize(table.size(), filler);
    };
    grow(Sakana_Lv, Game_Data::Sakana_List, -1);
    grow(Sakana_Cnt, Game_Data::Sakana_List, 0);
    grow(Sakana_New, Game_Data::Sakana_List, false);
    grow(Sushi_Lv, Game_Data::Sushi_List, -1);
    grow(Kirimi_Cnt, Game_Data::Sushi_List, 0);
    grow(Sushi_New, Game_Data::Sushi_List, false);
    grow(Gest_Lv, Game_Data::Gest_List, -1);
    grow(Gest_New, Game_Data::Gest_List, false);
    grow(Gest_Sushi, Game_Data::Gest_List, false);
    grow(Gest_Bar, Game_Data::Gest_List, 0);
    grow(Kaihou_Gest, Game_Data::Gest_List, false);
    return differed;
}

}  // namespace foundation
