#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace bench {

/// The longest that a frame of the game may take, in milliseconds.
constexpr double frame_goal = 8;

/// Reads the wall clock, in milliseconds since it was made.
class Stopwatch {
public:
    double elapsed() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

double mean(const std::vector<double>& values);
double percentile(std::vector<double> values, double percent);

// One line of the report each: a figure on its own, or beside its goal.

void print(std::string_view what, double value, std::string_view unit);
void print_at_most(std::string_view what, double value, std::string_view unit, double goal);
void print_at_least(std::string_view what, double value, std::string_view unit, double goal);

}  // namespace bench
