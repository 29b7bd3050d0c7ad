#pragma once

#include <functional>

#include "support/game.h"
#include "support/robot/stall_view.h"

namespace support::robot {

/// A quick and faultless cook. It knows the recipes, sees only what `look` shows, and acts only through the
/// pointer. It takes one look for each thing that it serves.
class StallRobot {
public:
    enum class Closing { overtime_offer, result };

    explicit StallRobot(TestGame& game) : _game(&game) {}

    /// Asked whenever the counter is covered, for example by a lesson. Answers whether it did something about
    /// it.
    std::function<bool(const platform::Look&)> on_covered;

    /// Serves everybody, takes the overtime or declines it, and stops when the result can be confirmed.
    void play_until_result(bool work_overtime = false);
    /// Collects the takings and any bonus, closes any interstitial, and stops when the next scene has faded
    /// in.
    void confirm_result();
    void play_day(bool work_overtime = false) {
        play_until_result(work_overtime);
        confirm_result();
    }

    int interstitials_closed() const { return _interstitials_closed; }

    /// Serves everybody, until the overtime offer or the result waits for an answer.
    Closing serve_until_closed();
    /// Serves until the condition holds, which is asked before each move.
    void serve_until(const std::function<bool(const StallView&)>& done);
    /// Does nothing until the condition holds, and answers with what it saw then.
    StallView wait_until(const std::function<bool(const StallView&)>& done);

    // Single moves, which may as well be wrong ones.

    StallView view() const { return StallView(_game->look()); }
    /// Leaves the sushi on the cutting board. With wasabi, a portion must be ready.
    void make(const StallView& view, int sushi, bool wasabi);
    /// Drags the sushi that is on the cutting board, or a ready cup, to a seat's board.
    void carry_sushi(const StallView& view, int seat) { carry(view.cutting_board, view.boards.at(seat)); }
    void carry_tea(const StallView& view, int seat);
    void carry(engine::Vec2 from, engine::Vec2 to);

private:
    bool make_a_move(const StallView& view);
    bool follow_finger(const StallView& view);
    void keep_stocked(const StallView& view);
    bool serve_one(const StallView& view, const StallView::Order& order);
    void tap(const StallView& view, std::string_view control);
    StallView run_until(const std::function<bool(const StallView&)>& done, bool working);

    TestGame* _game;
    int _interstitials_closed = 0;
};

}  // namespace support::robot
