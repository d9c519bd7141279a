/*
 * Converts timestamps and "yyyy-MM-dd" texts into formatted dates. Both routes fill a DateTime and
 * hand it to Format, which needs a month from 1 to 12. FromSeconds gets its fields from the
 * calendar, while ConversionFormat parses text and checks the date first, returning its input when
 * a check fails.
 */
#include "shell/device/TimeLogic.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace Nimbo {
namespace {

// Both users fill this by position, so the order of the fields matters.
struct DateTime {
    int year, month, day, hour, minute, second;
};

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

DateTime FromSeconds(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds point{std::chrono::seconds(seconds)};
    // Rounding down, not toward zero, keeps the time of day from going negative before 1970: −1
    // second is 1969-12-31 23:59:59.
    const sys_days day = floor<days>(point);
    const year_month_day date{day};
    const hh_mm_ss<std::chrono::seconds> time{point - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

// Pads with zeros up to `width` and never cuts: 5 at width 2 is "05", and 12 at width 1 is still
// "12".
std::string Number(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// Takes the format one run of equal characters at a time, the run's length choosing the form. "MMM
// dd,yyyy" is read as MMM, a space, dd, a comma and yyyy. Letters that are tokens can't be
// escaped, so plain words in a format would be partly replaced.
std::string Format(const DateTime& t, const std::string& format) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        i += run;
        const int w = static_cast<int>(run);
        switch (c) {
            case 'y': out += w >= 4 ? Number(t.year, 4) : Number(t.year % 100, 2); break;
            case 'M': out += w >= 3 ? std::string(kMonths[t.month - 1]) : Number(t.month, w >= 2 ? 2 : 1); break;
            case 'd': out += Number(t.day, w >= 2 ? 2 : 1); break;
            case 'H': out += Number(t.hour, w >= 2 ? 2 : 1); break;
            // Both midnight and noon show as 12; 13 shows as 1.
            case 'h': out += Number(t.hour % 12 == 0 ? 12 : t.hour % 12, w >= 2 ? 2 : 1); break;
            case 'm': out += Number(t.minute, w >= 2 ? 2 : 1); break;
            case 's': out += Number(t.second, w >= 2 ? 2 : 1); break;
            default: out.append(run, c);
        }
    }
    return out;
}

// Accepts a text only if all of it is one number that fits an int: "05" gives 5, while "", "5x"
// and " 5" give nothing.
std::optional<int> Whole(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string TimeLogic::GetDate(int seconds) { return GetDate(static_cast<std::int64_t>(seconds), "yyyy-MM-dd"); }

std::string TimeLogic::GetDate(std::int64_t seconds, const std::string& format) {
    return Format(FromSeconds(seconds), format);
}

std::string TimeLogic::ConversionFormat(const std::string& yyyy_mm_dd) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dash; (dash = yyyy_mm_dd.find('-', start)) != std::string::npos; start = dash + 1)
        parts.push_back(yyyy_mm_dd.substr(start, dash - start));
    // The piece after the last dash has no dash behind it, so the loop leaves it to this line.
    parts.push_back(yyyy_mm_dd.substr(start));
    if (parts.size() < 3) return yyyy_mm_dd;
    auto year = Whole(parts[0]);
    auto month = Whole(parts[1]);
    auto day = Whole(parts[2]);
    if (!year || !month || !day || *year < 1 || *year > 9999) return yyyy_mm_dd;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // ok() knows month lengths and leap years, so "2021-02-30" comes back unchanged.
    if (*month < 1 || *day < 1 || !date.ok()) return yyyy_mm_dd;
    return Format({*year, *month, *day, 0, 0, 0}, "MMM dd,yyyy");
}

}  // namespace Nimbo
