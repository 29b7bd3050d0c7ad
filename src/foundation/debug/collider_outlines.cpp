/*
 * Draws red outlines of colliders, so that their shapes can be seen while the game runs.
 * CreateOutlines gives a collider's object a child whose component copies the shape into a line's
 * points in every late_update. The children and the on/off switch sit in one per-run record, which
 * the static methods share.
 */
#include "foundation/debug/collider_outlines.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scene.h"

namespace foundation {
namespace {

using engine::Collider;
using engine::Vec2;

struct Outlines {
    std::vector<engine::Ref<engine::Object>> colliderRenedrerList;
    bool isEnabled = false;
};

Outlines& outlines() {
    return engine::per_run<Outlines>();
}

std::vector<Vec2> outline_of(const Collider& collider) {
    const Collider::Shape& shape = collider.shape;
    std::vector<Vec2> points = collider.corners();
    if (shape.kind == Collider::Shape::Kind::circle) {
        // The angles run from 0 to 350 degrees, which makes 36 points; the closing step below
        // leads back to the start.
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const float angle = engine::radians(static_cast<float>(degrees));
            points.push_back(shape.offset + Vec2{std::cos(angle), std::sin(angle)} * shape.radius);
        }
    }
    // An edge stays an open line, while a box's four corners become five points. front() on an
    // empty vector is undefined, hence the second test.
    if (shape.kind != Collider::Shape::Kind::edge && !points.empty()) points.push_back(points.front());
    return points;
}

}  // namespace

ColliderRenedrer::ColliderRenedrer(Collider& target)
    : _target(target), _renderer(object().add<engine::Line>()) {
    object().order = 100;
    _renderer->color = {1, 0, 0, 1};
    _renderer->width = 0.05F;
}

void ColliderRenedrer::late_update() {
    // Without a live, enabled collider the line gets no points, so nothing is drawn.
    _renderer->points = _target && _target->enabled ? outline_of(*_target) : std::vector<Vec2>();
}

void Collider2dVisualizationer::CreateOutlines() {
    int count = 0;
    for (const auto& first : engine::find_all_by_type<Collider>()) {
        engine::Object& owner = first->object();
        for (const auto& component : owner.components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (collider == nullptr) continue;
            engine::log::info("名前：" + owner.name);
            engine::Object& outline = owner.add_child("ColliderRenedrer");
            outline.add<ColliderRenedrer>(*collider);
            outlines().colliderRenedrerList.emplace_back(outline);
            ++count;
        }
    }
    engine::log::info(fmt::format("★コライダー{}", count));
    // New outlines take over the current switch, which starts as false, so they stay inactive
    // until it is set.
    set_IsEnabled(IsEnabled());
}

void Collider2dVisualizationer::DeleteOutlines() {
    // The list is emptied before the first destroy, so a second call finds nothing left to do.
    for (const auto& outline : std::exchange(outlines().colliderRenedrerList, {})) {
        if (outline) outline->destroy();
    }
}

bool Collider2dVisualizationer::IsEnabled() {
    return outlines().isEnabled;
}

void Collider2dVisualizationer::set_IsEnabled(bool enabled) {
    outlines().isEnabled = enabled;
    for (const auto& outline : outlines().colliderRenedrerList) {
        if (outline) outline->set_active(enabled);
    }
}

}  // namespace foundation
