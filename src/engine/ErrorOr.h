#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Engine {

// Why an expected failure (a bad file, a missing scene) produced nothing.
struct Error {
    std::string reason;
};

// The outcome of an operation that can fail in an expected way: a T, or the
// Error that says why there is none. The caller tests it before taking the
// value and logs the reason in its own words.
template <class T>
class [[nodiscard]] ErrorOr {
public:
    ErrorOr(T value) : m_Outcome(std::move(value)) {}
    ErrorOr(Error error) : m_Outcome(std::move(error)) {}

    bool IsError() const { return std::holds_alternative<Error>(m_Outcome); }
    explicit operator bool() const { return !IsError(); }
    // Only when not IsError().
    T& Value() { return std::get<T>(m_Outcome); }
    const T& Value() const { return std::get<T>(m_Outcome); }
    // Only when IsError().
    const std::string& Reason() const { return std::get<Error>(m_Outcome).reason; }

private:
    std::variant<T, Error> m_Outcome;
};

}  // namespace Engine
