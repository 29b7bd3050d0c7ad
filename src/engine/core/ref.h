#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

class Tracked;

namespace detail {
/// Shared by a tracked thing and its handles, and outlives the thing.
struct Life {
    Tracked* target = nullptr;
};
[[noreturn]] void throw_empty_handle(const std::type_info& type);
}  // namespace detail

/// Something that a `Ref` can point to: an object or a component.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    explicit Tracked(std::shared_ptr<detail::Life> life = nullptr)
        : _life(life ? std::move(life) : std::make_shared<detail::Life>()) {
        _life->target = this;
    }
    ~Tracked() { empty_handles(); }
    void empty_handles() { _life->target = nullptr; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<detail::Life> _life;
};

/// A handle that reads as empty once its target is destroyed. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    // Converting is the point: wiring is written with plain references.
    // NOLINTBEGIN(google-explicit-constructor)
    Ref(std::nullptr_t) {}
    template <std::derived_from<Tracked> U>
    requires std::derived_from<U, T> Ref(U& target) : _life(target._life) {}
    template <std::derived_from<T> U>
    Ref(U* target) : _life(target != nullptr ? target->_life : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : _life(other._life) {}
    // NOLINTEND(google-explicit-constructor)

    explicit operator bool() const { return _life && _life->target != nullptr; }
    T* get() const { return _life ? static_cast<T*>(_life->target) : nullptr; }
    T& operator*() const {
        if (!*this) detail::throw_empty_handle(typeid(T));
        return *get();
    }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return _life == other._life || (!*this && !other); }

private:
    template <class U>
    friend class Ref;
    friend class Object;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace engine
