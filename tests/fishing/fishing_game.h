#pragma once

#include <numeric>

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "fishing/trip/turi_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "support/ads.h"
#include "support/records.h"
#include "support/robot/fishing.h"

namespace fishing {

using foundation::Game_Data;
using foundation::SaveData;
namespace robot = support::robot;

/// A game that begins from `saved`, which a test may change first: the smallest boat, and no vendor yet.
class FishingGame : public testing::Test {
protected:
    FishingGame() {
        saved.My_Stamp = 5;
        saved.My_Money = 10'000;
    }

    void start_at_home() {
        game.start(saved, "S_Serect");
        game.wait(0.5);
    }
    void start_at_sea() {
        game.start(saved, "G_Turi");
        game.wait(0.1);
    }

    static Turi_Manager& manager() { return *engine::find_by_tag<Turi_Manager>(Turi_Manager::tag); }
    static const Trip& trip() { return manager().trip(); }
    bool says(std::string_view key) const { return game.shows_text(foundation::localized(key)); }
    bool at_result() const { return game.has_control("Result/Btn_Exit"); }

    /// The result runs its course, up to the interstitial that holds the game still.
    void leave_result_alone() {
        support::close_ad(game);
        game.wait_for_scene("S_Serect", 1);
    }

    /// The pictures on the objects whose path ends so.
    std::vector<platform::Seen> sprites_at(std::string_view ending) const {
        auto sprites = game.look().sprites;
        std::erase_if(sprites, [&](const auto& seen) { return !support::path_ends_with(seen.path, ending); });
        return sprites;
    }

    /// The target-fish card says that its rest is over, and at the size of its other line.
    void expect_rested() {
        const std::string ready = foundation::localized("S_S_Ready");
        EXPECT_EQ(game.text_of("Text_Time"), ready);
        const auto texts = game.look().texts;
        const auto line = std::ranges::find_if(texts, [](const platform::Seen& seen) {
            return support::path_ends_with(seen.path, "Text_Time");
        });
        ASSERT_NE(line, texts.end());
        const float pixels_per_unit = game.platform().screen_size().x / engine::canvas_size.x;
        EXPECT_GE(line->size.y, engine::Text::measure(ready, 9).y * pixels_per_unit - 0.5F) << "pixels high";
        for (const engine::Layer& layer : engine::layers()) {
            if (!support::path_ends_with(layer.object->path(), "Text_Time")) continue;
            EXPECT_EQ(layer.object->get<engine::Text>()->color.a * layer.view.tint.a, 1) << "unfaded";
        }
    }

    /// Until a fish has reached its next level, its count is the number caught.
    static int fish_counted(const SaveData& record) {
        return std::accumulate(record.Sakana_Cnt.begin(), record.Sakana_Cnt.end(), 0);
    }

    support::TestGame game;
    SaveData saved = support::beginner_record();
};

}  // namespace fishing
