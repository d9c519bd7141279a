/*
 * Keeps string cells in memory and turns them into one delimited preferences text and back. Init
 * splits that text into cells, the typed getters parse a cell on demand, and the typed setters
 * format their value and pass it to Store, which guards the delimiters and marks the record dirty.
 * Save writes only when that mark is set, so a change lasts beyond the process only once Save has
 * run.
 */
#include "framework/files/DataRecord_Default.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

const std::string kPrefsKey = "DataRecord";
constexpr char kCellMark = '|';
constexpr char kValueMark = ':';
constexpr int kFloatDigits = 7;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The whole text (blanks around it allowed) as a number; nothing otherwise.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts no leading plus, so "+5" is read as "5". A lone "+" is left in place
    // and fails below.
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12a", or "1.5" read as an int, stops early and gives
    // nothing. A number out of range, such as "3000000000" for a 32-bit int, comes back as an
    // error and also gives nothing.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Uses std::to_chars, which ignores the locale, so the decimal mark is a point that ParseNumber
// can read back. Digits past the seventh are rounded away: 1234567.875 is stored as "1234568".
std::string FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kFloatDigits);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

void LogError(const char* func, const std::string& key, const std::string& info) {
    UniError::Log("DataRecord_Default", func, {{"Key", key}}, info);
}

// The typed reading shared by the int and float views.
template <class Number>
Number ReadNumber(const char* func, const DataRecord_Default::RecordCell* cell, const std::string& key,
                  Number defaultValue) {
    if (!cell) return defaultValue;
    // An empty value counts as 0 rather than as a parse error, so it must be tested before
    // ParseNumber, which would reject it.
    if (cell->m_Value.empty()) return 0;
    if (auto number = ParseNumber<Number>(cell->m_Value)) return *number;
    LogError(func, key, "Not a number: " + cell->m_Value);
    return defaultValue;
}

}  // namespace

void DataRecord_Default::Init() {
    m_DataMap.clear();
    m_Index.clear();
    const std::string stored = Engine::PlayerPrefs::GetString(kPrefsKey, "");
    std::string_view rest = stored;
    while (!rest.empty()) {
        const size_t cut = rest.find(kCellMark);
        const std::string_view piece = rest.substr(0, cut);
        // Steps past the mark, or to the end when none is left, so the loop always advances. In
        // "|a:1|b:x:y" the leading mark yields an empty piece, which is skipped, then "a:1" and
        // "b:x:y" follow.
        rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
        if (piece.empty()) continue;
        // The first ":" ends the key and later ones belong to the value, so "b:x:y" gives key "b"
        // and value "x:y". This is why Store bans ":" in keys but not in values.
        const size_t mark = piece.find(kValueMark);
        if (mark == std::string_view::npos) {
            Engine::Debug::LogWarning("DataRecord_Default: skipped a stored cell without \":\": " + std::string(piece));
            continue;
        }
        Put(std::string(piece.substr(0, mark)), std::string(piece.substr(mark + 1)));
    }
    // Memory now counts as equal to the stored text. Pieces skipped above stay in the preferences
    // until a later change is saved.
    m_IsMapDirty = false;
}

void DataRecord_Default::Reset() {
    m_DataMap.clear();
    m_Index.clear();
    // Marked dirty so that the next Save overwrites the stored text with an empty one.
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (!m_IsMapDirty) return;
    std::string stored;
    for (const RecordCell& cell : m_DataMap) {
        stored += kCellMark;
        stored += cell.m_Key;
        stored += kValueMark;
        stored += cell.m_Value;
    }
    Engine::PlayerPrefs::SetString(kPrefsKey, stored);
    Engine::PlayerPrefs::Save();
    m_IsMapDirty = false;
}

bool DataRecord_Default::GetBool(const std::string& key, bool defaultValue) {
    const RecordCell* cell = Find(key);
    // The default applies only to a missing key; a present value other than "1", even "true" or an
    // empty one, reads as false.
    return cell ? cell->m_Value == "1" : defaultValue;
}

std::string DataRecord_Default::GetString(const std::string& key, const std::string& defaultValue) {
    const RecordCell* cell = Find(key);
    return cell ? cell->m_Value : defaultValue;
}

float DataRecord_Default::GetFloat(const std::string& key, float defaultValue) {
    return ReadNumber("GetFloat", Find(key), key, defaultValue);
}

int DataRecord_Default::GetInt(const std::string& key, int defaultValue) {
    return ReadNumber("GetInt", Find(key), key, defaultValue);
}

void DataRecord_Default::SetString(const std::string& key, const std::string& value) { Store("SetString", key, value); }

void DataRecord_Default::SetBool(const std::string& key, bool value) { Store("SetBool", key, value ? "1" : "0"); }

void DataRecord_Default::SetFloat(const std::string& key, float value) { Store("SetFloat", key, FloatText(value)); }

void DataRecord_Default::SetInt(const std::string& key, int value) { Store("SetInt", key, std::to_string(value)); }

void DataRecord_Default::AddInt(const std::string& key, int offset) {
    // A missing, empty or non-numeric value counts as 0. In the non-numeric case an error is
    // logged and the old text is then replaced by the sum.
    const int current = ReadNumber("AddInt", Find(key), key, 0);
    // Wraps around on overflow, as the record's int arithmetic always has.
    const int sum = static_cast<int>(static_cast<unsigned>(current) + static_cast<unsigned>(offset));
    Store("AddInt", key, std::to_string(sum));
}

// The pointer leads into m_DataMap, so it holds only until a cell is added or the map is cleared;
// callers use it at once and do not keep it.
const DataRecord_Default::RecordCell* DataRecord_Default::Find(const std::string& key) const {
    auto found = m_Index.find(key);
    return found == m_Index.end() ? nullptr : &m_DataMap[found->second];
}

void DataRecord_Default::Store(const char* func, const std::string& key, std::string value) {
    // The check sits here and not in Put because Init's pieces were already cut at these marks and
    // cannot break the rule.
    if (key.find_first_of("|:") != std::string::npos || value.find(kCellMark) != std::string::npos) {
        LogError(func, key, "Refused: a key may hold neither \"|\" nor \":\", a value no \"|\"");
        return;
    }
    Put(key, std::move(value));
    m_IsMapDirty = true;
}

void DataRecord_Default::Put(const std::string& key, std::string value) {
    // The current size is the position the new cell is about to take. Cells are never removed one
    // by one, only all together, so positions in the index stay valid.
    auto [found, added] = m_Index.try_emplace(key, m_DataMap.size());
    if (added)
        m_DataMap.push_back({key, std::move(value)});
    else
        m_DataMap[found->second].m_Value = std::move(value);
}

}  // namespace VadevFramework
