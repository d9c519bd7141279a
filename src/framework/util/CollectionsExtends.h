#pragma once

#include <cstddef>
#include <vector>

namespace VadevFramework {

// List and map helpers that never fail on a bad index or a missing key: a
// missing list (nullptr) or an index outside it gives false or the type's
// default value. Stateless; callable from any thread on data the caller owns.
class CollectionsExtends {
public:
    template <class T>
    static bool IsValid(const std::vector<T>* arr, int index) {
        return arr && index >= 0 && static_cast<std::size_t>(index) < arr->size();
    }

    // On failure `t` is set to T's default value.
    template <class T>
    static bool TryGetValue(const std::vector<T>* arr, int index, T& t) {
        if (!IsValid(arr, index)) {
            t = T{};
            return false;
        }
        t = (*arr)[static_cast<std::size_t>(index)];
        return true;
    }

    template <class T>
    static bool TrySetValue(std::vector<T>* arr, int index, const T& t) {
        if (!IsValid<T>(arr, index)) return false;
        (*arr)[static_cast<std::size_t>(index)] = t;
        return true;
    }

    template <class T>
    static T GetValueAnyway(const std::vector<T>* arr, int index) {
        return IsValid(arr, index) ? (*arr)[static_cast<std::size_t>(index)] : T{};
    }

    // For std::map and std::unordered_map.
    template <class Map>
    requires requires { typename Map::mapped_type; }
    static typename Map::mapped_type GetValueAnyway(const Map& dic, const typename Map::key_type& key) {
        auto found = dic.find(key);
        return found != dic.end() ? found->second : typename Map::mapped_type{};
    }

    // The elements of `src` followed by those of `target`.
    template <class T>
    static std::vector<T> Combine(const std::vector<T>& src, const std::vector<T>& target) {
        if (src.empty()) return target;
        if (target.empty()) return src;
        std::vector<T> result;
        result.reserve(src.size() + target.size());
        result.insert(result.end(), src.begin(), src.end());
        result.insert(result.end(), target.begin(), target.end());
        return result;
    }
};

}  // namespace VadevFramework
