/*
 * Checks the form of a package name, tracking whether the current part still lacks a character.
 */
#include "shell/util/PackageName.h"

namespace Nimbo {
namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool PackageName::IsValid(std::string_view name) {
    if (name.empty() || name.size() > kMaxLength) return false;
    // Starts true so that a leading dot fails like a double one; "a..b" fails at its second dot,
    // "a." after the loop.
    bool partEmpty = true;
    for (char c : name) {
        if (c == '.') {
            if (partEmpty) return false;
            partEmpty = true;
        } else if (IsNameCharacter(c)) {
            partEmpty = false;
        } else {
            return false;
        }
    }
    return !partEmpty;
}

}  // namespace Nimbo
