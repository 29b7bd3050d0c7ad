#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Fills a new scene's root with objects.
using SceneBuilder = std::function<void(Object& root)>;

/// Owns every object and takes the components through their lives. Game code uses `scene.h` instead.
class Stage {
public:
    Stage();

    Object& scene_root() { return *_scene; }
    Object& kept_root() { return *_kept; }
    const std::string& scene_name() const { return _scene->name; }

    void add_scene(std::string name, SceneBuilder builder);
    bool has_scene(const std::string& name) const { return _scenes.contains(name); }
    /// In the order of their names.
    std::vector<std::string> scene_names() const;
    void load_later(std::string name);

    /// Holds back `created` while it lives, so that a tree is wired before any of it runs.
    class Building {
    public:
        explicit Building(Object& root);
        ~Building();
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
        void finish();

    private:
        Object* _root;
    };

    /// Brings the components under `root` in line with whether their objects are active.
    void settle(Object& root);
    void destroy_later(Object& object) { _doomed.emplace_back(object); }
    void remove_later(Component& component) { _removed.emplace_back(component); }

    void start_pending();
    void update();
    void late_update();
    /// Carries out the frame's destructions and its scene load. Answers whether a scene was loaded.
    bool end_frame();
    void clear();

    void notify_pause(bool paused);
    void notify_focus(bool focused);
    void notify_quit();

    /// The first active object that passes the test: the kept ones first, then the scene in its order.
    Object* search(const std::function<bool(Object&)>& test);

private:
    /// Components that may have something to do in each frame, in the order of their `created`, and which
    /// of them were shown when that was last looked at.
    struct Updating {
        bool Component::*may;  ///< Whether one still may.
        std::vector<Ref<Component>> all;
        std::vector<size_t> shown;
        uint64_t shown_as_of = ~uint64_t{0};
    };

    template <class Notice>
    void each_active(const std::vector<Ref<Component>>& among, Notice notice);
    template <class Call>
    void each_updating(Updating& updating, Call call);
    void settle(Component& component);
    void retire(Component& component);
    void dispose(std::unique_ptr<Object> object);
    void sweep();
    void forget_the_gone();
    void load(const std::string& name);

    std::unique_ptr<Object> _kept;
    std::unique_ptr<Object> _scene;
    std::map<std::string, SceneBuilder> _scenes;
    std::optional<std::string> _next_scene;
    std::vector<Ref<Component>> _living;  ///< In the order of their `created`.
    Updating _updating{&Component::_updates};
    Updating _late_updating{&Component::_late_updates};
    /// Counts each time that a component is shown or hidden.
    uint64_t _shown_changes = 0;
    std::vector<Ref<Component>> _unstarted;
    bool _start_due = false;  ///< Something may have been added to `_unstarted`, or shown.
    std::vector<Ref<Object>> _doomed;
    std::vector<Ref<Component>> _removed;
    std::vector<Ref<Object>> _held_back;
    int _building = 0;
};

Stage& stage();

}  // namespace engine
