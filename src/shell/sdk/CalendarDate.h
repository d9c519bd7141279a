#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VadevFramework::SDKAdapter {

// A day of the calendar, with the phone's short date text ("M/d/yyyy",
// "1/2/2025" for the 2nd of January). Plain value; no time zone of its own.
struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    // Calendar days from `earlier` to this date (negative when `earlier` is later).
    int DaysAfter(const CalendarDate& earlier) const;
    std::string ShortText() const;

    // The date of a short date text; nothing when the text is not one
    // (other characters, a month or day out of range, the 30th of February).
    static std::optional<CalendarDate> Parse(std::string_view text);
    // Today's date in the phone's (the machine's) time zone.
    static CalendarDate Today();

    bool operator==(const CalendarDate&) const = default;
};

}  // namespace VadevFramework::SDKAdapter
