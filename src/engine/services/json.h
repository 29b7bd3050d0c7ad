#pragma once

#include <algorithm>
#include <limits>
#include <type_traits>

namespace engine {

/// A JSON value as a `T`. A number that does not fit stops at the type's limit, where the library's own `get`
/// would be undefined, or give an infinity that cannot be written back.
template <class T, class Json>
T json_as(const Json& value) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        using Limits = std::numeric_limits<T>;
        if (value.is_number()) {
            const auto number = value.template get<long double>();
            return static_cast<T>(std::clamp<long double>(number, Limits::lowest(), Limits::max()));
        }
    }
    return value.template get<T>();
}

}  // namespace engine
