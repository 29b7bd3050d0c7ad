/*
 * Turns one platform::Look into the facts that the robot plays by. The constructor walks the
 * sprites once: those under /Order/ are gathered into one order for each seat, and the rest go to
 * read_counter. Orders with nothing left to serve are dropped and the others sorted by patience,
 * while bills come from the controls instead of the sprites.
 */
#include "support/robot/stall_view.h"

#include <algorithm>

#include "support/robot/screen.h"

namespace support::robot {
namespace {

// Relies on the sprites coming in drawing order: Item_ with Sushi/Sushi_3, Item_ without a sushi
// number, then Mark gives {3, tea} and then {3}.
void read_bubble(const platform::Seen& sprite, StallView::Order& order) {
    const std::string name = sprite.name();
    if (name.starts_with("Item_")) {
        order.wanted.push_back(number_after(sprite.content, "Sushi/Sushi_").value_or(StallView::tea));
    } else if (name == "Mark") {
        // A mark is drawn right after the item that it lies on.
        order.wanted.pop_back();
    } else if (name == "Wasabi_Wish") {
        order.wasabi = true;
    } else if (name == "Bar_Fill") {
        order.patience = sprite.size.y;
    }
}

}  // namespace

// The loops must read the member look, since seen has been moved from.
StallView::StallView(platform::Look seen) : look(std::move(seen)) {
    std::map<int, Order> by_seat;
    for (const platform::Seen& sprite : look.sprites) {
        if (sprite.path.find("/Order/") == std::string::npos) {
            read_counter(sprite);
        } else if (const auto seat = number_after(sprite.path, "/Tyumon_")) {
            by_seat[*seat].seat = *seat;
            read_bubble(sprite, by_seat[*seat]);
        }
    }
    for (auto& [seat, order] : by_seat) {
        if (!order.wanted.empty()) orders.push_back(std::move(order));
    }
    // Orders arrive by rising seat, and the stable sort keeps that order among equal patience.
    std::ranges::stable_sort(orders, {}, &Order::patience);
    for (const platform::Seen& button : look.controls) {
        if (button.name().starts_with("Tap_Money_")) bills.push_back(button.centre);
    }
}

void StallView::read_counter(const platform::Seen& sprite) {
    const std::string name = sprite.name();
    if (const auto sushi = number_after(sprite.content, "Sprite/Kirimi/")) plates[*sushi] = sprite.centre;
    if (const auto seat = number_after(name, "Geta_")) boards[*seat] = sprite.centre;
    if (name.starts_with("Manaita_")) cutting_board = sprite.centre;
    if (name == "Ready_Cup") ++cups;
    if (name == "Wasabi") ++wasabi_portions;
    if (name == "Brewing") brewing = true;
    if (name == "Grating") grating = true;
    if (name == "Finger") guided = true;
}

std::optional<engine::Vec2> StallView::control(std::string_view name) const {
    const platform::Seen* button = find(look.controls, name);
    return button != nullptr ? std::optional(button->centre) : std::nullopt;
}

}  // namespace support::robot
