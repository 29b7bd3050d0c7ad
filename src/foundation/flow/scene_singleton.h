#pragma once

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scene.h"

namespace foundation {

/// Gives a component an `Instance` that finds the one in the scene, and never makes one.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        auto& instance = engine::per_run<engine::Ref<T>>();
        if (!instance) instance = engine::find_by_type<T>();
        if (!instance) engine::log::error(engine::type_name(typeid(T)) + "is nothing");
        return instance;
    }
};

/// A component with set-up that runs once, when it is first needed.
class ComponentWithInit : public engine::Component {
public:
    void InitIfNeeded() {
        if (!std::exchange(_isInitialized, true)) Init();
    }

protected:
    virtual void Init() {}

private:
    bool _isInitialized = false;
};

/// A scene singleton that is initialised when found, and that reports a second copy.
template <class T>
class SceneSingleton_Review : public ComponentWithInit {
public:
    static engine::Ref<T> Instance() {
        auto& instance = engine::per_run<engine::Ref<T>>();
        if (instance) return instance;
        instance = engine::find_by_type<T>();
        if (instance) {
            instance->InitIfNeeded();
        } else {
            engine::log::error(engine::type_name(typeid(T)) + " is nothing");
        }
        return instance;
    }

protected:
    void created() override {
        if (Instance().get() != this) engine::log::error(engine::type_name(typeid(T)) + " is duplicated");
    }
};

/// Keeps its object across scene loads.
class DontDestroy_Object : public engine::Component {
    void start() override { object().keep(); }
};

}  // namespace foundation
