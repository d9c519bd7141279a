#pragma once

#include <string>

namespace Engine {

// The player preferences: int, float and text values by key, kept in memory
// and written to "PlayerPrefs.json" in the data folder
// (Application::persistentDataPath()) only when Save() is called.
//
// Values are typed: a key holds one kind of value, a Set of another kind
// replaces it, and reading it as another kind gives the default.
//
// The file is read on first use (the data folder is taken at that moment and
// kept until Reload). A missing file starts empty. A file that cannot be
// read, or that is not a JSON object (a syntax error, bad UTF-8, a NUL, a
// number out of range), is logged at error level with its path and the
// reason, is renamed "PlayerPrefs.json.unreadable-N" (the first free N) so
// that no save replaces the user's settings, and the values start empty; if
// it cannot be renamed, Save refuses to replace it. A path there that is not
// a regular file (a folder) is logged and left alone. Entries of a wrong
// shape or type are logged the same way and skipped, the well-formed ones are
// kept. Save() replaces the file atomically: a temporary file of a unique
// name beside it, flushed, then renamed over it. A symbolic link to the file
// stays a link: the file it names is replaced.
//
// Main thread only; no locks.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // False when the write failed (logged at error level); the values stay in memory.
    static bool Save();

    // Drops the values in memory (unsaved changes included) and reads the
    // file of the current data folder again. For the host and for tests that
    // change the data folder.
    static void Reload();
};

}  // namespace Engine
