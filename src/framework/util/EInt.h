#pragma once

#include <cstdint>
#include <string>

namespace VadevFramework {

// The two masks of every EInt in the process.
struct EIntConst {
    static constexpr std::uint32_t DATA_KEY = 0x5A17C3E9u;
    static constexpr std::uint32_t CRC_KEY = 0x3C96A5D1u;
};

// An int kept as two words so that a memory editor that changes one of them
// is noticed: m_d is the value masked with DATA_KEY, m_c is m_d masked with
// CRC_KEY. A value whose words do not match reads 0, as does the default
// EInt. The configuration tables keep their integer id columns in it.
class EInt {
public:
    constexpr EInt() = default;
    constexpr EInt(int value) { SetValue(value); }

    constexpr int GetValue() const {
        if (m_d == 0 && m_c == 0) return 0;
        if ((m_d ^ EIntConst::CRC_KEY) != m_c) return 0;
        return static_cast<int>(m_d ^ EIntConst::DATA_KEY);
    }

    constexpr void SetValue(int val) {
        m_d = static_cast<std::uint32_t>(val) ^ EIntConst::DATA_KEY;
        m_c = m_d ^ EIntConst::CRC_KEY;
    }

    constexpr operator int() const { return GetValue(); }
    std::string ToString() const { return std::to_string(GetValue()); }

private:
    std::uint32_t m_d = 0;
    std::uint32_t m_c = 0;
};

}  // namespace VadevFramework
