#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "avatar/model/AvatarModel.h"
#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace NimboTest {

// The avatar model of a test, filled as the loading and figure screens fill
// it: the catalogue of AvatarCatalogueJson (its root path a folder of the
// test, so that pictures are local files) with its indexes, and the app's
// sample figure template ("avatarfigure") made and registered (its body,
// teeth and tongue, its shapes, its attachment objects, the figure object),
// with the body materials and the transparent material. The downloader's data folder
// is the test's. The log is captured.
class AvatarFigureFixture : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Takes in the reply as the loading screen does, with a root path of
    // its own (by default the test's folder); the figure of that sex.
    void LoadCatalogue(const nlohmann::json& reply, const std::string& sex, const std::string& rootPath = {});
    // Stores the style's bundle bytes as the downloader would have, under its
    // URL, and makes the URL known to the style application.
    void StoreBundle(int styleId, const std::string& bytes);
    // A picture file under the root path.
    void StorePicture(const std::string& relativePath);
    Engine::GameObject* Holder(const std::string& name) const;
    Engine::GameObject* Instantiate(const std::string& bundlePath, const std::string& asset) const;
    // The material slot's picture (null for none).
    std::shared_ptr<Engine::Asset> SlotPicture(int slot) const;

    TempFolder m_Data;
    LogCapture m_Log;
    std::shared_ptr<Nimbo::AvatarModel> m_Model;
    Engine::GameObject* m_Figure = nullptr;
    Engine::SkinnedMeshRenderer* m_Body = nullptr;
    std::shared_ptr<Engine::Material> m_Transparent = std::make_shared<Engine::Material>("Unlit/Transparent");
    std::shared_ptr<Engine::Material> m_BoyMat = std::make_shared<Engine::Material>("Boy");
    std::shared_ptr<Engine::Material> m_GirlMat = std::make_shared<Engine::Material>("Girl");

private:
    std::string m_SavedDataPath;
};

}  // namespace NimboTest
