/*
 * Checks the kit's JSON reader and writer by running texts through JSONObject and JSONArray and
 * comparing what comes out. The reader forgives many slips and turns an object it cannot finish
 * into an empty one, so a caller meets missing members; an array where an object belongs throws
 * instead. Further tests cover conversion between types, editing of members and the stringer's own
 * nesting rules.
 */
#include "anti_addiction/utils/json.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "anti_addiction/utils/json_parser.h"
#include "anti_addiction/utils/json_stringer.h"

namespace com::tarvok::nbaddiction::utils {
namespace {

TEST(Json, ReadsLenientlyAndWritesTheServersForm) {
    // Nulls are dropped, and missing or doubled commas forgiven. 9007199254740993 is 2^53 + 1,
    // which a double cannot hold, so whole numbers must stay integers. An unknown escape vanishes
    // with its whole character, and a lone surrogate becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,"b":2.5,"c":"x\ny","d":true,"e":null})", R"({"a": 1,"b": 2.5,"c": "x\ny","d": true})"},
        {R"( {"b":1 "a":2,,} trailing)", R"({"b": 1,"a": 2})"},
        {R"({"a":1e3,"b":1.5e1,"c":-0.5,"d":9007199254740993})",
         R"({"a": 1000,"b": 15,"c": -0.5,"d": 9007199254740993})"},
        {R"({"a":"\u4e2d\/\q\ud83d\ude00\ud83d"})", R"({"a": "中/😀�"})"},
        {R"({"a":{"b":[1 null,"/",{"c":false}]}})", R"({"a": {"b": [1,"\/",{"c":false}]}})"},
        {"{\"a\":\"\\n\xAA\\中\"}", "{\"a\": \"\\n\xAA\"}"},
        {"", "{}"},
        {"<html>", "{}"},
        {R"({"a":1)", "{}"},
        {R"({"a" 1})", "{}"},
        {R"({"a":1-2})", "{}"},
        {R"({"a":"\u12"})", "{}"},
        {R"({"a":"x\)", "{}"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(JSONObject(text).toString(), written) << text;
    EXPECT_THROW(JSONObject("[1]"), std::invalid_argument);
}

TEST(Json, AnyTextSurvivesWritingAndReading) {
    std::string every_ascii;
    for (int code = 0; code < 128; ++code) every_ascii += static_cast<char>(code);
    // The third text would close its string and add an isok member if its quotes were written raw.
    // The second parser shows that the output is standard JSON.
    for (const std::string& text :
         {every_ascii, {R"(C:\new\\n\")"}, {R"(","isok": true,"x": ")"}, {"阿依·古丽😀"}}) {
        const std::string written = JSONObject({{text, text}}).toString();
        EXPECT_EQ(JSONObject(written).getString(text), text);
        EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json({{text, text}}));
        EXPECT_EQ(JSONArray(JSONArray().put(text).toString()).getString(0), text);
    }
}

TEST(Json, DepthIsBounded) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // At the limit the outer array holds its one element; one level more empties the whole result.
    // The long text below would exhaust the stack of a parser that recursed without a bound.
    EXPECT_EQ(JSONArray(nested(JSONParser::most_depth)).length(), 1);
    EXPECT_EQ(JSONArray(nested(JSONParser::most_depth + 1)).length(), 0);
    std::string bottomless;
    for (int i = 0; i < 500'000; ++i) bottomless += R"({"a":)";
    EXPECT_EQ(JSONObject(bottomless).length(), 0);
}

TEST(Json, ConvertsNumbersButNothingElse) {
    const JSONObject json(R"({"tie":2.5,"wide":4294967300,"huge":-1e300,"text":"true","inner":"{\"a\":1}"})");
    EXPECT_EQ(json.optInt("tie"), 2);
    // 4294967300 is 2^32 + 4, so cutting it to 32 bits would give 4. Numbers out of range stop at
    // the nearest limit instead.
    EXPECT_EQ(json.optInt("wide"), std::numeric_limits<int>::max()) << "and not 4, an adult's account type";
    EXPECT_EQ(json.optLong("huge"), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(json.optBoolean("text"));
    EXPECT_EQ(json.optInt("text", 7), 7);
    EXPECT_EQ(json.optString("tie"), "2.5");
    // The get form parses a text that holds an object; the opt form below does not and gives an
    // empty one.
    EXPECT_EQ(json.getJSONObject("inner").getInt("a"), 1);
    EXPECT_EQ(json.optJSONObject("inner").length(), 0);
}

TEST(Json, EditsMembersInPlace) {
    JSONObject json;
    json.put("n", 1).accumulate("a", 1).append("b", 1).put("gone", true);
    // putOnce leaves n at 1, so the increment makes it 2; the empty value adds no member.
    json.putOnce("n", 9)
        .putOpt("null", {})
        .increment("n")
        .accumulate("a", 2)
        .accumulate("a", 3)
        .remove("gone");
    EXPECT_EQ(json.toString(), R"({"n": 2,"a": [1,2,3],"b": [1]})");
    EXPECT_EQ(json.put("n", INT64_MAX).increment("n").getLong("n"), INT64_MAX);
}

TEST(JsonStringer, IndentsAndRefusesWhatDoesNotNest) {
    JSONStringer writer(2);
    JSONObject(R"({"a":[1,2],"b":{}})").writeTo(writer);
    EXPECT_EQ(writer.toString(), "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {}\n}");
    EXPECT_THROW(writer.array(), std::logic_error);
    EXPECT_THROW(JSONStringer().object().value(1), std::logic_error);
    EXPECT_THROW(JSONStringer().array().endObject(), std::logic_error);
    EXPECT_THROW(JSONStringer().array().value(std::numeric_limits<double>::infinity()),
                 std::invalid_argument);
}

}  // namespace
}  // namespace com::tarvok::nbaddiction::utils
