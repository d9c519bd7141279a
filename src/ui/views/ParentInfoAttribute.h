#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "ui/views/FindType.h"

namespace VadevFramework {

// Class metadata: where a view class's scene objects are placed. A class
// declares it as a static member named kParentInfo, which its subclasses
// inherit and may hide with their own (the most derived declaration wins):
//
//   class ToastView : public AnimViewBase<IToastPresenter> {
//   public:
//       static constexpr ParentInfoAttribute kParentInfo{FindType::FindWithName, "Canvas"};
//   };
//
// ParentInfoOf<T>() reads it. The default form is FindType::None with an
// empty parameter.
struct ParentInfoAttribute {
    FindType type = FindType::None;
    std::string_view param;

    constexpr ParentInfoAttribute() = default;
    constexpr ParentInfoAttribute(FindType findType, std::string_view findParam) : type(findType), param(findParam) {}
};

template <class T>
concept DeclaresParentInfo = requires {
    { T::kParentInfo } -> std::convertible_to<ParentInfoAttribute>;
};

// The class's declaration, inherited ones included; none when it has none.
template <class T>
constexpr std::optional<ParentInfoAttribute> ParentInfoOf() {
    if constexpr (DeclaresParentInfo<T>)
        return T::kParentInfo;
    else
        return std::nullopt;
}

}  // namespace VadevFramework
