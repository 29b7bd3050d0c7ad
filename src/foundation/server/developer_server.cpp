/*
 * Builds the addresses of the server's files and turns replies into cells, lines, numbers and
 * flags. A failed request is treated as an empty text, so callers see an empty result and can ask
 * for the reason separately. The two ways of splitting differ: one follows the CSV parser's rules
 * for quotes and unfinished cells, the other keeps a last line that has no line break.
 */
#include "foundation/server/developer_server.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/number.h"
#include "engine/core/utf8.h"
#include "engine/services/device.h"
#include "engine/time/clock.h"
#include "foundation/data/kihon.h"

namespace foundation::developer_server {
namespace {

/// Spreadsheets save their files with a byte-order mark.
std::string text_of(const engine::HttpResponse& reply) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    // The mark is dropped because it would otherwise become part of the first cell, and an id or
    // number there would not match.
    return reply.ok() ? reply.body.substr(reply.body.starts_with(mark) ? mark.size() : 0) : "";
}

// A missing cell reads as an empty one. A cell of blanks becomes empty too, since `npos` + 1 is 0
// and the first erase clears it all.
std::string trimmed_cell(const std::vector<std::string>& cells, size_t index) {
    std::string cell = index < cells.size() ? cells[index] : "";
    cell.erase(cell.find_last_not_of(" \t") + 1);
    return cell.erase(0, cell.find_first_not_of(" \t"));
}

}  // namespace

engine::HttpRequest request(std::string_view path) {
    const std::string address =
        fmt::format("{}{}{}", engine::setting("developer_server"), Kihon::App_Nam, path);
    const engine::CivilTime now = engine::now().local();
    // The time joins a query that the address already has, or starts one: "/Date.csv" gets "?t="
    // and 14 digits when there is no "?" before. It counts in seconds, so two requests within one
    // second share an address.
    return {.url = fmt::format("{}{}t={:04}{:02}{:02}{:02}{:02}{:02}", address,
                               address.find('?') == std::string::npos ? '?' : '&', now.year, now.month,
                               now.day, now.hour, now.minute, now.second)};
}

std::string error_of(const engine::HttpResponse& reply) {
    // A successful reply gets here when its caller could make nothing of it, such as an empty
    // body.
    if (reply.ok()) return "the reply cannot be read";
    return reply.error.empty() ? fmt::format("HTTP {}", reply.status) : reply.error;
}

std::vector<std::string> cells_of(const engine::HttpResponse& reply) {
    return CSVLoader::parse(text_of(reply)).GetEnumerator();
}

Lines lines_of(const engine::HttpResponse& reply) {
    Lines lines;
    std::istringstream text(text_of(reply));
    // Reading stops once 101 lines are held, which is just enough for `is_error_page` to recognise
    // the page without splitting the rest.
    for (std::string line; !is_error_page(lines) && std::getline(text, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(engine::utf8::split(line, ','));
    }
    return lines;
}

std::optional<int> integer_at(const std::vector<std::string>& cells, size_t index) {
    return engine::read_number<int>(trimmed_cell(cells, index));
}

std::optional<bool> boolean_at(const std::vector<std::string>& cells, size_t index) {
    const std::string cell = engine::utf8::ascii_lower(trimmed_cell(cells, index));
    // Letter case does not matter, so "TRUE" counts; "1" and an empty cell give nothing.
    if (cell != "true" && cell != "false") return std::nullopt;
    return cell == "true";
}

}  // namespace foundation::developer_server
