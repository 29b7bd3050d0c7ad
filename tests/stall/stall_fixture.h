#pragma once

#include <gmock/gmock.h>

#include "engine/services/audio.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "support/records.h"
#include "support/robot/stall.h"

namespace support {

using robot::StallRobot;
using robot::StallView;

/// A business day with a chosen menu and chosen customers, and a robot to play it.
class StallTest : public testing::Test {
public:
    static constexpr int egg = 0, mackerel = 1, sardine = 2, prawn = 4, conger = 10, roe = 14;
    static constexpr int ordinary = -1;

    struct Plan {
        std::vector<int> menu;
        std::vector<int> customers{ordinary};
        std::vector<int> pieces{};  ///< 30 of each, unless given.
    };

    /// Stands at the scene's first frame.
    void enter(const Plan& day) {
        game.start(start);
        auto& state = foundation::Game_Data::state();
        state.Neta_Menyu = day.menu;
        state.Neta_Menyu_Cnt = day.pieces.empty() ? std::vector<int>(day.menu.size(), 30) : day.pieces;
        state.Mise_Kyaku_List = day.customers;
        state.Mise_Gest_Cnt =
            static_cast<int>(std::ssize(day.customers) - std::ranges::count(day.customers, ordinary));
        game.driver().load_scene("G_Sushi");
    }

    /// Stands where that many customers have ordered.
    StallView open(const Plan& day, size_t orders = 1) {
        enter(day);
        return robot.wait_until([orders](const StallView& view) { return view.orders.size() >= orders; });
    }

    void serve(const StallView::Order& order, int sushi) {
        const StallView view = robot.view();
        robot.make(view, sushi, order.wasabi);
        robot.carry_sushi(view, order.seat);
    }

    void brew() {
        game.tap("Tap_Yakan");
        game.wait(1.4);
    }

    bool says(const char* key) const { return game.shows_text(foundation::localized(key)); }
    static foundation::SaveData& record() { return TestGame::record(); }
    static int times_heard(const char* sound) {
        return static_cast<int>(std::ranges::count(engine::take_heard_sounds(), sound));
    }

    /// Twenty stamps, and every sushi of the first four depths at level 1.
    foundation::SaveData start = middling_record();
    TestGame game;
    StallRobot robot{game};
};

}  // namespace support
