/*
 * Prepares the state that figure code expects to find before it applies a style. SetUp points the
 * application's data path at the test's folder, registers a fresh model and fills it from an
 * instance of the packaged figure. A test then calls LoadCatalogue for the records and stores the
 * bundles or pictures it needs, which land in that same folder. Holder and SlotPicture read back
 * what the applied style changed.
 */
#include "avatar/support/AvatarFigureFixture.h"

#include "avatar/figure/AvatarUpdateData.h"
#include "avatar/records/AvatarCatalogue.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Application.h"
#include "framework/core/Container.h"
#include "framework/textures/TextureLoader.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/download/HttpDownLoader.h"
#include "support/BundleFiles.h"
#include "support/TestImages.h"

namespace NimboTest {

void AvatarFigureFixture::SetUp() {
    EngineTest::SetUp();
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::Instance();
    // The data path is global to the process. It is saved before the first assertion, so TearDown
    // can put it back even when the figure fails to load.
    m_SavedDataPath = Engine::Application::persistentDataPath();
    Engine::Application::SetPersistentDataPath(m_Data.path().string());
    m_Model = std::make_shared<Nimbo::AvatarModel>();
    VadevFramework::Container::RegistSingleton<Nimbo::IAvatarModel>(m_Model);
    Nimbo::AvatarUpdateData::Instance().Reset();

    m_Figure = Instantiate(PackageDir() + "/AssetBundle/avatarfigure.assetbundle", "AvatarFigure");
    ASSERT_TRUE(m_Figure);
    Engine::Transform* geometry = m_Figure->transform()->Find("AvatarTrans/Avatar/Geometry");
    auto skin = [geometry](const char* name) {
        return geometry->Find(name)->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    };
    m_Body = skin("Body");
    m_Model->SetAvatarRender(m_Body);
    m_Model->SetLower_jaw_teeth(skin("Lower_jaw_teeth"));
    m_Model->SetTongue(skin("Tongue"));
    m_Model->SetCurAvatar(m_Figure);
    m_Model->SetCurAvatarModel(m_Figure->transform()->Find("AvatarTrans/Avatar")->gameObject());
    for (const char* holder : {"Hair_GRP", "Glasses_GRP", "Cloth_GRP", "Pants_GRP", "Shoes_GRP"})
        m_Model->SetAvatarModels(holder, geometry->Find(holder)->gameObject());
    // Records the index of each shape under its name, so that code can go from a catalogue name
    // such as "BS_Eye.01" to the index the renderer needs.
    const auto& mesh = *m_Body->sharedMesh();
    for (int i = 0; i < mesh.blendShapeCount(); ++i) m_Model->BsDic().emplace(mesh.GetBlendShapeName(i), i);
    m_Model->SetTransparent(m_Transparent);
    m_Model->SetBoyMat(m_BoyMat);
    m_Model->SetGirlMat(m_GirlMat);
    m_Model->SetDefTexture2D(std::make_shared<Engine::Texture2D>(2, 2));
}

// Downloads and texture loading are ended while the data path is still the test's, before the old
// path returns.
void AvatarFigureFixture::TearDown() {
    Nimbo::HttpDownLoader::Instance().StopDownLoad();
    VadevFramework::TextureLoader::Shutdown();
    Engine::Application::SetPersistentDataPath(m_SavedDataPath);
    EngineTest::TearDown();
}

// Gives null when the bundle or the asset in it cannot be loaded. The bundle is unloaded with
// false, which leaves the loaded prefab usable for the instance made afterwards.
Engine::GameObject* AvatarFigureFixture::Instantiate(const std::string& bundlePath, const std::string& asset) const {
    auto bundle = Engine::AssetBundle::LoadFromFile(bundlePath);
    if (!bundle) return nullptr;
    auto prefab = bundle->LoadAsset<Engine::Prefab>(asset);
    bundle->Unload(false);
    return prefab ? Engine::Object::Instantiate(prefab) : nullptr;
}

void AvatarFigureFixture::LoadCatalogue(const nlohmann::json& reply, const std::string& sex,
                                        const std::string& rootPath) {
    // Works on a copy, so the caller's reply keeps its own root path. The default ends in a slash
    // because file paths such as "avatar/eyebrow_01.png" are relative to it. The copy is dumped to
    // text and read by the real catalogue reader, so a reply the reader rejects fails the test
    // here.
    nlohmann::json local = reply;
    local["Data"]["rootPath"] = rootPath.empty() ? m_Data.path().string() + "/" : rootPath;
    auto bean = Nimbo::AvatarCatalogue::Read(local.dump());
    ASSERT_TRUE(bean.ok()) << bean.error();
    m_Model->SetAvatarBean(bean.value());
    for (const auto& element : Nimbo::AvatarCatalogue::InIndexOrder(*bean.value()->Data->Element)) {
        m_Model->SetElementMap(element->Id, element);
        // Styles and colours of all elements share one map each, keyed by id alone. Should a bent
        // reply repeat an id, the later record replaces the earlier one.
        for (const auto& style : element->Styles) m_Model->StylesItemMap()[style->Id] = style;
        for (const auto& color : element->Colors) m_Model->ColorsItemMap()[color->Id] = color;
    }
    auto info = std::make_shared<Nimbo::AvatarInfo>();
    info->Sex = sex;
    m_Model->SetAvatarInfo(info);
}

// The file name is the MD5 of the URL, and the same URL is recorded for the style; both must come
// from the same string or the stored file is not found. The URL is made up from the style id, for
// example "style701.bundle", and is independent of the style's fileUrl in the catalogue.
void AvatarFigureFixture::StoreBundle(int styleId, const std::string& bytes) {
    const std::string url = "http://cloud.test/files/style" + std::to_string(styleId) + ".bundle";
    m_Data.Write(Nimbo::HttpDownLoader::md5(url), bytes);
    Nimbo::AvatarUpdateData::Instance().AbResUrlDic()[styleId] = url;
}

// The path is found through the catalogue only when LoadCatalogue was given no root path of its
// own.
void AvatarFigureFixture::StorePicture(const std::string& relativePath) {
    const auto png = EncodePng(4, 4, 4);
    m_Data.Write(relativePath, std::string(png.begin(), png.end()));
}

Engine::GameObject* AvatarFigureFixture::Holder(const std::string& name) const { return m_Model->GetAvatarModel(name); }

// A slot number outside the renderer's materials makes at() throw, whereas an empty slot gives
// null.
std::shared_ptr<Engine::Asset> AvatarFigureFixture::SlotPicture(int slot) const {
    const auto materials = m_Body->sharedMaterials();
    const auto& material = materials.at(static_cast<std::size_t>(slot));
    return material ? material->mainTexture() : nullptr;
}

}  // namespace NimboTest
