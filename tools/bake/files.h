/*
 * Reads and writes whole files as raw bytes for the bake tools, and turns a failed open or write
 * into an exception.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bake {

inline std::string read_source(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The message names no file, because main and bake_texts put a name in front of it.
    if (!in) throw std::runtime_error("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_output(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    if (!(out << text).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
