/*
 * Owns two object trees, the current scene and the kept objects that outlive it, and takes
 * components through created, shown, started, updated, hidden and destroyed. settle compares a
 * component with its object's activity, gives the notices that are due and enters it in the lists
 * for starting and updating. Those lists hold Refs, so a destroyed component reads as empty until
 * it is dropped. Removals and scene changes asked for during a frame wait for end_frame. Handlers
 * may change the stage while it works, which is why flags are set before a handler is called.
 */
#include "engine/core/stage.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

/// A list rather than a walk, because handlers add and move objects.
void collect(const Object& object, std::vector<Ref<Component>>& components) {
    for (const auto& component : object.components()) components.emplace_back(*component);
    for (const auto& child : object.children()) collect(*child, components);
}

std::vector<Ref<Component>> components_under(const Object& root) {
    std::vector<Ref<Component>> components;
    collect(root, components);
    return components;
}

Object* search_under(const Object& parent, const std::function<bool(Object&)>& test) {
    for (const auto& child : parent.children()) {
        if (!child->active()) continue;
        if (test(*child) && !child->doomed()) return child.get();
        if (Object* found = search_under(*child, test)) return found;
    }
    return nullptr;
}

}  // namespace

Stage& stage() {
    return per_run<Stage>();
}

Stage::Stage() : _kept(new Object("", nullptr)), _scene(new Object("", nullptr)) {}

Stage::Building::Building(Object& root) : _root(&root) {
    ++stage()._building;
}

Stage::Building::~Building() {
    // Reached without finish() when the recipe threw: the count must still fall, or settle would
    // go on holding objects back.
    if (_root != nullptr) --stage()._building;
}

void Stage::Building::finish() {
    Stage& owner = stage();
    --owner._building;
    // The count is lowered first, so the outermost build settles at once; inside another build,
    // settle puts the root on the held-back list. The null root tells the destructor that nothing
    // is left to do.
    owner.settle(*std::exchange(_root, nullptr));
    if (owner._building > 0) return;
    // A builder may also have added to objects outside its own tree.
    for (const auto& object : std::exchange(owner._held_back, {})) {
        if (object) owner.settle(*object);
    }
}

void Stage::add_scene(std::string name, SceneBuilder builder) {
    _scenes[std::move(name)] = std::move(builder);
}

std::vector<std::string> Stage::scene_names() const {
    std::vector<std::string> names;
    for (const auto& entry : _scenes) names.push_back(entry.first);
    return names;
}

void Stage::load_later(std::string name) {
    if (!has_scene(name)) throw std::invalid_argument("there is no scene named \"" + name + "\"");
    // A later request in the same frame replaces an earlier one.
    _next_scene = std::move(name);
}

void Stage::settle(Object& root) {
    if (_building > 0) {
        _held_back.emplace_back(root);
        return;
    }
    for (const auto& component : components_under(root)) {
        if (component) settle(*component);
    }
}

void Stage::settle(Component& component) {
    if (component._removed) return;
    const Object& object = component.object();
    if (object.active() && !component._created && !object.doomed()) {
        // Set before created() runs, because that handler may add or show something and so settle
        // this component again.
        component._created = true;
        _living.emplace_back(component);
        _updating.all.emplace_back(component);
        _late_updating.all.emplace_back(component);
        _unstarted.emplace_back(component);
        _start_due = true;
        guarded([&] { component.created(); });
    }
    // The activity is read afresh, since created() may have changed it.
    if (!component._created || component._shown == object.active()) return;
    component._shown = object.active();
    ++_shown_changes;
    _start_due = _start_due || component._shown;
    guarded([&] { component._shown ? component.shown() : component.hidden(); });
}

void Stage::start_pending() {
    // A start may show an object whose components were passed over a moment before, which settles them.
    while (std::exchange(_start_due, false)) {
        for (size_t i = 0; i < _unstarted.size(); ++i) {  // The list grows meanwhile.
            Component* component = _unstarted[i].get();
            // A hidden component keeps its entry, so that it can start once it is shown.
            if (component == nullptr || !component->_shown || component->_removed) continue;
            _unstarted[i] = nullptr;
            if (component->object().doomed()) continue;
            component->_started = true;
            guarded([&] { component->start(); });
        }
        std::erase_if(_unstarted, [](const auto& component) { return !component; });
    }
}

template <class Notice>
void Stage::each_active(const std::vector<Ref<Component>>& among, Notice notice) {
    // What is created meanwhile waits for the next frame, and may grow the list.
    for (size_t i = 0, count = among.size(); i < count; ++i) {
        Component* component = among[i].get();
        if (component != nullptr && component->_shown && !component->_removed) {
            guarded([&] { notice(*component); });
        }
    }
}

