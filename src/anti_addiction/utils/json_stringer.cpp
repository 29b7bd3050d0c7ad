/*
 * Builds JSON text in one growing string, while a stack of scopes remembers which brackets are
 * open and whether a comma or a colon is due. key() leaves the innermost scope at DANGLING_KEY,
 * and beforeValue() turns that into NONEMPTY_OBJECT once the colon is written. Objects and arrays
 * handed to value() write themselves back through the same stringer, so one stack checks the
 * nesting of the whole tree.
 */
#include "anti_addiction/utils/json_stringer.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace com::tarvok::nbaddiction::utils {

std::string quote(std::string_view text, bool escape_slashes) {
    std::string quoted = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        switch (character) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '/': quoted += escape_slashes ? "\\/" : "/"; break;
            case '\b': quoted += "\\b"; break;
            case '\t': quoted += "\\t"; break;
            case '\n': quoted += "\\n"; break;
            case '\f': quoted += "\\f"; break;
            case '\r': quoted += "\\r"; break;
            default: quoted += byte < ' ' ? fmt::format("\\u{:04x}", byte) : std::string(1, character);
        }
    }
    return quoted + '"';
}

std::string numberToString(double number) {
    if (!std::isfinite(number))
        throw std::invalid_argument(fmt::format("Forbidden numeric value: {}", number));
    return fmt::format("{}", number);
}

JSONStringer& JSONStringer::key(std::string_view name) {
    Scope& scope = innermost(Scope::EMPTY_OBJECT, Scope::NONEMPTY_OBJECT);
    // The scope before the exchange decides: the first key of an object gets no comma, later ones
    // do. A second key in a row finds DANGLING_KEY and throws in innermost().
    if (std::exchange(scope, Scope::DANGLING_KEY) == Scope::NONEMPTY_OBJECT) out += ',';
    newline();
    out += quote(name, true);
    return *this;
}

JSONStringer& JSONStringer::value(const JSONValue& value) {
    if (stack.empty()) throw std::logic_error("Nesting problem");
    if (const auto* members = std::get_if<JSONObject>(&value)) {
        members->writeTo(*this);
    } else if (const auto* elements = std::get_if<JSONArray>(&value)) {
        elements->writeTo(*this);
    } else {
        const auto* text = std::get_if<std::string>(&value);
        // The text is made before beforeValue(), so that a failure here leaves the output and the
        // stack as they were.
        const std::string written = text != nullptr ? quote(*text, true) : value.toString();
        beforeValue();
        out += written;
    }
    return *this;
}

JSONStringer& JSONStringer::open(Scope empty, char bracket) {
    // An empty stack with output already written means that the one root is finished. The first
    // root skips beforeValue(), which reads the top of the stack.
    if (stack.empty() && !out.empty()) throw std::logic_error("Nesting problem: multiple top-level roots");
    if (!stack.empty()) beforeValue();
    stack.push_back(empty);
    out += bracket;
    return *this;
}

JSONStringer& JSONStringer::close(Scope empty, Scope nonempty, char bracket) {
    const Scope closed = innermost(empty, nonempty);
    stack.pop_back();
    // The scope is popped first, so the closing bracket is indented like the line of its opening
    // one. An empty scope closes on the same line, as [] or {}.
    if (closed == nonempty) newline();
    out += bracket;
    return *this;
}

JSONStringer::Scope& JSONStringer::innermost(Scope one, Scope other) {
    if (stack.empty() || (stack.back() != one && stack.back() != other))
        throw std::logic_error("Nesting problem");
    return stack.back();
}

// Needs an open scope, which callers check. After a key it writes only the colon; in an array it
// writes the comma, if one is due, and the line break.
void JSONStringer::beforeValue() {
    if (stack.back() == Scope::DANGLING_KEY) {
        out += indent ? ": " : ":";
        stack.back() = Scope::NONEMPTY_OBJECT;
        return;
    }
    Scope& scope = innermost(Scope::EMPTY_ARRAY, Scope::NONEMPTY_ARRAY);
    if (std::exchange(scope, Scope::NONEMPTY_ARRAY) == Scope::NONEMPTY_ARRAY) out += ',';
    newline();
}

void JSONStringer::newline() {
    if (!indent) return;
    out += '\n';
    for (size_t level = 0; level < stack.size(); ++level) out += *indent;
}

}  // namespace com::tarvok::nbaddiction::utils
