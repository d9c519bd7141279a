#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

// A text file loaded as an asset (JSON, plain text), held whole.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}
    const std::string& text() const { return m_Text; }

private:
    std::string m_Text;
};

}  // namespace Engine
