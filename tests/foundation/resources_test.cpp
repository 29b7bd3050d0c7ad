/*
 * Checks the game's pictures, animators, sounds, language tables and balance tables against one
 * another. The Resources tests share a fixture that launches a game, walk the ids in Game_Data,
 * build a resource path or text key from them and ask the engine for it. Many of these requests
 * drop the result, because the fault raised by a failed request is what fails the test. Two tests
 * read the language files as JSON to compare keys, characters and wording. The last test runs
 * without a game, since it only reads the static tables.
 */
#include <regex>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/draw/animator.h"
#include "engine/draw/page.h"
#include "engine/draw/text_layout.h"
#include "engine/services/files.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/language/language.h"
#include "foundation/language/localized.h"
#include "support/game.h"

namespace {

using namespace foundation;

// Asking for what is missing is a fault, and a fault fails the test when its game ends.
class Resources : public testing::Test {
protected:
    // Launched before the test body runs, because the bodies reach the engine, the texts and the
    // audio manager through calls that take no game as an argument.
    Resources() { game.launch(); }

    // The path is a format string checked against its values at compile time. The sprite itself is
    // dropped, so a failure shows up as the engine's fault and not as an expectation here.
    template <class... Values>
    static void need_picture(fmt::format_string<Values...> path, Values&&... values) {
        engine::sprite(fmt::format(path, std::forward<Values>(values)...));
    }
    static void need_states(const std::string& path, int count) {
        const auto controller = engine::animator_controller(path);
        // States are numbered from 0, so a count of 3 asks for 0, 1 and 2. A null controller skips
        // the loop and leaves the report to the fault.
        for (int state = 0; controller && state < count; ++state) {
            EXPECT_TRUE(controller->states.contains(state)) << path << " " << state;
        }
    }

    support::TestGame game;
};

/// What a sushi looks like in a customer's bubble, 40 units wide: the mean colour of each cell of a coarse
/// grid over its topping, on the bubble's paper.
std::vector<std::array<float, 3>> bubble_sized(int id) {
    constexpr int columns = 16, rows = 6;
    constexpr float topping_share = 0.55F;  // of the height, from the top; the rest is rice
    const auto sushi = engine::sprite(fmt::format("Sprite/Sushi/Sushi_{}", id));
    const engine::Bitmap pixels = engine::read_page(sushi->picture)->unpack(sushi->pixels);
    std::vector<std::array<float, 3>> cells(columns * rows);
    std::vector<int> counts(cells.size());
    // A picture 200 pixels high gives 110 topping rows; the rows below are not looked at.
    const int topping_rows = static_cast<int>(static_cast<float>(pixels.height) * topping_share);
    for (int y = 0; y < topping_rows; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const uint32_t pixel = pixels.pixels[y * pixels.width + x];
            const float alpha = static_cast<float>(pixel >> 24) / 255;
            // Multiplying before the integer division spreads the pixels evenly and keeps the
            // index in range. With 110 topping rows and a width of 160, the last pixel (159, 109)
            // falls in row 5 and column 15, which is cell 95 of 96.
            const size_t cell = (y * rows / topping_rows) * columns + x * columns / pixels.width;
            for (int channel = 0; channel < 3; ++channel) {
                // Channels 0, 1 and 2 shift by 16, 8 and 0; the byte above them is the alpha taken
                // earlier.
                const float value = static_cast<float>(pixel >> (16 - 8 * channel) & 255);
                constexpr float paper = 250;
                // Colour is weighted by alpha here, so the pixels are taken as not premultiplied.
                // A value of 100 at half alpha gives 50 + 125 = 175, and a clear pixel counts as
                // plain paper.
                cells[cell][channel] += value * alpha + paper * (1 - alpha);
            }
            ++counts[cell];
        }
    }
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        // A picture narrower than 16 pixels, or with fewer than 6 topping rows, leaves some cells
        // without a pixel. The minimum of 1 keeps those at 0 and avoids dividing by zero.
        for (float& channel : cells[cell]) channel /= static_cast<float>(std::max(1, counts[cell]));
    }
    return cells;
}

