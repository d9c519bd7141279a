#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VadevFramework {

// An immutable ordered group of ints; the view manager names groups of views
// with it. A default IntGroup holds no array at all and is distinct from
// Empty (a group over an empty array): it counts 0, contains nothing and is
// equal to every group. Combine and the minus operator build their result in
// a local list of their own, so a group is safe to read from any thread.
class IntGroup {
public:
    constexpr IntGroup() = default;
    // std::nullopt stands for a missing array and raises std::invalid_argument.
    constexpr explicit IntGroup(std::optional<std::vector<int>> args) : m_Ints(std::move(args)) {
        if (!m_Ints)
            throw std::invalid_argument(" ## Uni Exception ## Cls:IntGroup Func:Constructor Info:Args is null");
    }

    template <class... Ints>
    requires(std::convertible_to<Ints, int>&&...) static IntGroup Get(Ints... args) {
        return IntGroup(std::vector<int>{static_cast<int>(args)...});
    }

    // Constant-initialised, so usable from other static initialisers.
    static const IntGroup Empty;

    // Without an array: std::logic_error; outside the array: std::out_of_range.
    int operator[](int index) const;
    int Count() const;
    bool Contains(int intVal) const;

    // The union in first-seen order without repeats; Empty for no group.
    static IntGroup Combine(std::span<const IntGroup> args);
    template <class... Groups>
    requires(std::same_as<Groups, IntGroup>&&...) static IntGroup Combine(const Groups&... args) {
        const std::array<IntGroup, sizeof...(Groups)> all{args...};
        return Combine(std::span<const IntGroup>(all));
    }

    // The elements of this group that `other` lacks, in this group's order, repeats kept.
    IntGroup operator-(const IntGroup& other) const;

    // A group without an array equals every group (on either side); otherwise
    // equal means the same elements in the same order.
    bool Equals(const IntGroup& other) const;
    bool operator==(const IntGroup& other) const { return Equals(other); }

private:
    std::optional<std::vector<int>> m_Ints;
};

}  // namespace VadevFramework
