#pragma once

#include <string>

#include "framework/files/FileBytes.h"

namespace VadevFramework {

// Parses a table's file bytes into its table (nothing when the file is absent).
using DTableOnParse = void (*)(FileBytes fileData);

// What a read job needs to know of a table: its name (the N of
// "/config/N.txt") and the routine that parses its bytes.
struct TDTableMetaData {
    DTableOnParse m_OnParse = nullptr;
    std::string tableName;
};

}  // namespace VadevFramework
