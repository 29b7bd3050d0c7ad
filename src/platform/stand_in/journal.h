#pragma once

#include <cstdint>
#include <string>

#include "engine/services/java.h"

namespace platform::stand_in {

/// The most that a journal holds before it moves to "<name>.old", replacing the one before, and begins anew.
inline constexpr uintmax_t journal_limit = 256U << 10;

/// Notes a call in a file of the data folder, in place of sending anything off the machine: one line of JSON
/// with "time", "call" and "arguments". A line that cannot be written is lost, and the game goes on.
void write_journal(const std::string& file_name, const std::string& call,
                   const engine::java::Arguments& arguments);

/// Defines a Java method that does nothing but note its calls.
void define_journaled(const std::string& file_name, const std::string& class_name, const std::string& method);

}  // namespace platform::stand_in
