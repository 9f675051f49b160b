/*
 * Shortens amounts for display, working on decimal digits because the numbers outgrow the built-in
 * types. Calculations cuts off what it does not show, while roundAmount only strips zeros and so
 * loses nothing.
 */
#include "game/core/notation.h"

namespace game {
namespace {

constexpr std::size_t shortestShortened = 4;
constexpr std::size_t longestShortened = 120;

/// K, M, B, T for the first four powers of a thousand, then AA, AB and so on.
std::string suffix(std::size_t thousands) {
    constexpr std::string_view named = "KMBT";
    constexpr std::size_t letters = 26;
    // Needs at least 1, or the index would wrap around. 5 gives AA, 6 gives AB and 31 gives BA.
    if (thousands <= named.size()) return {named[thousands - 1]};
    const std::size_t beyond = thousands - named.size() - 1;
    return {static_cast<char>('A' + beyond / letters), static_cast<char>('A' + beyond % letters)};
}

} // namespace

std::string Calculations(std::string_view digits) {
    if (digits.size() < shortestShortened || digits.size() > longestShortened) return std::string(digits);
    // One to three digits stay in front: 1234567 becomes 1.23M, 12345 becomes 12.34K and 123456
    // becomes 123K.
    const std::size_t whole = (digits.size() - 1) % 3 + 1;
    std::string text(digits.substr(0, whole));
    if (whole < 3) text.append(".").append(digits.substr(whole, 2));
    return text + suffix((digits.size() - 1) / 3);
}

std::string CalculationBelow(std::string_view digits) {
    std::string text(digits);
    if (text.size() >= 4 && text.size() <= 6) text.insert(text.end() - 3, ',');
    return text;
}

std::string roundAmount(const Amount& amount) {
    std::string digits = amount.get_str();
    std::size_t thousands = 0;
    // 200000000000 loses three groups and becomes 200B, but 1500000 becomes 1500K.
    for (; digits.ends_with("000"); ++thousands) digits.resize(digits.size() - 3);
    return thousands == 0 ? digits : digits + suffix(thousands);
}

} // namespace game
