/*
 * Answers short calls about the scene by passing them to the run's one Stage, whose search covers
 * the kept objects before those of the scene.
 */
#include "engine/core/scene.h"

namespace engine {

Object& scene() {
    return stage().scene_root();
}

const std::string& scene_name() {
    return stage().scene_name();
}

void load_scene(std::string name) {
    stage().load_later(std::move(name));
}

Object& add_kept_object(std::string name) {
    return stage().kept_root().add_child(std::move(name));
}

Ref<Object> find_by_tag(std::string_view tag) {
    return stage().search([&](Object& object) { return object.tag == tag; });
}

Ref<Object> find_by_name(std::string_view name) {
    return stage().search([&](Object& object) { return object.name == name; });
}

std::vector<Ref<Object>> find_all_by_tag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    stage().search([&](Object& object) {
        // Answering false keeps the search going through the active objects. The stage checks for
        // doomed ones only after a match, which never happens here, so this test must ask doomed()
        // itself.
        if (object.tag == tag && !object.doomed()) found.emplace_back(object);
        return false;
    });
    return found;
}

void send_to_tag(std::string_view tag, Message message, const Argument& argument) {
    if (const auto object = find_by_tag(tag)) object->send(message, argument);
}

}  // namespace engine
