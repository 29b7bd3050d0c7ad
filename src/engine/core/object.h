#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// A node of the scene: a place, with components that give it looks and behaviour.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    Vec2 position;  ///< In the parent's space: canvas units under a canvas, world units elsewhere.
    Vec2 scale{1, 1};
    float angle = 0;  ///< Degrees, anticlockwise.
    Vec2 size;        ///< The box around the position that images, texts and the pointer use.
    /// Higher is drawn later, and takes the pointer first. Unset, it is the parent's; ties go by the tree's
    /// order.
    std::optional<int> order;

    Object& add_child(std::string child_name, Vec2 child_position = {}, Vec2 child_size = {});
    Object* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& children() const { return _children; }
    /// A descendant by its path, such as "Massage/Text", whether shown or not.
    Ref<Object> child(std::string_view child_path) const;
    /// Keeps the local position, and becomes the last child.
    void set_parent(Object& new_parent);
    /// The names from the scene's root down, joined by "/".
    std::string path() const;

    Transform local_transform() const { return Transform::of(position, scale, angle); }
    Transform world_transform() const;
    /// In world units, also for objects on a canvas: so the two can be placed over each other.
    Vec2 world_position() const { return world_transform().origin; }
    void set_world_position(Vec2 point);

    void show() { set_active(true); }
    void hide() { set_active(false); }
    void set_active(bool on);
    bool active_self() const { return _active_self; }
    /// Shown, and so are all its ancestors.
    bool active() const { return _active; }

    /// Moves this object out of the scene, so that it survives scene loads.
    void keep();
    /// Takes effect at the end of the frame. Until then look-ups and the pointer already pass it over.
    void destroy();
    bool doomed() const { return _doomed || (_parent != nullptr && _parent->doomed()); }

    template <std::derived_from<Component> T, class... Arguments>
    T& add(Arguments&&... arguments) {
        prepare_for(typeid(T));
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// For a component with a `Wiring`: `object.add<Cat>({.counter = counter, .cat = animator})`.
    template <std::derived_from<Component> T>
    T& add(typename T::Wiring wiring) {
        return add<T, typename T::Wiring>(std::move(wiring));
    }

    /// A handle to the `T` that will be added to this object later: for components that are wired to each
    /// other.
    template <class T>
    Ref<T> reserve() {
        Ref<T> handle;
        handle._life = reserve(typeid(T));
        return handle;
    }

    /// The first component that is a `T`, or an empty handle.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !found->removed()) return found;
        }
        return {};
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// Goes to every component that declares the message. Nobody listening is no error.
    void send(Message message, const Argument& argument = {});
    /// The same for a name that comes from outside the program, as Java's callbacks do.
    void send_by_name(std::string_view message, const Argument& argument = {});

private:
    friend class Stage;
    friend class Component;

    Object(std::string object_name, Object* parent);
    void prepare_for(std::type_index type);
    Component& attach(std::unique_ptr<Component> component);
    std::shared_ptr<detail::Life> reserve(std::type_index type);
    std::unique_ptr<Object> detach();
    void refresh_active();

    Object* _parent;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::pair<std::type_index, std::shared_ptr<detail::Life>>> _reserved;
    bool _active_self = true;
    bool _active;
    bool _doomed = false;
};

}  // namespace engine
