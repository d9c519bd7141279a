/*
 * Cuts the "|"-separated text in one left-to-right pass into slots that start empty, then copies
 * them into the struct in declaration order.
 */
#include "settings/pages/SystemInfoFields.h"

#include <array>
#include <string_view>

namespace Nimbo {

SystemInfoFields SystemInfoFields::FromText(const std::optional<std::string>& text) {
    if (!text || text->empty()) return {kPlaceholderName, kPlaceholderSN, kPlaceholderVersion, kPlaceholderVersion};
    std::array<std::string, 4> fields;
    std::string_view rest = *text;
    for (std::string& field : fields) {
        const size_t bar = rest.find('|');
        // Without a further bar, substr takes the whole rest: "a|b" gives "a", "b", "", "".
        field = std::string(rest.substr(0, bar));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return {fields[0], fields[1], fields[2], fields[3]};
}

}  // namespace Nimbo
