/*
 * Holds the rules for adding toppings and nori, and picks the pictures that match a piece and
 * today's cups.
 */
#include "stall/counter/piece.h"

#include <fmt/format.h>

#include "foundation/data/game_data.h"
#include "stall/day/today.h"

namespace stall {

using namespace foundation;

std::optional<Refusal> refuse_topping(const Piece& piece, int neta) {
    if (!piece.nigiri || piece.topped()) return Refusal::needs_bare_rice;
    // Allowed when both sides agree: a gunkan topping on wrapped rice, or another topping on
    // unwrapped rice. Otherwise the wrap itself tells which refusal fits.
    if (contains(Game_Data::Sushi_Gunkan, neta) == piece.gunkan) return std::nullopt;
    return piece.gunkan ? Refusal::takes_no_nori : Refusal::needs_wrap;
}

std::optional<Refusal> refuse_nori(const Piece& piece) {
    if (!piece.nigiri) return Refusal::needs_bare_rice;
    // Before the topping, nori means the wrap, and after it the band.
    if (!piece.topped()) return piece.gunkan ? std::optional(Refusal::wrap_on) : std::nullopt;
    if (piece.obi) return Refusal::band_on;
    if (!contains(Game_Data::Sushi_Obi, piece.neta)) return Refusal::takes_no_nori;
    return std::nullopt;
}

std::string picture_of(const Piece& piece) {
    if (!piece.topped())
        return fmt::format("Sushi_{}{}", piece.gunkan ? "gunkan_" : "",
                           piece.wasabi ? "sabiari" : "sabinashi");
    // A topping with id 5 that still waits for its band gives "Sushi_5_nashi". Wasabi no longer
    // affects the name once the piece is topped.
    const bool lacks_band = !piece.obi && contains(Game_Data::Sushi_Obi, piece.neta);
    return fmt::format("Sushi_{}{}", piece.neta, lacks_band ? "_nashi" : "");
}

engine::Sprite tea_sprite() {
    return engine::sprite(in_todays_look("Sprite/Sushi/Otya_"));
}

engine::Sprite empty_cup_sprite() {
    return engine::sprite(in_todays_look("Sprite/Sushi/Otya_Empty_"));
}

}  // namespace stall
