/*
 * Keeps the shown photo's settings and stores them in a save file whose name comes from the
 * photo's path. After SetPath, RequestSetting must run before a Change call: it drops the cached
 * hash and file name, which are otherwise reused as they are.
 */
#include "media/photos/PhotoModel.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "framework/util/MD5.h"
#include "media/settings/SavedSettingEnum.h"
#include "platform/save/SaveSystem.h"

namespace Nimbo {
namespace {

constexpr const char* kPhotoMD5CodeKey = "MD5Code";
constexpr const char* kPhotoE3DTypeKey = "E3DType";
constexpr const char* kPhotoEScreenTypeKey = "EScreenType";
constexpr const char* kPhotoSwitch3DKey = "Switch3D";

bool IsPhotoFile(const std::string& path) {
    std::error_code error;
    // With the error code a failed lookup gives false instead of throwing; a folder gives false
    // too.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

const std::string& PhotoModel::MD5Code() {
    if (m_MD5.empty()) {
        // Hashes the path's text, so a moved or renamed photo gets another file.
        m_MD5 = VadevFramework::MD5::Get(m_Path);
        Platform::SaveSystem::Instance().Save(kPhotoMD5CodeKey, m_MD5, kSaveFolder + m_MD5 + ".es3");
    }
    return m_MD5;
}

const std::string& PhotoModel::SavePath() {
    if (m_SavePath.empty()) m_SavePath = kSaveFolder + MD5Code() + ".es3";
    return m_SavePath;
}

void PhotoModel::RequestSetting(std::function<void(bool)> callback) {
    // An empty string means "not computed yet". Without both clears the next photo would read and
    // write the former one's file.
    m_MD5.clear();
    m_SavePath.clear();
    if (!IsPhotoFile(m_Path)) {
        Engine::Debug::LogError("文件路径不存在或已被删除！");
        callback(false);
        return;
    }
    const std::string& file = SavePath();
    Platform::SaveSystem& save = Platform::SaveSystem::Instance();
    if (save.Load<std::string>(kPhotoMD5CodeKey, "", file) != m_MD5) {
        m_Switch3D = true;
        m_E3DType = Movie3DType::Normal2D;
        m_EScreenType = MovieScreenType::TypeSurface;
        save.Save(kPhotoSwitch3DKey, m_Switch3D, file);
        save.Save(kPhotoE3DTypeKey, static_cast<int>(m_E3DType), file);
        save.Save(kPhotoEScreenTypeKey, static_cast<int>(m_EScreenType), file);
    } else {
        m_E3DType = LoadSavedSettingEnum("PhotoModel", kPhotoE3DTypeKey, Movie3DType::Normal2D, file);
        m_EScreenType = LoadSavedSettingEnum("PhotoModel", kPhotoEScreenTypeKey, MovieScreenType::TypeSurface, file);
        m_Switch3D = save.Load<bool>(kPhotoSwitch3DKey, true, file);
    }
    callback(true);
}

void PhotoModel::ChangeE3DType(Movie3DType type) {
    // The member changes with the file, so E3DType() agrees with what was saved without a reload.
    m_E3DType = type;
    Platform::SaveSystem::Instance().Save(kPhotoE3DTypeKey, static_cast<int>(type), SavePath());
}

void PhotoModel::ChangeScreenType(MovieScreenType type) {
    m_EScreenType = type;
    Platform::SaveSystem::Instance().Save(kPhotoEScreenTypeKey, static_cast<int>(type), SavePath());
}

}  // namespace Nimbo
