/*
 * Runs Box2D for objects that have a body and finds which colliders touch. Components enter the
 * lists of the run's `Physics` when they are created, and a step drops those whose reference has
 * become empty. A step then carries moved objects into the world, simulates, writes the results
 * back to the objects and last reports new contacts. The contact test does not ask the world: it
 * builds shapes afresh from the objects' transforms, so colliders without a body are found too.
 */
#include "engine/physics/physics.h"

#include <memory>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using Kind = Collider::Shape::Kind;
using Shapes = std::vector<std::unique_ptr<b2Shape>>;

constexpr float gravity = -9.81F;
constexpr float longest_step = 1.0F / 50;

b2Vec2 to_box2d(Vec2 v) {
    return {v.x, v.y};
}

b2BodyType to_box2d(Body::Kind kind) {
    return kind == Body::Kind::dynamic ? b2_dynamicBody : b2_staticBody;
}

// Adds up the angles along the chain of parents, in degrees; Box2D wants radians, so callers
// convert.
float world_angle(const Object& object) {
    return object.angle + (object.parent() != nullptr ? world_angle(*object.parent()) : 0);
}

/// The collider's shape after a transform. An edge is one shape to a segment.
Shapes shapes_of(const Collider& collider, const Transform& transform) {
    std::vector<b2Vec2> points;
    for (const Vec2 corner : collider.corners()) points.push_back(to_box2d(transform(corner)));
    Shapes shapes;
    if (collider.shape.kind == Kind::circle) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = to_box2d(transform(collider.shape.offset));
        // Box2D has no ellipse, so the length of the x axis alone scales the radius.
        circle->m_radius = collider.shape.radius * transform.x_axis.length();
        shapes.push_back(std::move(circle));
    } else if (collider.shape.kind == Kind::edge) {
        // Joins each point to the one before it: four points give three segments, and fewer than
        // two give none.
        for (size_t i = 1; i < points.size(); ++i) {
            auto edge = std::make_unique<b2EdgeShape>();
            edge->SetTwoSided(points[i - 1], points[i]);
            shapes.push_back(std::move(edge));
        }
    } else if (points.size() >= 3 &&
               std::abs(b2Cross(points[1] - points[0], points[2] - points[1])) > 1e-3F) {
        // Box2D aborts on a polygon that has been scaled to nothing.
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(points.data(), static_cast<int>(points.size()));
        shapes.push_back(std::move(polygon));
    }
    return shapes;
}

/// No point of the shape is further than this from its object, in the object's space.
float reach(const Collider::Shape& shape) {
    // Half the diagonal covers a box, the radius a circle. A box of 3 by 4 with an offset of
    // length 1 reaches 2.5 + 1 = 3.5.
    float furthest = shape.radius + shape.size.length() / 2;
    for (const Vec2 point : shape.points) furthest = std::max(furthest, point.length());
    return furthest + shape.offset.length();
}

bool overlap(const Collider& a, const Transform& place_a, const Collider& b) {
    const Transform place_b = b.object().world_transform();
    const auto zoom = [](const Transform& t) { return std::max(t.x_axis.length(), t.y_axis.length()); };
    // A cheap test first, as building shapes allocates. The larger axis scale is taken so that a
    // stretched shape is not ruled out too early.
    if (distance(place_a.origin, place_b.origin) >
        reach(a.shape) * zoom(place_a) + reach(b.shape) * zoom(place_b)) {
        return false;
    }
    // Both lists of shapes are already in world space, so Box2D must not move them again.
    b2Transform none;
    none.SetIdentity();
    for (const auto& one : shapes_of(a, place_a)) {
        for (const auto& other : shapes_of(b, place_b)) {
            if (b2TestOverlap(one.get(), 0, other.get(), 0, none, none)) return true;
        }
    }
    return false;
}

bool live(const Ref<Collider>& collider) {
    return collider && collider->enabled && collider->object().active();
}

}  // namespace

class Physics {
public:
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Body>> bodies;
    b2World world{{0, gravity}};

