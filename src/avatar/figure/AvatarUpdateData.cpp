/*
 * Records style and colour choices in the figure's refs and applies them to the 3D figure.
 * Recording and applying are separate calls: the update-map methods touch only the record, while
 * UpdateStyle and UpdateColor look the ids up in the catalogue and change the scene. Models and
 * pictures take a second step when their data arrives, guarded by the generation taken when the
 * choice was made. A newly placed model then gets its colour from the record, so the record should
 * be updated before the style is applied.
 */
#include "avatar/figure/AvatarUpdateData.h"

#include <string>
#include <vector>

#include "avatar/figure/ArgbColor.h"
#include "avatar/figure/AvatarFigureParts.h"
#include "avatar/figure/AvatarStyleModel.h"
#include "avatar/records/AvatarRefs.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "framework/core/Container.h"
#include "framework/textures/TextureLoader.h"
#include "framework/util/UniError.h"
#include "shell/download/HttpDownLoader.h"

namespace Nimbo {
namespace {

constexpr const char* kUpdateDataCls = "AvatarUpdateData";

}  // namespace

void AvatarUpdateData::OnSingletonInit() { m_Model = VadevFramework::Container::Resolve<IAvatarModel>(); }

void AvatarUpdateData::Reset() {
    m_Model = VadevFramework::Container::Resolve<IAvatarModel>();
    m_AbResUrlDic.clear();
    m_CurrentName.clear();
    // With its entry gone, a pending load no longer counts as current. The counters keep running,
    // so a choice made after the reset cannot match a load begun before it.
    m_ModelGenerations.Clear();
    m_SlotGenerations.Clear();
}

// Returns a pointer into the live record, so edits through it change the figure's refs directly. A
// null `func` makes a missing figure silent, which the plain lookup uses.
std::vector<RefsItem>* AvatarUpdateData::FigureRefs(const char* func) const {
    if (m_Model && m_Model->AvatarInfo()) return &m_Model->AvatarInfo()->Refs;
    if (func) VadevFramework::UniError::Log(kUpdateDataCls, func, "no figure to record the choice in");
    return nullptr;
}

RefsItem AvatarUpdateData::UpdateStyleMap(int elementId, int styleId) {
    std::vector<RefsItem>* refs = FigureRefs("UpdateStyleMap");
    // Without a figure the caller still gets a ref, holding just this style and no colour.
    return refs ? AvatarRefs::SetStyle(*refs, elementId, styleId) : RefsItem{elementId, styleId, std::nullopt};
}

RefsItem AvatarUpdateData::UpdateColorMap(int elementId, int colorId) {
    std::vector<RefsItem>* refs = FigureRefs("UpdateColorMap");
    return refs ? AvatarRefs::SetColor(*refs, elementId, colorId) : RefsItem{elementId, std::nullopt, colorId};
}

std::optional<RefsItem> AvatarUpdateData::GetRefsByElementId(int elementId) const {
    const std::vector<RefsItem>* refs = FigureRefs(nullptr);
    const RefsItem* ref = refs ? AvatarRefs::Find(*refs, elementId) : nullptr;
    return ref ? std::optional<RefsItem>(*ref) : std::nullopt;
}

void AvatarUpdateData::UpdateStyle(const RefsItem& refsItem) {
    if (!m_Model) return;
    const auto element = m_Model->ElementMap().find(refsItem.ElementId);
    if (element == m_Model->ElementMap().end() || !element->second) {
        VadevFramework::UniError::Log(kUpdateDataCls, "UpdateStyle",
                                      "element " + std::to_string(refsItem.ElementId) + " is not in the catalogue");
        return;
    }
    // A ref without a style, or with one the catalogue lacks, ends here quietly; only an unknown
    // element is logged.
    if (!refsItem.StyleId) return;
    const auto style = m_Model->StylesItemMap().find(*refsItem.StyleId);
    if (style == m_Model->StylesItemMap().end() || !style->second) return;
    const DetailElement& detail = *element->second;
    m_CurrentName = detail.RenderRelativePath + style->second->RenderPath;
    if (detail.Type == "model") {
        SwapModel(detail.RenderRelativePath, *refsItem.StyleId, refsItem.ElementId);
    } else if (detail.Type == "facebs") {
        if (Engine::SkinnedMeshRenderer* render = m_Model->AvatarRender())
            AvatarFigureParts::SetStyleShape(*render, m_Model->BsDic(), detail, m_CurrentName);
    } else if (detail.Type == "texture") {
        PlacePicture(detail.RenderRelativePath, style->second->FileUrl);
    }
}

void AvatarUpdateData::SwapModel(const std::string& name, int styleId, int elementId) {
    // Started before the URL is looked at, so that choosing a style without a bundle also cancels
    // a load still under way for the same object.
    const std::uint64_t generation = m_ModelGenerations.Start(name);
    const auto url = m_AbResUrlDic.find(styleId);
    if (url == m_AbResUrlDic.end() || url->second.empty()) {
        PlaceModel(name, styleId, elementId, nullptr);
        return;
    }
    HttpDownLoader::Instance().StartLoadLocalResource(
        url->second, [this, name, styleId, elementId, generation](const HttpDownLoader::DownloadHandler& handler) {
            // The ids were captured by value and are looked up again in PlaceModel, since the
            // catalogue may have changed during the load.
            if (m_ModelGenerations.IsCurrent(name, generation)) PlaceModel(name, styleId, elementId, &handler.data);
        });
}

void AvatarUpdateData::PlaceModel(const std::string& name, int styleId, int elementId, const std::string* data) {
    if (!m_Model) return;
    const auto style = m_Model->StylesItemMap().find(styleId);
    Engine::GameObject* holder = m_Model->GetAvatarModel(name);
    if (!holder || style == m_Model->StylesItemMap().end() || !style->second) return;
    // Null data clears the object and yields no copy, so no colour is applied in that case.
    Engine::GameObject* copy = AvatarStyleModel::Swap(*holder, data, *style->second, m_Model->CurAvatarModel(),
                                                      kFigureLayer, kUpdateDataCls, "UpdateStyle");
    // The ref as it stands now: its colour may have changed while the bundle was read.
    if (copy) UpdateColor(GetRefsByElementId(elementId).value_or(RefsItem{elementId, styleId, std::nullopt}));
}

void AvatarUpdateData::PlacePicture(const std::string& name, const std::string& file) {
    Engine::SkinnedMeshRenderer* render = m_Model->AvatarRender();
    if (!render || !m_Model->AvatarInfo()) return;
    const int slot = AvatarFigureParts::MaterialSlotOf(name);
    // Taken before the materials change and before the empty file check, so choosing a style
    // without a picture also drops an earlier picture still loading.
    const std::uint64_t generation = m_SlotGenerations.Start(slot);

    std::vector<std::shared_ptr<Engine::Material>> materials = render->sharedMaterials();
    const auto count = static_cast<int>(materials.size());
    const auto transparent = m_Model->Transparent();
    // Kept before the next line can overwrite slot 2, because the beard test below needs the
    // material that was there.
    const std::shared_ptr<Engine::Material> slotTwo = count >= 3 ? materials[2] : nullptr;
    // Hides the old picture while the new one loads. A slot beyond the mesh's materials is left
    // out here and again in ShowPicture.
    if (slot < count) materials[static_cast<std::size_t>(slot)] = transparent;
    const bool female = m_Model->IsFemale();
    const auto body = female ? m_Model->GirlMat() : m_Model->BoyMat();
    if (count >= 1) materials[0] = body;
    if (count >= 3) {
        // A male figure's beard picture stays while another slot changes.
        const bool beardOn = slotTwo && transparent && slotTwo->shader() == transparent->shader();
        // A shown picture is recognised by sharing the transparent material's shader, as
        // ShowPicture copies that material. For a male figure with a beard, an eyebrow choice
        // (slot 1) keeps slot 2. A beard choice (slot 2) puts the body material there until its
        // picture arrives, and a female figure gets the body material in either case.
        materials[2] = !female && beardOn && slot != 2 ? slotTwo : body;
    }
    // The edits above were made to a local list, so they take effect only once it is handed back.
    render->SetSharedMaterials(materials);
    if (file.empty()) return;

    const auto bean = m_Model->AvatarBean();
    const std::string rootPath = bean && bean->Data ? bean->Data->RootPath : std::string();
    VadevFramework::TextureLoader::Load(
        rootPath + file,
        [this, slot, generation](std::shared_ptr<Engine::Texture2D> picture) {
            // A picture that failed to load arrives as null and is replaced by the model's default
            // texture.
            if (m_SlotGenerations.IsCurrent(slot, generation))
                ShowPicture(slot, picture ? picture : m_Model->DefTexture2D());
        },
        VadevFramework::CacheLevel::Cache_0);
}

void AvatarUpdateData::ShowPicture(int slot, const std::shared_ptr<Engine::Texture2D>& picture) const {
    Engine::SkinnedMeshRenderer* render = m_Model ? m_Model->AvatarRender() : nullptr;
    if (!render) return;
    // Read afresh, since other slots may have changed while this picture loaded; writing back an
    // older list would undo them.
    std::vector<std::shared_ptr<Engine::Material>> materials = render->sharedMaterials();
    // Slot 3 needs at least four materials; on a mesh with three, nothing is shown.
    if (slot >= static_cast<int>(materials.size())) return;
    // A material of the slot's own: another slot's picture stays.
    const auto transparent = m_Model->Transparent();
    // Setting the texture on the transparent material itself would show this picture in every slot
    // that uses it.
    auto material =
        transparent ? std::make_shared<Engine::Material>(*transparent) : std::make_shared<Engine::Material>();
    material->SetMainTexture(picture);
    materials[static_cast<std::size_t>(slot)] = std::move(material);
    render->SetSharedMaterials(materials);
    Engine::Resources::UnloadUnusedAssets();
}

// Works on the model now in place, so a colour chosen while the object is empty changes nothing
// visible. If it was recorded, PlaceModel applies it once the model is there. An unknown colour or
// element is ignored without a log line.
void AvatarUpdateData::UpdateColor(const RefsItem& refsItem) {
    if (!m_Model || !refsItem.ColorId) return;
    const auto color = m_Model->ColorsItemMap().find(*refsItem.ColorId);
    if (color == m_Model->ColorsItemMap().end() || !color->second) return;
    const auto element = m_Model->ElementMap().find(refsItem.ElementId);
    if (element == m_Model->ElementMap().end() || !element->second) return;
    const glm::vec4 emission = ArgbColor::ParseOrWhite(color->second->Argb);
    // The skin is sought below the holder's first live child, not on the holder itself, so only a
    // swapped-in model is coloured. A missing holder passes through both walks as null.
    Engine::GameObject* holder = m_Model->GetAvatarModel(element->second->RenderRelativePath);
    if (Engine::SkinnedMeshRenderer* skin =
            AvatarFigureParts::FirstActiveSkin(AvatarFigureParts::FirstLiveChild(holder)))
        skin->material().SetColor("_EmissionColor", emission);
}

}  // namespace Nimbo
