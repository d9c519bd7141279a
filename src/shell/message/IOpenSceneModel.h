#pragma once

#include <map>
#include <string>

namespace Nimbo {

// The last scene request of the Android side ("OPEN_SCENE_EVENT"): its
// "param" and "callback" values as JSON text, and the top-level entries of
// each as texts, gathered over all requests. Readers remove an entry once
// they have used it.
class IOpenSceneModel {
public:
    using TextDictionary = std::map<std::string, std::string>;

    virtual ~IOpenSceneModel() = default;

    virtual const std::string& ParamJson() const = 0;
    // Keeps the text and adds its entries to ParamDir; throws when a
    // non-blank text is not a JSON object of strings (and nulls, skipped).
    virtual void SetParamJson(const std::string& text) = 0;
    virtual TextDictionary& ParamDir() = 0;
    virtual const std::string& CallbackJson() const = 0;
    // As SetParamJson, for CallbackDir.
    virtual void SetCallbackJson(const std::string& text) = 0;
    virtual TextDictionary& CallbackDir() = 0;
};

}  // namespace Nimbo
