#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// Reads comma-separated text. Files in the field rely on its quirks: only a comma or a line feed completes a
/// cell, so whatever follows the last of them is lost, and a doubled quote is no escape.
class CSVLoader {
public:
    using Line = std::vector<std::string>;

    /// A parsed text. What its operations call a column is a line.
    struct CSV {
        std::vector<Line> columns;

        size_t GetColumnCount() const { return columns.size(); }
        size_t GetRowCount() const { return columns.empty() ? 0 : columns.front().size(); }
        /// Throws `std::out_of_range` beyond the last line.
        const Line& GetRow(size_t i) const;
        const std::string& operator()(size_t row, size_t column) const { return GetRow(row).at(column); }
        /// Every cell of every line, in order.
        std::vector<std::string> GetEnumerator() const;
    };

    /// The cells of the line that begins at `startPos`, of which an empty line has none. `endPos` becomes the
    /// start of the next line.
    static Line GetColumn(std::string_view text, size_t startPos, size_t& endPos);
    static CSV parse(std::string_view text);

    // Both throw when there is no such file.
    /// `path` has no ending.
    static CSV LoadFromResources(const std::string& path);
    /// A Shift_JIS file in the data folder; `path` begins with "/".
    static CSV Load(const std::string& path);
};

}  // namespace foundation
