#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/http.h"
#include "foundation/server/csv_loader.h"

/// How the small files on the developer's server are asked for and read.
namespace foundation::developer_server {

using Lines = std::vector<CSVLoader::Line>;

/// For a file such as "/Date.csv". The address carries the time, so that no cache answers it.
engine::HttpRequest request(std::string_view path);

/// Why a reply is of no use, for the log.
std::string error_of(const engine::HttpResponse& reply);

/// All cells, as `CSVLoader` reads them. None when the request failed.
std::vector<std::string> cells_of(const engine::HttpResponse& reply);

/// Split at line breaks and at every comma, with no regard for quotes. None when the request failed.
Lines lines_of(const engine::HttpResponse& reply);

/// The server answers for a missing file with a long page.
inline bool is_error_page(const Lines& lines) {
    return lines.size() > 100;
}

// Nothing when there is no such cell, or it holds something else.
std::optional<int> integer_at(const std::vector<std::string>& cells, size_t index);
std::optional<bool> boolean_at(const std::vector<std::string>& cells, size_t index);

}  // namespace foundation::developer_server
