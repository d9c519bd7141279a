#include "ScriptReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace NimboHost {
namespace {

// Every line the reader gives, in order; over-long ones as "<over-long>".
std::vector<std::string> ReadAll(ScriptReader& reader) {
    std::vector<std::string> lines;
    while (std::optional<ScriptReader::Line> line = reader.Next(true))
        lines.push_back(line->overLong ? "<over-long>" : line->text);
    return lines;
}

TEST(ScriptReader, SkipsAnOverLongLineToItsEndAndReadsTheNext) {
    const std::string longest(ScriptReader::kMaxLineBytes, 'x');
    struct Case {
        std::string input;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\n" + longest + "y\nb\n", {"a", "<over-long>", "b"}},
        {longest + "\nb", {longest, "b"}},
        {"a\n" + std::string(3 * ScriptReader::kMaxLineBytes, 'x'), {"a", "<over-long>"}},
        {"\n\nlast without an end", {"", "", "last without an end"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        ScriptReader reader(std::make_unique<std::istringstream>(c.input));
        EXPECT_EQ(ReadAll(reader), c.lines) << c.input.substr(0, 40);
        EXPECT_EQ(reader.Failure(), std::nullopt);
    }
}

// An input without end, one short line at a time, counting what is read.
class EndlessLines : public std::streambuf {
public:
    std::atomic<long> produced{0};

protected:
    int_type underflow() override {
        ++produced;
        setg(m_Line, m_Line, m_Line + 2);
        return traits_type::to_int_type(m_Line[0]);
    }

private:
    char m_Line[2] = {'x', '\n'};
};

struct EndlessInput : std::istream {
    EndlessInput() : std::istream(&lines) {}
    EndlessLines lines;
};

TEST(ScriptReader, AFastInputIsReadAheadOnlySoFar) {
    auto owned = std::make_unique<EndlessInput>();
    EndlessLines& lines = owned->lines;
    ScriptReader reader(std::move(owned));
    for (long taken = 1; taken <= 200; ++taken) {
        ASSERT_TRUE(reader.Next(true));
        // The lines waiting, the one being read and the one waiting for room.
        EXPECT_LE(lines.produced.load() - taken, static_cast<long>(ScriptReader::kMaxLinesAhead) + 2);
    }
}

TEST(ScriptReader, AFailedReadEndsTheInputWithItsReason) {
    // Reading a process's memory at address 0 fails (nothing is mapped there).
    ScriptReader reader(std::make_unique<std::ifstream>("/proc/self/mem"));
    EXPECT_TRUE(ReadAll(reader).empty());
    EXPECT_EQ(reader.Failure(), "Input/output error");
}

}  // namespace
}  // namespace NimboHost
