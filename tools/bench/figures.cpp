/*
 * Reduces lists of timings to single figures and prints them as aligned report lines, with or
 * without a goal.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace bench {
namespace {

std::string figure(std::string_view what, double value, std::string_view unit) {
    // Small values keep more digits: 0.1234 prints as 0.123, 3.14159 as 3.14 and 141.7 as 142.
    const int decimals = std::abs(value) < 0.5 ? 3 : std::abs(value) < 20 ? 2 : 0;
    return fmt::format("{:<66}{:>9.{}f} {}", what, value, decimals, unit);
}

void print_with_goal(const std::string& figure, std::string_view bound, double goal, bool met) {
    fmt::print("{:<84}goal: {} {}{}\n", figure, bound, goal, met ? "" : "  MISSED");
}

}  // namespace

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    // Takes the nearest rank and never interpolates: of 1000 values, percent 99 gives the 990th
    // smallest and 100 the largest. An empty list or a percent of 0 makes at() throw.
    return values.at(static_cast<size_t>(std::ceil(static_cast<double>(values.size()) * percent / 100)) - 1);
}

void print(std::string_view what, double value, std::string_view unit) {
    fmt::print("{}\n", figure(what, value, unit));
}

void print_at_most(std::string_view what, double value, std::string_view unit, double goal) {
    // Meeting the goal exactly counts as met.
    print_with_goal(figure(what, value, unit), "at most", goal, value <= goal);
}

void print_at_least(std::string_view what, double value, std::string_view unit, double goal) {
    print_with_goal(figure(what, value, unit), "at least", goal, value >= goal);
}

}  // namespace bench
