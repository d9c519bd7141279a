#pragma once

#include <functional>
#include <string>

#include "media/settings/MovieTypes.h"

namespace Nimbo {

// The photo viewer's shared state: the entry of the shared file model's
// FileDataList it shows, the picture's path and its settings (frame
// layout and screen shape), kept per photo in a save file of its own.
// One shared instance lives for the process. Main thread only.
class IPhotoModel {
public:
    virtual ~IPhotoModel() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual const std::string& Path() const = 0;
    virtual void SetPath(std::string path) = 0;
    virtual Movie3DType E3DType() const = 0;
    // Stores it without saving (ChangeE3DType saves).
    virtual void SetE3DType(Movie3DType type) = 0;
    virtual MovieScreenType EScreenType() const = 0;
    // Stores it without saving (ChangeScreenType saves).
    virtual void SetEScreenType(MovieScreenType type) = 0;
    // Loads the settings of the picture at Path and calls `callback` before
    // it returns: true once loaded, false (with a log line) when no file is
    // at Path.
    virtual void RequestSetting(std::function<void(bool)> callback) = 0;
    virtual void ChangeE3DType(Movie3DType type) = 0;
    virtual void ChangeScreenType(MovieScreenType type) = 0;
};

}  // namespace Nimbo
