#pragma once

#include <string>

namespace Nimbo {

// What the voice toast (view 28) says: one shared instance in the
// container; empty until someone sets it.
class IVoiceToastModel {
public:
    virtual ~IVoiceToastModel() = default;
    virtual const std::string& Content() const = 0;
    virtual void SetContent(std::string content) = 0;
};

}  // namespace Nimbo
