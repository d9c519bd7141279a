#pragma once

#include <string>

namespace VadevFramework {

// A key-value record of small persistent values (switches, the guided
// tour's progress). Values are read and written through typed views; a
// Set only changes the record in memory, Save makes it persistent.
class IDataRecord {
public:
    virtual ~IDataRecord() = default;

    // Loads the stored record, replacing what is in memory.
    virtual void Init() = 0;
    // Removes every value; the next Save stores an empty record.
    virtual void Reset() = 0;
    // Stores the record when it changed since the last save.
    virtual void Save() = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // The value read as an int (0 when new or empty) plus `offset`, stored back.
    virtual void AddInt(const std::string& key, int offset) = 0;
};

}  // namespace VadevFramework