// The mean over the cells of the straight-line distance between two colours: a cell that differs
// by 30, 40 and 0 adds 50. Both grids must have the same size, as the first one's size bounds the
// loop.
float difference(const std::vector<std::array<float, 3>>& one,
                 const std::vector<std::array<float, 3>>& other) {
    float sum = 0;
    for (size_t cell = 0; cell < one.size(); ++cell) {
        float square = 0;
        for (int channel = 0; channel < 3; ++channel)
            square += std::pow(one[cell][channel] - other[cell][channel], 2.0F);
        sum += std::sqrt(square);
    }
    return sum / static_cast<float>(one.size());
}

TEST_F(Resources, EverySushiIsToldFromEveryOtherAtTheSizeOfABubble) {
    constexpr float least_difference = 40;  // in 8-bit levels, the mean over the topping
    std::vector<std::vector<std::array<float, 3>>> looks;
    // Looks keep the order of Sushi_List, so that an index into one names the id in the other when
    // a pair fails.
    for (const int id : Game_Data::Sushi_List) looks.push_back(bubble_sized(id));
    for (size_t one = 0; one < looks.size(); ++one) {
        // Starting after the first index compares each pair once and never a sushi with itself.
        for (size_t other = one + 1; other < looks.size(); ++other) {
            EXPECT_GE(difference(looks[one], looks[other]), least_difference)
                << "Sushi_" << Game_Data::Sushi_List.at(one) << " and Sushi_"
                << Game_Data::Sushi_List.at(other);
        }
    }
}

TEST_F(Resources, HoldAllThatTheBalanceTablesImply) {
    for (const int id : Game_Data::Sushi_List) {
        need_picture("Sprite/Sushi/Sushi_{}", id);
        need_picture("Sprite/Kirimi_One/{}", id);
        for (const int stage : {0, 1, 2}) need_picture("Sprite/Kirimi/{}_{}", id, stage);
        localized("Sushi_", id);
    }
    for (const int id : Game_Data::Sushi_Obi) need_picture("Sprite/Sushi/Sushi_{}_nashi", id);
    for (const char* rice : {"sabinashi", "sabiari", "gunkan_sabinashi", "gunkan_sabiari", "null"}) {
        need_picture("Sprite/Sushi/Sushi_{}", rice);
    }
    for (const int id : Game_Data::Sakana_List) {
        need_picture("Sprite/Sakana/Sakana_{}_0", id);
        need_states(fmt::format("Animator/Sakana/Sakana_{}_0", id), 2);
        localized("Sakana_", id);
    }
    // Two numberings meet here: animators and note pictures go by the id in Gest_List, while
    // ending pictures, names and stories go by the position in that list.
    for (int guest = 0; guest < std::ssize(Game_Data::Gest_List); ++guest) {
        need_states(fmt::format("Animator/Kyaku/{}", Game_Data::Gest_List[guest]), 3);
        need_picture("Sprite/Kyaku_Note/Kyaku_{}", Game_Data::Gest_List[guest]);
        need_picture("Sprite/Ending/SpGs_{}", guest);
        localized("SP_Name_", guest);
        for (int level = 0; level < Game_Data::Gest_Story_Max; ++level)
            localized(fmt::format("SP_Story_{}_", guest), level);
    }
    for (const int look : Game_Data::Normal_List) need_states(fmt::format("Animator/Kyaku/{}", look), 3);
    // The highest level is itself a level, hence the inclusive bound, here and for the Hune
    // levels. Story_Max and Gest_Story_Max are counts, and their loops stop before them.
    for (int level = 0; level <= Game_Data::Mise_Lv_Max; ++level) {
        need_picture("Sprite/Yatai/Yatai_{}", level);
        need_picture("Sprite/Sushi/Otya_{}", Game_Data::Mise_Gaikan[level]);
    }
    for (int level = 0; level <= Game_Data::Hune_Lv_Max; ++level) {
        need_picture("Sprite/Hune/Hune_{}", level);
        need_picture("Sprite/Sakana/Omori_{}", level);
    }
    for (int story = 0; story < Game_Data::Story_Max; ++story) localized("Story_", story);

    for (const char* track : {"Bgm_1", "Bgm_Zangyou", "Bgm_Namiuti", "Bgm_Umi"})
        AudioManager::Instance()->PlayBGM(track);
    // The names are split at white space. Adjacent literals are joined without a gap, so a literal
    // that is followed by another must end in a space, or two names would become one.
    std::istringstream effects(
        "Bgm_Ending Btn Pon Poyo Poi Otya coin_get Okane_Get Okane_Regi Kurakar Lv_Up Se_On_Ita Se_On_Neta "
        "Se_On_Nori "
        "Se_On_Wasabi Se_Reza_1 Se_Reza_2 SPGs Sushi_start Sushi_end Sushi_Ok Sushi_Ng Ito Jan JyaJyan paku0 "
        "paku1 paku2 "
        "Turiage0 Turiage1 Suimen_Deru Turi_End OnakaNaru Kaiwa_0 Kaiwa_1 Kaiwa_2 Kaiwa_3 Kaiwa_4 Kaiwa_5");
    for (std::string effect; effects >> effect;) play_se(effect);
}

