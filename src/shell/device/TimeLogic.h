#pragma once

#include <cstdint>
#include <string>

namespace Nimbo {

// Date texts of timestamps. A timestamp is seconds after 1970-01-01
// 00:00:00 UTC and its date is taken in UTC. Formats use the tokens yyyy,
// yy, MMM (English month abbreviation), MM, M, dd, d, HH, H, hh, h, mm, m,
// ss and s; any other character stands for itself. Stateless.
class TimeLogic {
public:
    TimeLogic() = delete;

    // "yyyy-MM-dd".
    static std::string GetDate(int seconds);
    static std::string GetDate(std::int64_t seconds, const std::string& format);
    // "2021-03-05" → "Mar 05,2021"; the text itself when it is not three
    // numbers joined by "-" that make a real date.
    static std::string ConversionFormat(const std::string& yyyy_mm_dd);
};

}  // namespace Nimbo
