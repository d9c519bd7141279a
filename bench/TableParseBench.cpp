#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/DataStreamReader.h"
#include "framework/tables/TDTable.h"
#include "framework/tables/TxtReader.h"
#include "framework/util/EInt.h"

namespace {

using VadevFramework::DataStreamReader;
using VadevFramework::EInt;
using VadevFramework::FieldHeadIndex;

constexpr int kRows = 50'000;

// A row of the generated table, in the shape of every table's row class
// (its texts view the table's text).
class TDBench {
public:
    int id() const { return m_Id; }
    static FieldHeadIndex GetFieldHeadIndex() {
        return {{"Id", 0},    {"Name", 1}, {"Count", 2}, {"Rate", 3},  {"Enabled", 4},
                {"Group", 5}, {"Tag", 6},  {"Note", 7},  {"Score", 8}, {"Link", 9}};
    }
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex) {
        for (int col = dataR.MoreFieldOnRow(); col != -1; col = dataR.MoreFieldOnRow()) {
            switch (filedIndex[static_cast<size_t>(col)]) {
                case 0: m_Id = dataR.ReadInt(); break;
                case 1: m_Name = dataR.ReadStringView(); break;
                case 2: m_Count = dataR.ReadInt(); break;
                case 3: m_Rate = dataR.ReadFloat(); break;
                case 4: m_Enabled = dataR.ReadBool(); break;
                case 5: m_Group = dataR.ReadInt(); break;
                case 6: m_Tag = dataR.ReadStringView(); break;
                case 7: m_Note = dataR.ReadStringView(); break;
                case 8: m_Score = dataR.ReadFloat(); break;
                case 9: m_Link = dataR.ReadStringView(); break;
                default: dataR.SkipField(); break;
            }
        }
    }

private:
    EInt m_Id;
    std::string_view m_Name;
    EInt m_Count;
    float m_Rate = 0;
    bool m_Enabled = false;
    EInt m_Group;
    std::string_view m_Tag;
    std::string_view m_Note;
    float m_Score = 0;
    std::string_view m_Link;
};

class TDBenchTable : public VadevFramework::TDTable<TDBenchTable, TDBench, int> {
public:
    static constexpr std::string_view kRowName = "TDBench";
    static constexpr std::string_view kFileName = "bench";
};

// 10 columns, 50,000 rows, about 5 MB.
const std::string& GeneratedTable() {
    static const std::string text = [] {
        std::string t = "id\tname\tcount\trate\ton\tgroup\ttag\tnote\tscore\tlink\n"
                        "int\tstring\tint\tfloat\tbool\tint\tstring\tstring\tfloat\tstring\n"
                        "Id\tName\tCount\tRate\tEnabled\tGroup\tTag\tNote\tScore\tLink\n";
        for (int i = 0; i < kRows; ++i) {
            const std::string n = std::to_string(i);
            t += n + "\tname_" + n + "\t" + std::to_string(i * 7 % 1000) + "\t0." + std::to_string(i % 97) + "\t" +
                 (i % 2 ? "true" : "0") + "\t" + std::to_string(i % 12) + "\ttag_" + std::to_string(i % 31) +
                 "\ta note for the row number " + n + "\t" + std::to_string(i % 500) + ".25" +
                 "\thttps://example.com/items/" + n + "\n";
        }
        return t;
    }();
    return text;
}

// A copy of the table's bytes, made outside the measured time: a read job
// moves the bytes it read into the parse, it does not copy them.
std::string Bytes(benchmark::State& state) {
    state.PauseTiming();
    std::string bytes = GeneratedTable();
    state.ResumeTiming();
    return bytes;
}

void SetRate(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(GeneratedTable().size()));
}

// The baseline: the same bytes split into one text per line, nothing more.
void BM_TableSplitLines(benchmark::State& state) {
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        std::vector<std::string> lines;
        size_t begin = 0;
        while (begin < text.size()) {
            size_t end = text.find('\n', begin);
            if (end == std::string::npos) end = text.size();
            lines.emplace_back(text, begin, end - begin);
            begin = end + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
    SetRate(state);
}
BENCHMARK(BM_TableSplitLines)->Unit(benchmark::kMillisecond);

// Lines and cells (TxtReader), from a copy of the bytes as a read job hands them over.
void BM_TableSplitCells(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes = Bytes(state);
        VadevFramework::TxtReader reader;
        reader.ParseData(std::move(bytes), DataStreamReader::FIELDNAME_ROW);
        benchmark::DoNotOptimize(reader.GetRows());
    }
    SetRate(state);
}
BENCHMARK(BM_TableSplitCells)->Unit(benchmark::kMillisecond);

// The whole parse into an empty table, as at start-up: split, typed rows,
// the key map and the row list. Emptying the table of the previous round is
// not measured.
void BM_TableParseRows(benchmark::State& state) {
    const std::string header = GeneratedTable().substr(0, GeneratedTable().find("\n0\t") + 1);
    for (auto _ : state) {
        state.PauseTiming();
        TDBenchTable::Parse(header);
        state.ResumeTiming();
        TDBenchTable::Parse(Bytes(state));
        benchmark::DoNotOptimize(TDBenchTable::count());
    }
    SetRate(state);
}
BENCHMARK(BM_TableParseRows)->Unit(benchmark::kMillisecond);

}  // namespace