TEST_F(Resources, AllLanguagesHaveTheSameKeysAndEveryCharacterCanBeDrawn) {
    // Equal key sets collapse into one member, so a final size of 1 means that the languages
    // agree.
    std::set<std::set<std::string>> key_sets;
    // Counting from the first language to the last relies on the codes between them having no
    // gaps.
    for (int code = language::english; code <= language::korean; ++code) {
        const Language each = language_of(code);
        // Set before the texts are read, so that the characters of each table are tried under that
        // language's own script.
        engine::set_script(each.script);
        need_picture("Language_Image/{}/Logo", each.image_folder);
        const auto table = nlohmann::json::parse(
            engine::read_resource(fmt::format("Language_Text/localizedText_{}.json", each.name)).value());
        std::set<std::string> keys;
        for (const auto& item : table.at("items")) {
            std::vector<char32_t> missing;
            engine::read_characters(item.at("value").get<std::string>(), &missing);
            EXPECT_THAT(missing, testing::IsEmpty()) << item;
            // The items are an array, so a key given twice parses without complaint; the failed
            // insertion is what reveals it.
            EXPECT_TRUE(keys.insert(item.at("key")).second) << item;
        }
        key_sets.insert(keys);
    }
    EXPECT_EQ(key_sets.size(), 1);
}

/// Each table's words for what the game shows. A word may be right under some keys only: the rice ball is the
/// angler's lunch, and a Korean story may speak of the vinegar seller's shop.
struct Wording {
    std::string_view language, word, only_under = "";
};
// Marks that belong to Chinese and Japanese type, which an English or Korean line does not use.
constexpr std::array full_width{"（", "）", "　", "＋", "〜", "！", "？", "，", "：", "。", "、"};
// Words that a table must not use. The third field is a regular expression searched for anywhere
// in the key, and a key that matches it may use the word; without it the word is refused
// everywhere. The Japanese level-up word passes under a key containing "Lv_Up", but fails under
// "LvUp", which matches neither alternative.
const Wording wordings[] = {
    {"zh-Hans", "山葵"},
    {"zh-Hans", "米饭"},
    {"zh-Hans", "一团饭"},
    {"zh-Hans", "饭团", "onigiri|Tutorial_3_"},
    {"zh-Hans", "金币"},
    {"zh-Hans", "金钱"},
    {"zh-Hans", "鲑鱼子"},
    {"zh-Hans", "斑节虾"},
    {"zh-Hans", "帐号"},
    {"zh-Hans", "条就能升级"},
    {"zh-Hant", "山葵"},
    {"zh-Hant", "米飯"},
    {"zh-Hant", "一團飯"},
    {"zh-Hant", "飯糰", "onigiri|Tutorial_3_"},
    {"zh-Hant", "金幣"},
    {"zh-Hant", "金錢"},
    {"zh-Hant", "鮭魚子"},
    {"zh-Hant", "三文魚子"},
    {"zh-Hant", "斑節蝦"},
    {"zh-Hant", "條就能升級"},
    {"zh-Hant", "條船"},
    {"zh-Hant", "條小船"},
    {"zh-Hant", "條遠洋船"},
    {"zh-Hant", "第三條"},
    {"en", "Tiger"},
    {"en", "ball of rice"},
    {"en", "cash"},
    {"jp", "サビ"},
    {"jp", "たまご"},
    {"jp", "レベルアップ", "LevelUp|Lv_Up"},
    {"ko-KR", "와사비"},
    {"ko-KR", "생선 살"},
    {"ko-KR", "매상"},
    {"ko-KR", "도마로"},
    {"ko-KR", "레벨 업", "LevelUp|Lv_Up"},
    {"ko-KR", "가게", "S1_22|S5_1"},
};
/// Texts that a key must hold.
const std::array<std::string_view, 3> holdings[] = {
    {"zh-Hans", "Day", "第{}天"},    {"zh-Hant", "Day", "第{}天"},    {"en", "Day", "Day {}"},
    {"jp", "Day", "{}日目"},         {"ko-KR", "Day", "{}일째"},      {"zh-Hans", "Result_Money", "手头的钱"},
    {"zh-Hans", "Sakana_4", "车虾"}, {"zh-Hant", "Sakana_4", "車蝦"}, {"en", "Sakana_4", "Kuruma"},
    {"zh-Hans", "Lv_Up", "只"},      {"zh-Hant", "Lv_Up", "隻"},      {"zh-Hans", "S_S_kyukeiowari", "休息"},
    {"zh-Hans", "Neta_NG", "鱼片"},  {"en", "Neta_NG", "slices"},     {"ko-KR", "LvUp", "강화"},
    {"ko-KR", "Home_LvUp", "강화"},  {"jp", "LvUp", "強化"},
};

