/*
 * Checks a name by its characters and an identity number by its weighted digit sum, giving only
 * yes or no and no reason.
 */
#include "anti_addiction/utils/unit_utils.h"

#include <algorithm>
#include <array>

#include "engine/core/utf8.h"

namespace com::tarvok::nbaddiction::utils {

bool UnitUtils::checkName(std::string_view name) {
    const std::u32string points = engine::utf8::decode(name);
    const auto allowed = [](char32_t point) { return (point >= 0x4E00 && point <= 0x9FA5) || point == U'·'; };
    // Counts decoded characters, since a single Chinese character already takes three bytes.
    return points.size() >= 2 && std::ranges::all_of(points, allowed);
}

bool UnitUtils::checkIdentify(std::string_view number) {
    // ISO 7064 MOD 11-2.
    constexpr std::array weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view check_characters = "10X98765432";

    // Tested first, so that the 17 digits and the check character can be indexed below.
    if (number.size() != weights.size() + 1 || number.front() == '0' || number.front() == '9') return false;
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (number[i] < '0' || number[i] > '9') return false;
        sum += (number[i] - '0') * weights[i];
    }
    // The remainder picks the expected character: a sum of 24 leaves 2, which stands for 'X'. A
    // lower-case 'x' is accepted too.
    return check_characters[sum % check_characters.size()] == (number.back() == 'x' ? 'X' : number.back());
}

}  // namespace com::tarvok::nbaddiction::utils
