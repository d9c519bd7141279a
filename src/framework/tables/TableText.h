#pragma once

#include <string>
#include <string_view>

namespace VadevFramework {

// A text field of a table row: a view into the table's text, valid as long
// as the row that returned it (TDTable keeps the text with its rows). Reads
// as a std::string_view; converts to a std::string, a copy, wherever it is
// stored, so whoever keeps a field past its row keeps a copy.
class TableText {
public:
    constexpr TableText() = default;
    constexpr TableText(std::string_view text) : m_Text(text) {}

    constexpr std::string_view View() const { return m_Text; }
    constexpr bool empty() const { return m_Text.empty(); }
    constexpr operator std::string_view() const { return m_Text; }
    operator std::string() const { return std::string(m_Text); }

    friend constexpr bool operator==(TableText text, std::string_view other) { return text.m_Text == other; }

private:
    std::string_view m_Text;
};

}  // namespace VadevFramework
