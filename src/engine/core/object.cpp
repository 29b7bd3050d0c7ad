/*
 * Keeps the tree of objects and passes messages to their components. A parent owns its children
 * and components through unique_ptr, while a Ref merely observes them. A change of visibility
 * updates the flags here and then calls Stage::settle, which gives the notices; destroy and remove
 * mark at once and leave the erasing to the stage. Adding a component has a fixed order:
 * prepare_for fills `birth`, the Component constructor takes it, and attach stores the result.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/stage.h"

namespace engine {
namespace {

/// Handed from `Object::add` to the constructor of the component that it is making.
struct Birth {
    Object* object = nullptr;
    std::shared_ptr<detail::Life> life;
} birth;

}  // namespace

// Both fields of `birth` are used up here, before the members of the derived component are built,
// so a component's constructor may itself add components without mixing up the two.
Component::Component() : Tracked(std::move(birth.life)), _object(std::exchange(birth.object, nullptr)) {
    if (_object == nullptr) throw std::logic_error("components are made by Object::add");
}

void Component::remove() {
    if (!std::exchange(_removed, true)) stage().remove_later(*this);
}

RoutineHandle Component::start_routine(Routine routine) {
    return routines().start(*this, std::move(routine));
}

Tween Component::after(float seconds, std::function<void()> call) {
    return tween::pause(*this, seconds).on_complete(std::move(call));
}

Tween Component::after_real(float seconds, std::function<void()> call) {
    return after(seconds, std::move(call)).real_time();
}

Tween Component::invoke(Message message, float seconds) {
    return after(seconds, [this, message] { receive(message.name(), {}); });
}

void Component::receive(std::string_view message, const Argument& argument) {
    const auto found =
        std::ranges::find_if(_handlers, [&](const auto& entry) { return entry.first == message; });
    if (found == _handlers.end()) return;
    const auto handler = found->second;  // A handler may declare further messages.
    handler(argument);
}

Object::Object(std::string object_name, Object* parent)
    : name(std::move(object_name)), _parent(parent), _active(parent == nullptr || parent->_active) {}

Object& Object::add_child(std::string child_name, Vec2 child_position, Vec2 child_size) {
    Object& added = *_children.emplace_back(new Object(std::move(child_name), this));
    added.position = child_position;
    added.size = child_size;
    return added;
}

// Follows the first live child with the leading name and does not come back to try a namesake:
// with two children called A, "A/B" looks for B under the first alone.
Ref<Object> Object::child(std::string_view child_path) const {
    const size_t slash = child_path.find('/');
    for (const auto& candidate : _children) {
        if (candidate->name != child_path.substr(0, slash) || candidate->_doomed) continue;
        if (slash == std::string_view::npos) return *candidate;
        return candidate->child(child_path.substr(slash + 1));
    }
    return {};
}

// Needs a parent. _parent stays set, so during the last notices in Stage::dispose the object can
// still work out its path and world position.
std::unique_ptr<Object> Object::detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::set_parent(Object& new_parent) {
    // Checked before detaching, so that a refused move leaves the tree as it was.
    for (const Object* above = &new_parent; above != nullptr; above = above->_parent) {
        if (above == this) throw std::logic_error(path() + " cannot be put inside itself");
    }
    new_parent._children.push_back(detach());
    _parent = &new_parent;
    set_active(_active_self);
}

std::string Object::path() const {
    return _parent == nullptr || _parent->_parent == nullptr ? name : _parent->path() + "/" + name;
}

Transform Object::world_transform() const {
    return _parent != nullptr ? _parent->world_transform() * local_transform() : local_transform();
}

void Object::set_world_position(Vec2 point) {
    position = _parent != nullptr ? _parent->world_transform().inverse()(point) : point;
}

void Object::set_active(bool on) {
    _active_self = on;
    const bool was_active = _active;
    refresh_active();
    // Comes after the whole subtree has its new flags, so that handlers see a consistent state.
    if (_active != was_active) stage().settle(*this);
}

void Object::refresh_active() {
    const bool now_active = _active_self && (_parent == nullptr || _parent->_active);
    // A child's _active depends on its own setting and its parent's _active, so where this one is
    // unchanged nothing below can change.
    if (std::exchange(_active, now_active) == now_active) return;
    if (!now_active) {
        for (const auto& component : _components) component->stop_routines();
    }
    for (const auto& below : _children) below->refresh_active();
}

void Object::keep() {
    if (_parent != &stage().kept_root()) set_parent(stage().kept_root());
}

void Object::destroy() {
    if (!std::exchange(_doomed, true)) stage().destroy_later(*this);
}

std::shared_ptr<detail::Life> Object::reserve(std::type_index type) {
    for (const auto& [reserved_type, life] : _reserved) {
        if (reserved_type == type) return life;
    }
    // The life has no target until the component's constructor fills it in, so its handles read as
    // empty until then.
    return _reserved.emplace_back(type, std::make_shared<detail::Life>()).second;
}

void Object::prepare_for(std::type_index type) {
    birth = {this, nullptr};
    const auto reserved =
        std::ranges::find_if(_reserved, [&](const auto& entry) { return entry.first == type; });
    if (reserved == _reserved.end()) return;
    birth.life = reserved->second;
    // Used up by one component: a second of the same type needs a life of its own, or it would
    // take over the first one's handles.
    _reserved.erase(reserved);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // On an active object outside a build, created() and shown() run here, before add returns.
    stage().settle(*this);
    return added;
}

void Object::send(Message message, const Argument& argument) {
    send_by_name(message.name(), argument);
}

void Object::send_by_name(std::string_view message, const Argument& argument) {
    const std::string kept_name(
        message);  // The caller's text may belong to something that a handler changes.
    // By index and up to the old count, because a handler may attach components: the vector can
    // move, and newcomers do not get this message.
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        if (!_components[i]->_removed) guarded([&] { _components[i]->receive(kept_name, argument); });
    }
}

}  // namespace engine
