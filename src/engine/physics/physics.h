#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

class b2Body;

namespace engine {

/// A shape in the object's own space, in world units. Alone it is a trigger, which only tells what touches
/// it; with a `Body` on its object it is solid.
class Collider : public Component {
public:
    struct Shape {
        enum class Kind { box, circle, edge, polygon };
        Kind kind = Kind::box;
        Vec2 offset{};
        Vec2 size{};
        float radius = 0;
        std::vector<Vec2> points{};  ///< An open line, or a convex polygon of at most eight corners.
    };
    static Shape box(Vec2 size, Vec2 offset = {}) { return {Shape::Kind::box, offset, size}; }
    static Shape circle(float radius, Vec2 offset = {}) { return {Shape::Kind::circle, offset, {}, radius}; }
    static Shape edge(std::vector<Vec2> points) { return {Shape::Kind::edge, {}, {}, 0, std::move(points)}; }
    static Shape polygon(std::vector<Vec2> points) {
        return {Shape::Kind::polygon, {}, {}, 0, std::move(points)};
    }

    explicit Collider(Shape initial) : shape(std::move(initial)) {}

    Shape shape;
    bool enabled = true;
    /// Called, before the frame's updates, for each collider that has begun to touch this one.
    std::function<void(Collider& other)> on_enter;

    /// The enabled colliders of active objects that touch this one at this moment.
    std::vector<Ref<Collider>> touching() const;

    /// The shape's corners in the object's space; none for a circle.
    std::vector<Vec2> corners() const;

private:
    friend class Physics;
    void created() override;

    std::vector<Ref<Collider>> _touched;
};

/// Makes its object's colliders solid, as they are shaped and scaled when the object is shown. A dynamic body
/// falls and tumbles on game time; any body goes along when its object or a parent is moved.
class Body : public Component {
public:
    enum class Kind { dynamic, fixed };

    explicit Body(Kind kind) : _kind(kind) {}

    Kind kind() const { return _kind; }
    void set_kind(Kind kind);

private:
    friend class Physics;
    void created() override;
    void hidden() override;

    Kind _kind;
    b2Body* _body = nullptr;
    Vec2 _last_position;
};

namespace detail {
void step_physics();
}

}  // namespace engine
