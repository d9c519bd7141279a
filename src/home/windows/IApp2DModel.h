#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/assets/Texture2D.h"
#include "shell/services/AppOrientation.h"

namespace Nimbo {

// The mirror of the phone's own launcher screen (view 35): its Java window
// and the texture over the picture the Android side renders. Main thread only.
class IApp2DModel {
public:
    virtual ~IApp2DModel() = default;

    virtual bool IsInit() const = 0;
    virtual void SetPkgName(const std::string& pkgName) = 0;
    virtual AppOrientation CurrentDir() const = 0;
    // A change of orientation remakes the texture at the next refresh.
    virtual void SetCurrentDir(AppOrientation dir) = 0;
    // The mirrored screen's size in pixels, read from the Java window now.
    virtual glm::vec2 Size() = 0;
    virtual const std::shared_ptr<Engine::Texture2D>& Texture() const = 0;
    virtual void InitApp() = 0;
    virtual void CloseApp() = 0;
    virtual void UpdateApp(const std::function<void()>& callBack) = 0;
};

}  // namespace Nimbo
