#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace com::tarvok::nbaddiction::utils {

class JSONArray;
class JSONObject;
class JSONStringer;
struct JSONValue;

/// The typed reads that objects (by key) and arrays (by index) share. A `get` logs what is missing or of
/// another type and answers with an empty value; an `opt` answers quietly with its fallback.
template <class Key>
class JSONContainer {
public:
    JSONValue get(Key key) const;
    std::string getString(Key key) const;
    bool getBoolean(Key key) const;
    int getInt(Key key) const;
    int64_t getLong(Key key) const;
    double getDouble(Key key) const;
    /// These two also parse a stored text.
    JSONObject getJSONObject(Key key) const;
    JSONArray getJSONArray(Key key) const;

    /// Any value that is no text gives its JSON form.
    std::string optString(Key key, std::string fallback = "") const;
    bool optBoolean(Key key, bool fallback = false) const;
    /// A real number is rounded, ties to even. One that does not fit stops at the type's limit.
    int optInt(Key key, int fallback = 0) const;
    int64_t optLong(Key key, int64_t fallback = 0) const;
    double optDouble(Key key, double fallback = 0) const;
    JSONObject optJSONObject(Key key) const;
    JSONArray optJSONArray(Key key) const;

    bool isNull(Key key) const { return find(key) == nullptr; }

protected:
    ~JSONContainer() = default;
    virtual const JSONValue* find(Key key) const = 0;
    virtual void reportMissing(Key key) const = 0;

private:
    template <class T>
    const T* findAs(Key key) const;
    template <class... Accepted>
    void expect(Key key, std::string_view operation) const;
    template <class Nested>
    Nested getNested(Key key, std::string_view operation) const;
};

/// Named values in the order in which they were put. Texts are held plain, and escaped only when written.
class JSONObject final : public JSONContainer<std::string_view> {
public:
    JSONObject() = default;
    /// A text that is not JSON is logged and gives an empty object. Throws for JSON that is no object.
    explicit JSONObject(std::string_view text);
    explicit JSONObject(const std::vector<std::pair<std::string, JSONValue>>& members);

    JSONObject& put(std::string_view key, JSONValue value);
    /// Passes over an empty key and a null; `putOnce` also over a key that is there already.
    JSONObject& putOpt(std::string_view key, JSONValue value);
    JSONObject& putOnce(std::string_view key, JSONValue value);
    /// The first value is stored as it is; from the second on the member is an array of them all.
    JSONObject& accumulate(std::string_view key, JSONValue value);
    /// The member is an array from the first value on.
    JSONObject& append(std::string_view key, JSONValue value);
    JSONObject& increment(std::string_view key);
    JSONValue remove(std::string_view key);

    bool has(std::string_view key) const { return !isNull(key); }
    int length() const;
    JSONArray names() const;

    /// The form that the server and the store know: `{"a": 1,"b": "x"}`.
    std::string toString() const;
    void writeTo(JSONStringer& writer) const;

private:
    struct Member;

    const JSONValue* find(std::string_view key) const override;
    void reportMissing(std::string_view key) const override;

    std::vector<Member> map;
};

/// A list of values.
class JSONArray final : public JSONContainer<int> {
public:
    JSONArray() = default;
    /// A text that is no JSON array is logged and gives an empty one.
    explicit JSONArray(std::string_view text);

    JSONArray& put(JSONValue value);
    /// Replaces an element, or appends when the index is the length.
    JSONArray& put(int index, JSONValue value);
    int length() const;

    std::string toString() const;
    void writeTo(JSONStringer& writer) const;

private:
    const JSONValue* find(int index) const override;
    void reportMissing(int index) const override;

    std::vector<JSONValue> arrayList;
};

/// Anything that JSON can say; null at first.
struct JSONValue : std::variant<std::monostate, bool, int64_t, double, std::string, JSONObject, JSONArray> {
    using variant::variant;

    bool isNull() const { return std::holds_alternative<std::monostate>(*this); }
    /// As JSON.
    std::string toString() const;
};

struct JSONObject::Member {
    std::string key;
    JSONValue value;
};

}  // namespace com::tarvok::nbaddiction::utils