// Compares bytes, so it works on UTF-8 text without regard to letter case rules: "Tiger" does not
// find "tiger".
bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

TEST_F(Resources, EachTableNamesAThingOneWay) {
    for (int code = language::english; code <= language::korean; ++code) {
        const std::string_view language = language_of(code).name;
        const auto table = nlohmann::json::parse(
            engine::read_resource(fmt::format("Language_Text/localizedText_{}.json", language)).value());
        std::map<std::string, std::string> texts;
        for (const auto& item : table.at("items")) texts[item.at("key")] = item.at("value");

        for (const auto& [key, text] : texts) {
            for (const Wording& wording : wordings) {
                if (wording.language != language || !holds(text, wording.word)) continue;
                EXPECT_TRUE(!wording.only_under.empty() &&
                            std::regex_search(key, std::regex(std::string(wording.only_under))))
                    << language << " " << key << ": " << text;
            }
            if (language != "en" && language != "ko-KR") continue;
            for (const char* mark : full_width) EXPECT_FALSE(holds(text, mark)) << language << " " << key;
        }
        for (const auto& [in, key, part] : holdings) {
            if (in != language) continue;
            // Indexing the map yields an empty text for an absent key, so an absent key fails the
            // expectation just as a wrong text does.
            EXPECT_TRUE(holds(texts[std::string(key)], part)) << language << " " << key;
        }
    }
}

TEST(BalanceTables, DeriveTheirLevelsAndLetEverySushiBeEarned) {
    using testing::ElementsAre;
    EXPECT_THAT(Game_Data::Sushi_Sakana_Cnt[0], ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Game_Data::Sushi_Sakana_Cnt[30], ElementsAre(10, 12, 13, 16, 18));
    EXPECT_THAT(Game_Data::Sushi_Kirimi[0], testing::Each(0));
    EXPECT_THAT(Game_Data::Price_Neta[31], testing::Each(0));
    EXPECT_THAT(Game_Data::Sakana_Lv_Cnt[28], ElementsAre(33, 55, 165, 330));
    EXPECT_EQ(Game_Data::day(45).target, 15000);
    EXPECT_EQ(Game_Data::day(46).target, 18000);

    // Sushi 0 is put in beforehand, as the one that need not come from a fish.
    std::set<int> earned{0};
    for (const int fish : Game_Data::Sakana_List) {
        earned.insert(Game_Data::Sakana_Sushi_Get[fish].begin(), Game_Data::Sakana_Sushi_Get[fish].end());
    }
    // The set is sorted and free of duplicates, so Sushi_List must be ascending and without
    // repeats as well. The match also fails if a fish gives a sushi that the list does not hold.
    EXPECT_THAT(earned, testing::ElementsAreArray(Game_Data::Sushi_List));
}

}  // namespace
