#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/draw/sprite.h"

namespace engine {

/// Decodes as `decode_sprite` does, but on the run's worker thread, one picture after another, so that no
/// frame waits for a large picture. `done` runs on a later frame with the picture, empty when it does not
/// decode, unless the owner is gone by then; a picture whose owner is gone before its turn is not decoded at
/// all. When `drawn_width` is positive, the picture is to stand that many screen pixels wide, upright and
/// in proportion: it is also resampled to that size on the thread, so that its first drawing need not.
void decode_sprite_later(Ref<Tracked> owner, std::string bytes, const PictureLimits& limits,
                         std::function<void(const Sprite&)> done, float drawn_width = 0);

namespace detail {
void deliver_pictures();
/// Whether a picture waits for its turn or is being decoded.
bool pictures_in_flight();
}  // namespace detail

}  // namespace engine
