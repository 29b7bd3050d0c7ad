#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/ui/input.h"

namespace stall {

/// Lets the player carry its object. It tells the object's other components by messages: `Message_On` at the
/// press, `Message_Drop` at the release, `Message_Up` a moment later, and `Message_Return` after gliding
/// home.
class Drag_Move : public engine::PointerTarget {
public:
    static constexpr engine::Message Message_On{"Message_On"};
    static constexpr engine::Message Message_Drop{"Message_Drop"};
    static constexpr engine::Message Message_Up{"Message_Up"};
    static constexpr engine::Message Message_Return{"Message_Return"};

    /// Home is where the object stands now.
    Drag_Move();

    /// Forbidding the drag also lets go of the object, and takes back a `Message_Up` that is still due.
    void Set_Move_Chk(bool allowed);
    void Return_Move();
    void Return_Target();
    /// At the pace of the way home. The next press or glide takes over from it.
    engine::Tween glide_to(engine::Vec2 world_point);

    /// The seat whose board would take the object here.
    std::optional<int> seat_beneath() const;
    bool over_bin() const;

    bool is_control() const override { return _move_chk; }
    void pointer_down(const engine::Pointer& pointer) override;
    void pointer_drag(const engine::Pointer& pointer) override;
    void pointer_up(const engine::Pointer& pointer) override;
    void pointer_cancel() override;

private:
    engine::Ref<engine::Collider> _collider;
    engine::Vec2 _target = object().world_position();
    engine::Vec2 _offset;
    engine::Tween _tween;  ///< A glide, or the wait for `Message_Up`.
    bool _move_chk = false;
    bool _held = false;
};

}  // namespace stall
