/*
 * Builds table names and paths and holds the switch for the header check, which Parse reads on the
 * worker thread; hence the atomic.
 */
#include "framework/tables/TableHelper.h"

#include <atomic>

namespace VadevFramework {
namespace {

#ifdef NDEBUG
std::atomic<bool> s_FieldCheck{false};
#else
std::atomic<bool> s_FieldCheck{true};
#endif

}  // namespace

std::string TableHelper::GetTableFilePath(std::string_view tableName) {
    return "/config/" + std::string(tableName) + ".txt";
}

std::string TableHelper::FormatTableName(std::string_view tableName, std::string_view suffix) {
    return std::string(tableName) + "_" + std::string(suffix);
}

// Relaxed order is enough because no other data is published through this flag.
bool TableHelper::FieldCheckEnabled() { return s_FieldCheck.load(std::memory_order_relaxed); }

void TableHelper::SetFieldCheckEnabled(bool enabled) { s_FieldCheck.store(enabled, std::memory_order_relaxed); }

}  // namespace VadevFramework
