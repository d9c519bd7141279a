#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

// Why an expected failure (a file that cannot be read, bytes that do not
// parse) happened, in words for a log line.
struct Error {
    std::string reason;
};

// The result of an operation that can fail in an expected way: a value or
// the reason it could not be made. Callers test it before taking the value.
template <class T>
class [[nodiscard]] ErrorOr {
public:
    ErrorOr(T value) : m_Result(std::move(value)) {}
    ErrorOr(Error error) : m_Result(std::move(error)) {}

    bool ok() const { return m_Result.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T& value() { return std::get<0>(m_Result); }
    const T& value() const { return std::get<0>(m_Result); }
    T TakeValue() { return std::move(std::get<0>(m_Result)); }
    // Only when not ok().
    const std::string& error() const { return std::get<1>(m_Result).reason; }

private:
    std::variant<T, Error> m_Result;
};

// Success without a value, or the reason of the failure.
template <>
class [[nodiscard]] ErrorOr<void> {
public:
    ErrorOr() = default;
    ErrorOr(Error error) : m_Error(std::move(error)) {}

    bool ok() const { return !m_Error; }
    explicit operator bool() const { return ok(); }
    // Only when not ok().
    const std::string& error() const { return m_Error->reason; }

private:
    std::optional<Error> m_Error;
};

}  // namespace Engine