template <class Call>
void Stage::each_updating(Updating& updating, Call call) {
    // `shown` caches the positions in `all` of the shown components, and is rebuilt when the count
    // of changes has moved. `may` points to a flag in the component that is read after each call:
    // once it is false, the component is taken off this list and not called again.
    auto& [may, all, shown, shown_as_of] = updating;
    if (shown_as_of != _shown_changes) {
        shown.clear();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i] && all[i]->_shown) shown.push_back(i);
        }
        shown_as_of = _shown_changes;
    }
    bool declined = false;
    const auto visit = [&](size_t i) {
        Component* component = all[i].get();
        if (component == nullptr || !component->_shown || component->_removed) return;
        guarded([&] { call(*component); });
        declined = declined || !(component->*may);
    };
    // Going by those that were shown, as long as no other is: then by all that follow, as they stand.
    const size_t count = all.size();
    for (size_t at = 0; at < shown.size(); ++at) {
        visit(shown[at]);
        if (shown_as_of == _shown_changes) continue;
        // Say positions 1 and 4 were shown and the call on 1 shows 2. The cache is stale, so 2, 3
        // and 4 are tried in turn, and visit skips what is hidden. The order is kept and no
        // position is visited twice.
        for (size_t next = shown[at] + 1; next < count; ++next) visit(next);
        break;
    }
    if (!declined) return;
    std::erase_if(all, [&](const auto& component) { return component && !(*component.*may); });
    // Erasing shifted the positions, so a value far beyond the counter forces a rebuild.
    shown_as_of = ~uint64_t{0};
}

void Stage::update() {
    each_updating(_updating, [](Component& component) {
        if (component._started) component.update();
    });
}

void Stage::late_update() {
    each_updating(_late_updating, [](Component& component) {
        if (component._started) component.late_update();
    });
}

void Stage::notify_pause(bool paused) {
    each_active(_living, [=](Component& component) { component.on_pause(paused); });
}

void Stage::notify_focus(bool focused) {
    each_active(_living, [=](Component& component) { component.on_focus(focused); });
}

void Stage::notify_quit() {
    each_active(_living, [](Component& component) { component.on_quit(); });
}

void Stage::retire(Component& component) {
    // The notices come once, and not at all to a component that was never created.
    if (!std::exchange(component._created, false)) return;
    component._removed = true;
    ++_shown_changes;
    if (std::exchange(component._shown, false)) guarded([&] { component.hidden(); });
    guarded([&] { component.destroyed(); });
}

void Stage::dispose(std::unique_ptr<Object> object) {
    object->_doomed = true;
    const auto components = components_under(*object);
    for (const auto& component : components) retire(*component);
    // A second pass, so that components can still reach each other during the notices, while their
    // destructors find all of these handles empty.
    for (const auto& component : components) component->empty_handles();
}

void Stage::sweep() {
    if (_doomed.empty() && _removed.empty()) return;
    // The notices may destroy or remove more, so this goes on until both lists stay empty.
    while (!_doomed.empty() || !_removed.empty()) {
        for (const auto& component : std::exchange(_removed, {})) {
            if (!component) continue;
            retire(*component);
            std::erase_if(component->object()._components,
                          [gone = component.get()](const auto& held) { return held.get() == gone; });
        }
        for (const auto& object : std::exchange(_doomed, {})) {
            // The handle is empty when an ancestor earlier in the list took the object with it.
            if (object) dispose(object->detach());
        }
    }
    forget_the_gone();
}

void Stage::forget_the_gone() {
    const auto gone = [](const auto& component) { return !component; };
    std::erase_if(_living, gone);
    for (Updating* updating : {&_updating, &_late_updating}) {
        if (std::erase_if(updating->all, gone) > 0) updating->shown_as_of = ~uint64_t{0};
    }
}

void Stage::load(const std::string& name) {
    const bool first = _scene->name.empty();
    // The new root is in place before the old tree gets its last notices, so scene() already
    // answers with the new one in those handlers.
    dispose(std::exchange(_scene, std::unique_ptr<Object>(new Object(name, nullptr))));
    forget_the_gone();
    if (!first) each_active(_living, [](Component& component) { component.on_scene_unloaded(); });

    Building building(*_scene);
    // An ordinary exception from the builder ends here, and what it had built by then is still
    // settled.
    guarded([&] { _scenes.at(name)(*_scene); });
    building.finish();
    each_active(_living, [](Component& component) { component.on_scene_loaded(); });
}

bool Stage::end_frame() {
    sweep();
    // Taken before loading, so that a handler that runs meanwhile can already ask for another
    // scene, which then waits for the next call.
    const auto next = std::exchange(_next_scene, std::nullopt);
    if (next) load(*next);
    // Nothing is ever drawn before its start has run.
    start_pending();
    // Clears away what was destroyed during the load or by a start, within the same frame.
    sweep();
    return next.has_value();
}

void Stage::clear() {
    // The scene goes first, so its last notices can still reach the kept objects.
    dispose(std::exchange(_scene, std::unique_ptr<Object>(new Object("", nullptr))));
    dispose(std::exchange(_kept, std::unique_ptr<Object>(new Object("", nullptr))));
}

Object* Stage::search(const std::function<bool(Object&)>& test) {
    Object* kept = search_under(*_kept, test);
    return kept != nullptr ? kept : search_under(*_scene, test);
}

}  // namespace engine
