#pragma once

#include "engine/draw/animator.h"

namespace fishing {

/// The states of the angler's animator.
enum class Angler { casting, waiting, reeling, happy, dejected, talking };

inline void pose(engine::Animator& angler, Angler state) {
    angler.set_integer("Ugoki", static_cast<int>(state));
}

}  // namespace fishing