    void step() {
        // Lists are tidied even while time stands still; movement and contacts wait for time to
        // pass.
        std::erase_if(bodies, [](const auto& body) { return !body; });
        std::erase_if(colliders, [](const auto& collider) { return !collider; });
        if (delta_time() <= 0) return;
        if (!bodies.empty()) move_bodies();
        // A handler may create colliders, which are appended to this list. The count taken
        // beforehand leaves them for the next step, and the index and the copied reference stay
        // valid if the vector reallocates.
        for (size_t i = 0, count = colliders.size(); i < count; ++i) {
            if (colliders[i]->on_enter) report_contacts(Ref(colliders[i]));
        }
    }

private:
    void build(Body& body) {
        const Object& object = body.object();
        b2BodyDef definition;
        definition.type = to_box2d(body._kind);
        definition.position = to_box2d(body._last_position = object.world_position());
        definition.angle = radians(world_angle(object));
        definition.angularDamping = 1;
        body._body = world.CreateBody(&definition);
        // The body carries position and rotation itself, so these are taken out and the scale
        // stays in the shapes. For an object at (5, 0) scaled by 2, the corner (0.5, 0.5) becomes
        // (1, 1).
        const Transform to_body = Transform::of(body._last_position, {1, 1}, world_angle(object)).inverse() *
                                  object.world_transform();
        for (const auto& component : object.components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider == nullptr) continue;
            for (const auto& shape : shapes_of(*collider, to_body)) {
                // `CreateFixture` copies the shape, so the temporary one may go at the end of the
                // loop.
                body._body->CreateFixture(shape.get(), 1)->SetFriction(0.6F);
            }
        }
    }

    void move_bodies() {
        for (const auto& body : bodies) {
            if (!body->object().active()) continue;
            // Built at the first step in which the object is active, and again after `hidden` has
            // destroyed it, which picks up the current shapes and scale.
            if (body->_body == nullptr) build(*body);
            const Vec2 position = body->object().world_position();
            // A position other than the one last noted means that something outside the simulation
            // moved the object. The body follows but keeps its own angle.
            if (std::exchange(body->_last_position, position) != position) {
                body->_body->SetTransform(to_box2d(position), body->_body->GetAngle());
            }
        }
        // Splits a long frame evenly: 0.05 s gives ceil(2.5) = 3 steps of about 0.017 s, which
        // still add up to the whole frame.
        const float steps = std::ceil(delta_time() / longest_step);
        for (int i = 0; i < static_cast<int>(steps); ++i) world.Step(delta_time() / steps, 8, 3);
        for (const auto& body : bodies) {
            if (body->_body == nullptr || body->_kind == Body::Kind::fixed || !body->_body->IsAwake())
                continue;
            Object& object = body->object();
            object.set_world_position({body->_body->GetPosition().x, body->_body->GetPosition().y});
            // `angle` is relative to the parent, so only the difference is added. With a parent at
            // 30, an own angle of 10 and a body at 45, it grows by 5 to 15.
            object.angle += degrees(body->_body->GetAngle()) - world_angle(object);
            // Read back from the object, so that rounding on the way through its parents does not
            // pass for a move from outside.
            body->_last_position = object.world_position();
        }
    }

    static void report_contacts(const Ref<Collider>& collider) {
        const auto touching = collider->touching();
        // The new list is stored before any handler runs. A contact is thus reported once while it
        // lasts, and again if a step has seen it broken in between.
        const auto before = std::exchange(collider->_touched, touching);
        for (const auto& other : touching) {
            // An earlier handler may have switched either of them off.
            if (std::ranges::find(before, other) == before.end() && live(collider) && live(other)) {
                guarded([&] { collider->on_enter(*other); });
            }
        }
    }
};

void detail::step_physics() {
    per_run<Physics>().step();
}

void Collider::created() {
    per_run<Physics>().colliders.emplace_back(this);
}

std::vector<Vec2> Collider::corners() const {
    const Vec2 half = shape.size / 2;
    std::vector<Vec2> points = shape.points;
    // Counter-clockwise from the lower left: a size of 2 by 1 gives (-1, -0.5), (1, -0.5), (1,
    // 0.5), (-1, 0.5).
    if (shape.kind == Kind::box) points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    for (Vec2& point : points) point += shape.offset;
    return points;
}

std::vector<Ref<Collider>> Collider::touching() const {
    std::vector<Ref<Collider>> found;
    if (!enabled || !object().active()) return found;
    const Transform place = object().world_transform();
    for (const auto& other : per_run<Physics>().colliders) {
        // Colliders on the same object never count as touching each other.
        if (live(other) && &other->object() != &object() && overlap(*this, place, *other))
            found.push_back(other);
    }
    return found;
}

void Body::created() {
    per_run<Physics>().bodies.emplace_back(this);
}

void Body::hidden() {
    // Clearing the pointer is what makes the next active step build a new body.
    if (_body != nullptr) per_run<Physics>().world.DestroyBody(std::exchange(_body, nullptr));
}

void Body::set_kind(Kind kind) {
    // Kept even without a body, since `build` reads it later.
    _kind = kind;
    if (_body != nullptr) _body->SetType(to_box2d(kind));
}

}  // namespace engine
