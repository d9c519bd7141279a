#pragma once

#include "shell/message/IOpenSceneModel.h"

namespace Nimbo {

// The scene request model, one shared instance for the process. Entries are
// added as the texts come and never cleared here: a request adds entries or
// overwrites those of the same key. Main thread only.
class OpenSceneModel : public IOpenSceneModel {
public:
    const std::string& ParamJson() const override { return paramJson; }
    void SetParamJson(const std::string& text) override;
    TextDictionary& ParamDir() override { return paramDir; }
    const std::string& CallbackJson() const override { return callbackJson; }
    void SetCallbackJson(const std::string& text) override;
    TextDictionary& CallbackDir() override { return callbackDir; }

private:
    std::string paramJson;
    std::string callbackJson;
    TextDictionary paramDir;
    TextDictionary callbackDir;
};

}  // namespace Nimbo
