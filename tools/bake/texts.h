#pragma once

#include <filesystem>
#include <vector>

namespace bake {

/// Turns the topic files, in which a key stands beside all its translations, into one table per language.
/// Throws, naming the file, when a translation is missing or a key stands twice.
void bake_texts(const std::vector<std::filesystem::path>& topics, const std::filesystem::path& folder);

/// Copies a JSON file. Throws when it does not parse.
void bake_json(const std::filesystem::path& source, const std::filesystem::path& copy);

}  // namespace bake
