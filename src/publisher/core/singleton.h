#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/scene.h"

namespace publisher {

/// Something that the framework makes once, on first use.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    /// Runs once on a freshly made instance.
    virtual void OnSingletonInit() {}
};

/// Makes the instances of both kinds of singleton.
class SingletonCreator {
public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        static_assert(!std::is_default_constructible_v<T>,
                      "Non-public ctor() not found! Make it private, and befriend SingletonCreator.");
        std::unique_ptr<T> made(new T());
        made->OnSingletonInit();
        return made;
    }

    /// One that a scene holds already is taken as it is: neither kept nor initialised.
    template <class T>
    static T& CreateSingletonComponent() {
        if (const auto placed = engine::find_by_type<T>()) return *placed;
        const std::string type = engine::type_name(typeid(T));
        T& made = engine::add_kept_object("[Singleton]" + type.substr(type.rfind(':') + 1)).add<T>();
        made.OnSingletonInit();
        return made;
    }
};

/// The base of a plain object of which a run has one. Any thread may ask for it.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        const std::scoped_lock lock(mLock);
        auto& instance = engine::per_run<Slot>().mInstance;
        if (!instance) instance = SingletonCreator::CreateSingleton<T>();
        return *instance;
    }

    /// The next `Instance` is a new one.
    static void Dispose() {
        const std::scoped_lock lock(mLock);
        engine::per_run<Slot>().mInstance.reset();
    }

private:
    struct Slot {
        std::unique_ptr<T> mInstance;
    };
    static inline std::mutex mLock;
};

/// The base of a component of which a run has one: found in the scene, or else made on a kept object.
template <class T>
class SingletonComponent : public engine::Component, public ISingleton {
public:
    static T& Instance() {
        auto& instance = engine::per_run<Slot>().mInstance;
        if (!instance) instance = SingletonCreator::CreateSingletonComponent<T>();
        return *instance;
    }

private:
    struct Slot {
        engine::Ref<T> mInstance;
    };
};

}  // namespace publisher
