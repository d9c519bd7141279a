/*
 * Starts the root and the current folder at the app's data folder; on Android each RootPath call
 * works the root out again.
 */
#include "media/files/FileManagerModel.h"

#include "engine/core/Application.h"

namespace Nimbo {

FileManagerModel::FileManagerModel()
    : m_RootPath(Engine::Application::persistentDataPath()), m_CurrentPath(Engine::Application::persistentDataPath()) {}

const std::string& FileManagerModel::RootPath() {
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
        const std::string& data = Engine::Application::persistentDataPath();
        // For example, "/sd/Android/data/app/files" gives "/sd".
        m_RootPath = data.substr(0, data.find("/Android"));  // the whole folder when it has none
    }
    return m_RootPath;
}

}  // namespace Nimbo
