#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anti_addiction/utils/json.h"

namespace com::tarvok::nbaddiction::utils {

/// The text as a JSON string, with its quotation marks.
std::string quote(std::string_view text, bool escape_slashes = false);
/// Throws for what JSON cannot say: not-a-number and the infinities.
std::string numberToString(double number);

/// Writes JSON piece by piece. Throws `std::logic_error` when the pieces do not nest.
class JSONStringer {
public:
    JSONStringer() = default;
    /// Puts every element on a line of its own.
    explicit JSONStringer(int indentSpaces) : indent(std::string(indentSpaces, ' ')) {}

    JSONStringer& array() { return open(Scope::EMPTY_ARRAY, '['); }
    JSONStringer& endArray() { return close(Scope::EMPTY_ARRAY, Scope::NONEMPTY_ARRAY, ']'); }
    JSONStringer& object() { return open(Scope::EMPTY_OBJECT, '{'); }
    JSONStringer& endObject() { return close(Scope::EMPTY_OBJECT, Scope::NONEMPTY_OBJECT, '}'); }
    JSONStringer& key(std::string_view name);
    JSONStringer& value(const JSONValue& value);

    /// What has been written so far.
    const std::string& toString() const { return out; }

private:
    enum class Scope { EMPTY_ARRAY, NONEMPTY_ARRAY, EMPTY_OBJECT, DANGLING_KEY, NONEMPTY_OBJECT };

    JSONStringer& open(Scope empty, char bracket);
    JSONStringer& close(Scope empty, Scope nonempty, char bracket);
    /// The innermost scope, which must be one of the two.
    Scope& innermost(Scope one, Scope other);
    void beforeValue();
    void newline();

    std::string out;
    std::vector<Scope> stack;
    std::optional<std::string> indent;
};

}  // namespace com::tarvok::nbaddiction::utils
