#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "framework/files/FileBytes.h"
#include "framework/tables/DataStreamReader.h"
#include "framework/tables/RowKeyIndex.h"
#include "framework/tables/TDTableMetaData.h"
#include "framework/tables/TableHelper.h"

namespace VadevFramework {

// The shape every configuration table shares: the rows of one table file,
// kept in file order and by their Id (an int or a text), as shared read-only
// rows (a row handed out stays valid after a reload). All rows of a parse
// live in one block with the file's text, which each row handed out keeps
// alive: a row's string fields may be views into that text
// (DataStreamReader's View reads), and an accessor may return such a view.
// It lives as long as its row: whoever keeps the text longer copies it. A table class derives from TDTable<itself, its row, its key> and
// names itself with public constants:
//   kRowName         the row class's name ("TDGuide"); the table's name is it + "Table"
//   kFileName        the default table file ("guide")
//   kFieldCheckName  (optional) the name under which the development check
//                    of TableHelper compares the file's columns ("GuideTable")
//   kAbsentFileIsEmpty (optional, true) an absent file empties the table
//                    without a message instead of failing its parse
// The row class gives `static FieldHeadIndex GetFieldHeadIndex()`,
// `void ReadRow(DataStreamReader&, const std::vector<int>& filedIndex)` and
// `id()`.
//
// Parse empties the table and fills it again from the file's bytes: one row
// per data row, a row whose key is already present is dropped with the line
// "Invaild,  <table> Id already exists <key>", and "Parse Success <row>" ends
// it; an empty file gives an empty table. A file that is absent or not a
// table makes Parse throw (the table stays empty); the read job logs it.
// Lookups of a missing key log
// "Can't find key <key> in <row>": an error for int keys, a warning for text.
//
// The table is filled by the table worker while the main thread may read it:
// one lock per table, held by Parse while it fills and by every lookup.
template <class Table, class Row, class Key>
class TDTable {
public:
    using RowPtr = std::shared_ptr<const Row>;

    static TDTableMetaData metaData() { return {&Table::Parse, std::string(Table::kFileName)}; }

    static void Parse(FileBytes fileData) {
        std::lock_guard guard(s_Lock);
        m_DataCache.Reset(0);
        m_DataList.clear();
        if (!fileData) {
            if constexpr (requires { requires Table::kAbsentFileIsEmpty; }) return;
            throw std::runtime_error("the table file is absent or unreadable");
        }
        if (fileData->empty()) {  // a file with nothing in it is a table without rows, not a broken one
            Engine::Debug::Log("Parse Success " + std::string(Table::kRowName));
            return;
        }
        DataStreamReader dataR(std::move(*fileData));
        const int rowCount = dataR.GetRowCount();
        const FieldHeadIndex fields = Row::GetFieldHeadIndex();
        const std::vector<int> filedIndex = dataR.GetFieldIndex(fields);
        if constexpr (requires { Table::kFieldCheckName; })
            if (TableHelper::FieldCheckEnabled()) dataR.CheckFieldMatch(fields, Table::kFieldCheckName);
        m_DataCache.Reset(static_cast<size_t>(rowCount));
        m_DataList.reserve(static_cast<size_t>(rowCount));
        auto block = std::make_shared<RowBlock>();
        block->text = dataR.Text();
        block->rows.reserve(static_cast<size_t>(rowCount));
        for (int i = 0; i < rowCount; ++i) {
            Row& row = block->rows.emplace_back();
            row.ReadRow(dataR, filedIndex);
            OnAddRow(RowPtr(block, &row));
        }
        Engine::Debug::Log("Parse Success " + std::string(Table::kRowName));
    }

    static void Reload(FileBytes fileData) { Parse(std::move(fileData)); }

    static int count() {
        std::lock_guard guard(s_Lock);
        return static_cast<int>(m_DataList.size());
    }

    static std::vector<RowPtr> dataList() {
        std::lock_guard guard(s_Lock);
        return m_DataList;
    }

    static RowPtr GetData(const Key& key) {
        {
            std::lock_guard guard(s_Lock);
            if (const RowPtr* found = FindRow(key)) return *found;
        }
        const std::string line = "Can't find key " + KeyText(key) + " in " + std::string(Table::kRowName);
        if constexpr (std::is_integral_v<Key>)
            Engine::Debug::LogError(line);
        else
            Engine::Debug::LogWarning(line);
        return nullptr;
    }

protected:
    using KeyArg = typename RowKeyIndex<Key>::KeyArg;

    // The key as a log line shows it (a text key escaped).
    static std::string KeyText(KeyArg key) {
        if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else
            return Engine::LogText::Escaped(key);
    }

    // The row of that key, or null. Called with the lock held.
    static const RowPtr* FindRow(KeyArg key) {
        const std::ptrdiff_t place = m_DataCache.Find(key, KeyAt);
        return place < 0 ? nullptr : &m_DataList[static_cast<size_t>(place)];
    }

    // Called by Parse with the lock held.
    static void OnAddRow(RowPtr row) {
        const auto& key = row->id();
        if (m_DataCache.Insert(key, static_cast<std::uint32_t>(m_DataList.size()), KeyAt) >= 0) {
            Engine::Debug::LogError("Invaild,  " + std::string(Table::kRowName) + "Table Id already exists " +
                                    KeyText(key));
            return;
        }
        m_DataList.push_back(std::move(row));
    }

    static inline std::mutex s_Lock;
    // Each kept row's place in m_DataList, by key.
    static inline RowKeyIndex<Key> m_DataCache;
    static inline std::vector<RowPtr> m_DataList;

private:
    // The rows of one parse and the text their string fields view.
    struct RowBlock {
        std::shared_ptr<const std::string> text;
        std::vector<Row> rows;
    };

    static decltype(auto) KeyAt(std::uint32_t place) { return m_DataList[place]->id(); }
};

}  // namespace VadevFramework
