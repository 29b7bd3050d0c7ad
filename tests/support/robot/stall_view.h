#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/driver.h"

namespace support::robot {

/// What a player makes of one look at the stall. Places are window pixels.
struct StallView {
    /// Tea, among the sushi ids of an order.
    static constexpr int tea = -1;

    struct Order {
        int seat = 0;
        std::vector<int> wanted;  ///< Shown, and neither served nor sold out.
        bool wasabi = false;
        float patience = 0;  ///< The length of what is left of the bar.
    };

    explicit StallView(platform::Look seen);

    /// Where the control is whose path ends so, if it can be reached.
    std::optional<engine::Vec2> control(std::string_view name) const;
    /// The counter takes taps: no caption, panel or lesson covers it.
    bool open() const { return control("Tap_Ohitu").has_value(); }

    platform::Look look;
    std::vector<Order> orders;           ///< The most urgent first.
    std::map<int, engine::Vec2> boards;  ///< By seat.
    std::map<int, engine::Vec2> plates;  ///< By sushi id.
    std::vector<engine::Vec2> bills;
    engine::Vec2 cutting_board;
    int cups = 0;
    int wasabi_portions = 0;
    bool brewing = false;
    bool grating = false;
    bool guided = false;  ///< The tutorial's finger is out.

private:
    void read_counter(const platform::Seen& sprite);
};

}  // namespace support::robot
