#pragma once

#include <string>

#include "media/photos/IPhotoModel.h"

namespace Nimbo {

// The per-photo settings: the save file "PhotoModel/<md5>.es3", named by the
// MD5 of the picture's full path (the path's text, not the file), holds
// "MD5Code", "E3DType", "EScreenType" and "Switch3D". A photo seen for the
// first time comes out 2D on the flat screen. Registered as the one
// IPhotoModel. Main thread only.
class PhotoModel final : public IPhotoModel {
public:
    static constexpr const char* kSaveFolder = "PhotoModel/";

    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }
    const std::string& Path() const override { return m_Path; }
    void SetPath(std::string path) override { m_Path = std::move(path); }
    Movie3DType E3DType() const override { return m_E3DType; }
    void SetE3DType(Movie3DType type) override { m_E3DType = type; }
    MovieScreenType EScreenType() const override { return m_EScreenType; }
    void SetEScreenType(MovieScreenType type) override { m_EScreenType = type; }
    void RequestSetting(std::function<void(bool)> callback) override;
    void ChangeE3DType(Movie3DType type) override;
    void ChangeScreenType(MovieScreenType type) override;

    // Stored and loaded with the other settings; nothing else reads it.
    bool Switch3D() const { return m_Switch3D; }
    // Computed on first use after each RequestSetting; the MD5 is saved under "MD5Code" when computed.
    const std::string& MD5Code();
    const std::string& SavePath();

private:
    std::string m_MD5;
    int m_Index = 0;
    std::string m_Path;
    Movie3DType m_E3DType = Movie3DType::Normal2D;
    MovieScreenType m_EScreenType = MovieScreenType::TypeSurface;
    bool m_Switch3D = true;
    std::string m_SavePath;
};

}  // namespace Nimbo
