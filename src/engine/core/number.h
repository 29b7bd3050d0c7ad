#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

/// Nothing unless the whole text is a finite number that the type can hold. An integer may be given a base.
template <class Number, class... Base>
std::optional<Number> read_number(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace engine
