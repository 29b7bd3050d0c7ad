/*
 * Converts text between UTF-8 bytes and code points, and from Shift_JIS to UTF-8. Malformed bytes
 * do not stop a conversion: each reader puts in U+FFFD and goes on with what follows. Splitting
 * and lower-casing work on the bytes directly, without decoding them.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include <iconv.h>

namespace engine::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
// Indexed by sequence length, to catch overlong forms: C0 80 spells 0 in two bytes, which is below
// 0x80, so it is replaced.
constexpr std::array<char32_t, 5> least_of_length{0, 0, 0x80, 0x800, 0x10000};

// Takes one code point off the front of the view, which must not be empty.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;
    char32_t point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the view and is read afresh, so E3 41 gives
        // U+FFFD and then A.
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
        // Cut to a byte, the shifted 0xF00 leaves C0, E0 or F0 for two, three or four bytes:
        // U+20AC becomes E2 82 AC.
        bytes += static_cast<char>(0xF00U >> length | point >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    }
    return bytes;
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    // An ASCII separator cannot match inside a longer character, whose bytes are all 0x80 or
    // above.
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string ascii_lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

std::string from_shift_jis(std::string bytes) {
    // The variant that spreadsheets write, in which the backslash stays one.
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (reinterpret_cast<intptr_t>(converter) == -1)
        throw std::runtime_error("this system cannot read Shift_JIS");
    // No byte becomes more than three.
    std::string text(bytes.size() * 3, '\0');
    char* from = bytes.data();
    char* to = text.data();
    size_t unread = bytes.size();
    size_t room = text.size();
    // iconv moves both pointers and both counts itself, so after a failure the loop skips one byte
    // and resumes from there.
    while (iconv(converter, &from, &unread, &to, &room) == static_cast<size_t>(-1)) {
        to = std::ranges::copy(std::string_view("\uFFFD"), to).out;
        room -= 3;
        ++from;
        --unread;
    }
    iconv_close(converter);
    // What is left of the room is the unused tail.
    return text.erase(text.size() - room);
}

}  // namespace engine::utf8
