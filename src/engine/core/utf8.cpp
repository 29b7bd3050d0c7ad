#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr std::array<char32_t, 5> least_of_length{0, 0, 0x80, 0x800, 0x10000};

char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;
    char32_t point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < least_of_length[length] || point > 0x10FFFF || surrogate ? replacement : point;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += take(text);
    return points;
}

std::string encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t point : text) {
        if (point < 0x80) {
            bytes += static_cast<char>(point);
            continue;
        }
        const int length = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
        bytes += static_cast<char>(0xF00U >> length | point >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    }
    return bytes;
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

}  // namespace engine::utf8
