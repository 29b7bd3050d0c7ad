/*
 * Splits text into lines of cells in a single pass, whether it comes from a resource, a Shift_JIS
 * file or a caller's own string. The parser asks for one line at a time, and each call tells where
 * the next begins. A missing file is an exception, while an empty text gives a table with no
 * lines.
 */
#include "foundation/server/csv_loader.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/utf8.h"
#include "engine/services/files.h"

namespace foundation {
namespace {

std::string required(std::optional<std::string> file, const std::string& path) {
    if (!file) throw std::runtime_error("CSV ファイル：" + path + "が見つかりません．");
    return std::move(*file);
}

}  // namespace

const CSVLoader::Line& CSVLoader::CSV::GetRow(size_t i) const {
    if (i >= columns.size()) throw std::out_of_range("無効な列が指定されました．");
    return columns[i];
}

std::vector<std::string> CSVLoader::CSV::GetEnumerator() const {
    std::vector<std::string> cells;
    for (const Line& line : columns) cells.insert(cells.end(), line.begin(), line.end());
    return cells;
}

// For `"a,b",c` and a line feed, the opening quote moves the cell's start to 1 and the scan jumps
// to the closing quote at 4. The comma at 5 then ends the cell `a,b"`, whose last quote is trimmed
// off.
CSVLoader::Line CSVLoader::GetColumn(std::string_view text, size_t startPos, size_t& endPos) {
    Line cells;
    size_t cell_start = startPos;
    for (size_t pos = startPos; pos < text.size(); ++pos) {
        if (text[pos] == '"') {
            ++cell_start;
            // A quote that is never closed ends the scan at the end of the text. Without the
            // limit, `npos` would wrap to 0 on the next step and the loop would start over.
            pos = std::min(text.find('"', pos + 1), text.size());
        } else if (text[pos] == ',' || text[pos] == '\n') {
            const std::string_view cell = text.substr(cell_start, pos - cell_start);
            cells.emplace_back(cell.substr(0, cell.find_last_not_of("\"\r\n") + 1));
            cell_start = pos + 1;
            if (text[pos] == '\n') {
                endPos = pos + 1;
                // A line of nothing but carriage returns would otherwise count as one empty cell.
                return text.find_first_not_of('\r', startPos) == pos ? Line() : cells;
            }
        }
    }
    endPos = text.size();
    return cells;
}

CSVLoader::CSV CSVLoader::parse(std::string_view text) {
    CSV csv;
    // `startPos` is passed by value, so `pos` can be both the start and the result. It moves
    // forward each time, which ends the loop.
    for (size_t pos = 0; pos < text.size();) csv.columns.push_back(GetColumn(text, pos, pos));
    return csv;
}

CSVLoader::CSV CSVLoader::LoadFromResources(const std::string& path) {
    return parse(required(engine::read_resource(path + ".csv"), path));
}

CSVLoader::CSV CSVLoader::Load(const std::string& path) {
    const auto file = engine::read_file(engine::data_folder().string() + path);
    // The text is converted before it is parsed, so cells are UTF-8 from either source.
    return parse(engine::utf8::from_shift_jis(required(file, path)));
}

}  // namespace foundation
