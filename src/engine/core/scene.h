#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/stage.h"

namespace engine {

/// The root of the current scene, and its name.
Object& scene();
const std::string& scene_name();

/// Replaces the scene at the end of the frame. Throws for a name that is no scene's.
void load_scene(std::string name);

/// A new object that survives scene loads.
Object& add_kept_object(std::string name);

/// A recipe that fills a fresh object and answers with its main component.
template <class T>
using Template = std::function<T&(Object&)>;

/// Makes a child of `parent` from a template. As in a scene, nothing in it is created until all of it is
/// built.
template <class Recipe>
auto& instantiate(const Recipe& recipe, Object& parent, std::string name, Vec2 position = {}) {
    Object& root = parent.add_child(std::move(name), position);
    Stage::Building building(root);
    auto& made = recipe(root);
    building.finish();
    return made;
}

// Look-ups find active objects only, and answer with an empty handle otherwise.

Ref<Object> find_by_tag(std::string_view tag);
Ref<Object> find_by_name(std::string_view name);
std::vector<Ref<Object>> find_all_by_tag(std::string_view tag);

/// The `T` on the object with the tag.
template <class T>
Ref<T> find_by_tag(std::string_view tag) {
    const auto object = find_by_tag(tag);
    return object ? object->get<T>() : Ref<T>();
}

template <class T>
Ref<T> find_by_type() {
    const Object* object =
        stage().search([](Object& candidate) { return static_cast<bool>(candidate.get<T>()); });
    return object != nullptr ? object->get<T>() : Ref<T>();
}

template <class T>
std::vector<Ref<T>> find_all_by_type() {
    std::vector<Ref<T>> found;
    stage().search([&](Object& candidate) {
        if (auto component = candidate.get<T>(); component && !candidate.doomed()) found.push_back(component);
        return false;
    });
    return found;
}

/// A message to the object with the tag, if there is one: the way to call against the direction of the
/// includes.
void send_to_tag(std::string_view tag, Message message, const Argument& argument = {});

}  // namespace engine
