#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/files/IDataRecord.h"

namespace VadevFramework {

// The data record kept as one player-preferences text under "DataRecord":
// for every cell, in the order keys were first set, "|", the key, ":" and
// the value ("|guide_1:1|guidekey_1:17"). Every value is held as text:
// bools as "1"/"0" (true exactly when "1"), ints as decimal text, floats as
// general decimal text of up to 7 significant digits; an empty value reads
// as 0.
//
// Guards of the stored form: a Set whose key holds "|" or ":" or whose value
// holds "|" would corrupt the record, so it is refused with an error line
// and changes nothing. A value that is not a number, read through the int or
// float view, gives the caller's default with an error line. When loading,
// a piece without ":" is skipped with a warning and a key stored twice keeps
// its first place and its last value.
//
// Main thread only.
class DataRecord_Default : public IDataRecord {
public:
    struct RecordCell {
        std::string m_Key;
        std::string m_Value;
    };

    void Init() override;
    void Reset() override;
    void Save() override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void AddInt(const std::string& key, int offset) override;

private:
    const RecordCell* Find(const std::string& key) const;
    // Creates the cell when missing; refuses, with an error line, a key or value the stored form can't hold.
    void Store(const char* func, const std::string& key, std::string value);
    void Put(const std::string& key, std::string value);

    // m_DataMap in insertion order, with an index from key to position.
    std::vector<RecordCell> m_DataMap;
    std::unordered_map<std::string, size_t> m_Index;
    bool m_IsMapDirty = false;
};

}  // namespace VadevFramework
