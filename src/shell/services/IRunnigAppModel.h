#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/java/JavaObject.h"
#include "shell/services/AppOrientation.h"

namespace Engine {
class Texture2D;
}

namespace Nimbo {

// One running 2D app window as the home keeps it (the home feature
// registers the class, a new record per resolve): the app's Java window,
// the texture over the picture the Android side renders, its orientation,
// single mode (the phone's touch screen drives the app) and the id of the
// timer that refreshes it (-1: none). The shell reads its package name.
// Java failures reach the caller. Main thread only.
class IRunnigAppModel {
public:
    virtual ~IRunnigAppModel() = default;
    virtual bool IsInit() const = 0;
    virtual const std::string& PkgName() const = 0;
    virtual void SetPkgName(const std::string& pkgName) = 0;
    virtual AppOrientation CurrentDir() const = 0;
    // A new orientation has the next UpdateApp remake the texture at the new size.
    virtual void SetCurrentDir(AppOrientation dir) = 0;
    // The Java window, made on first use.
    virtual const Platform::JavaObject& NativeWindow() = 0;
    // Null until a refresh has made it.
    virtual const std::shared_ptr<Engine::Texture2D>& Texture() const = 0;
    virtual void InitApp() = 0;
    virtual void CloseApp() = 0;
    virtual bool Single() const = 0;
    // True hands the phone's touch screen to the app's display (CONTROLAPP),
    // false takes it back (UNCONTROLAPP), each time it is set.
    virtual void SetSingle(bool single) = 0;
    virtual int TimerID() const = 0;
    virtual void SetTimerID(int id) = 0;
    virtual void BackApp() = 0;
    // One refresh of the texture; callBack (may be empty) runs at its end.
    virtual void UpdateApp(const std::function<void()>& callBack) = 0;
    virtual void SendWindowMessage(float xRatio, float yRatio, int action, int xPoi, int yPoi) = 0;
};

}  // namespace Nimbo
