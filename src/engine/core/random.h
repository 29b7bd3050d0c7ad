#pragma once

#include <iterator>
#include <string>
#include <utility>

/// All chance comes from here, so that a run with the same seed repeats exactly.
namespace engine::random {

/// From `low` up to, but not including, `high`; `low` when there is no such number.
int integer(int low, int high);
float real(float low, float high);

/// Lower-case hexadecimal digits.
std::string hex(int digits);

template <class Range>
void shuffle(Range& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
        std::swap(items[i], items[integer(0, i + 1)]);
}

template <class Range>
const auto& pick(const Range& items) {
    return items.at(integer(0, static_cast<int>(std::size(items))));
}

}  // namespace engine::random
