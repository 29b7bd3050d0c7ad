#pragma once

#include "engine/draw/graphic.h"
#include "engine/physics/physics.h"

namespace foundation {

/// Draws one collider's outline while that collider is enabled. It sits on a child of the collider's object.
class ColliderRenedrer : public engine::Component {
public:
    explicit ColliderRenedrer(engine::Collider& target);

private:
    void late_update() override;

    engine::Ref<engine::Collider> _target;
    engine::Ref<engine::Line> _renderer;
};

/// Makes the colliders of a scene visible.
class Collider2dVisualizationer {
public:
    static void CreateOutlines();
    static void DeleteOutlines();
    static bool IsEnabled();
    static void set_IsEnabled(bool enabled);
};

/// The buttons of the collider viewer's test screen.
struct Collider2dVisualizationTest {
    static void On() { Collider2dVisualizationer::set_IsEnabled(true); }
    static void Off() { Collider2dVisualizationer::set_IsEnabled(false); }
    static void Create() { Collider2dVisualizationer::CreateOutlines(); }
    static void Delete() { Collider2dVisualizationer::DeleteOutlines(); }
};

}  // namespace foundation
