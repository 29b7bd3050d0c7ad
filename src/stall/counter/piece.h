#pragma once

#include <optional>
#include <string>

#include "engine/draw/sprite.h"

namespace stall {

/// What a sushi is made of so far.
struct Piece {
    bool nigiri = false;  ///< The rice is formed.
    int neta = -1;        ///< The topping's sushi id, and the plate that it came from.
    int tap_nam = -1;
    bool wasabi = false;
    bool gunkan = false;
    bool obi = false;

    bool topped() const { return neta >= 0; }
};

/// Why a step is refused. The number is that of the caption's key, "Error_<n>".
enum class Refusal {
    no_topping = 0,
    no_band = 2,
    needs_bare_rice = 3,
    wasabi_ready = 4,
    wasabi_on = 5,
    takes_no_nori = 6,
    band_on = 7,
    tray_full = 8,
    needs_wrap = 9,
    rice_formed = 10,
    wasabi_too_late = 11,
    wrap_on = 12,
};

// Each answers with nothing when the step is allowed.
std::optional<Refusal> refuse_topping(const Piece& piece, int neta);
std::optional<Refusal> refuse_nori(const Piece& piece);

/// The name of the piece's picture.
std::string picture_of(const Piece& piece);

/// The cups of today's stall.
engine::Sprite tea_sprite();
engine::Sprite empty_cup_sprite();

}  // namespace stall
