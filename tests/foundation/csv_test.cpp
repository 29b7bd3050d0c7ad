/*
 * Pins down how CSV text becomes rows and fields, first by parsing plain strings and then by
 * loading a Shift-JIS file from the folder of a launched game. Several expected rows differ from
 * what a standard CSV reader would give.
 */
#include <gmock/gmock.h>

#include "foundation/server/csv_loader.h"
#include "support/game.h"

namespace foundation {
namespace {

using Lines = std::vector<CSVLoader::Line>;

TEST(Csv, KeepsItsQuirksAndSurvivesAnyText) {
    // A comma or line end has to close a field: "a,b,c" without a newline yields just a and b. An
    // unclosed quote loses its field too, while blank lines stay as empty rows.
    for (const auto& [text, lines] : std::vector<std::pair<std::string, Lines>>{
             {"a,b,c\n", {{"a", "b", "c"}}},
             {"a,b,c", {{"a", "b"}}},
             {"\"x,y\",z\n", {{"x,y", "z"}}},
             {"\"x\ny\"\n", {{"x\ny"}}},
             {"a\r\nb\r\n", {{"a"}, {"b"}}},
             {"\"a\"\"b\",\n", {{"\"\"b", ""}}},
             {",\"\",\n", {{"", "", ""}}},
             {"\na\n\r\nb\n", {{}, {"a"}, {}, {"b"}}},
             {"a,\"never closed\n", {{"a"}}},
             {"", {}},
         }) {
        EXPECT_EQ(CSVLoader::parse(text).columns, lines) << text;
    }
}

TEST(Csv, LoadsShiftJisAndNamesWhatIsMissing) {
    support::TestGame game;
    game.launch();
    game.folder.write("table.csv", "\x8e\xf5\x8e\x69,\x95\x5c\r\n\xff,2\r\n");

    const auto csv = CSVLoader::Load("/table.csv");
    EXPECT_THAT(csv.GetEnumerator(), testing::ElementsAre("寿司", "表", "\uFFFD", "2"));
    // Row and column both count from zero, so with two rows GetRow(2) is already out of range.
    EXPECT_EQ(csv(1, 1), "2");
    EXPECT_THROW(csv.GetRow(2), std::out_of_range);
    EXPECT_THAT([] { CSVLoader::LoadFromResources("nothing"); },
                testing::ThrowsMessage<std::runtime_error>("CSV ファイル：nothingが見つかりません．"));
}

}  // namespace
}  // namespace foundation
