#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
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

/// What an object will draw, made ready before it is first drawn: the pixels of its pictures on the worker
/// thread, and the glyphs of its texts a few in each frame meanwhile, as the fonts are the main thread's.
class DrawingAhead {
public:
    virtual ~DrawingAhead() = default;
    bool ready() const { return _ready; }

protected:
    bool _ready = false;
};

/// For the object and all that is shown below it, as they stand now and will be drawn once it is shown and
/// opaque, so that its first frame copies what it draws. Nothing more is made once the object is gone.
std::shared_ptr<const DrawingAhead> draw_ahead(Object& root);

namespace detail {
void deliver_pictures();
/// Whether a picture waits for its turn on the worker thread, or is being decoded or made there.
bool pictures_in_flight();
}  // namespace detail

}  // namespace engine
