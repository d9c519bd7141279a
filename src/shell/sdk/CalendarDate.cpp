/*
 * Turns short date text into a checked date and back, and counts the days between dates. Parse
 * eats the text from the left through TakeNumber, which shortens the view as it goes, so month,
 * day and year must be taken in that order.
 */
#include "shell/sdk/CalendarDate.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace VadevFramework::SDKAdapter {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table and must be 1 to 12; Parse checks this before calling.
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// A number of one to `maxDigits` digits at the start of `text`, followed by `separator` (or the end when 0).
std::optional<int> TakeNumber(std::string_view& text, size_t maxDigits, char separator) {
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // Limiting the digits also keeps the value within an int. "123/1/2025" fails here, with three
    // digits for the month.
    if (digits == 0 || digits > maxDigits) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    if (separator) {
        if (text.empty() || text.front() != separator) return std::nullopt;
        text.remove_prefix(1);
    } else if (!text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int CalendarDate::DaysAfter(const CalendarDate& earlier) const {
    auto days = [](const CalendarDate& date) {
        // Day counts respect month lengths and leap years: 2/28/2024 to 3/1/2024 gives 2.
        return std::chrono::sys_days{std::chrono::year{date.year} / date.month / date.day};
    };
    return static_cast<int>((days(*this) - days(earlier)).count());
}

std::string CalendarDate::ShortText() const {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    auto month = TakeNumber(text, 2, '/');
    if (!month) return std::nullopt;
    auto day = TakeNumber(text, 2, '/');
    if (!day) return std::nullopt;
    auto year = TakeNumber(text, 4, 0);
    if (!year || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

CalendarDate CalendarDate::Today() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 125 and 0 mean January 2025.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace VadevFramework::SDKAdapter
