/*
 * Dresses a figure by turning each ref into a model swap, a blend shape or a picture, and drives
 * the mouth from frames of weights. ApplyRef looks the ref's element and style up in AvatarDataMgr
 * and chooses the path by the element's type. Models and pictures arrive in callbacks, so each
 * request takes a generation for its object or slot, which the callback compares before it touches
 * the figure. A model's colour follows its swap, because it is set on the renderer found under the
 * holder at that time.
 */
#include "avatar/figure/AvatarConfigMgr.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "avatar/figure/ArgbColor.h"
#include "avatar/figure/AvatarBonesMgr.h"
#include "avatar/figure/AvatarDataMgr.h"
#include "avatar/figure/AvatarFigureParts.h"
#include "avatar/figure/AvatarStyleModel.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "framework/textures/TextureLoader.h"

namespace Nimbo {
namespace {

constexpr const char* kConfigMgrCls = "AvatarConfigMgr";

// How much brighter a swapped-in model's colour is drawn, by element.
float ColorIntensityOf(const std::string& renderRelativePath) {
    // The path must match exactly; an element not listed here keeps the plain colour.
    if (renderRelativePath == "Cloth_GRP") return 2.0f;
    if (renderRelativePath == "Hair_GRP") return 1.2f;
    if (renderRelativePath == "Pants_GRP") return 1.3f;
    return 1.0f;
}

std::string ColorText(const glm::vec4& color) {
    char text[80];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", color.r, color.g, color.b, color.a);
    return text;
}

std::string IdText(const std::optional<int>& id) { return id ? std::to_string(*id) : std::string(); }

}  // namespace

void AvatarConfigMgr::RegistComponentType() {
    Engine::ComponentTypes::Register<AvatarConfigMgr>("AvatarConfigMgr")
        .Reference<Engine::SkinnedMeshRenderer>("avatarRender", &AvatarConfigMgr::avatarRender,
                                                &AvatarConfigMgr::SetAvatarRender)
        .Reference<Engine::SkinnedMeshRenderer>("lower_jaw_teeth", &AvatarConfigMgr::lower_jaw_teeth,
                                                &AvatarConfigMgr::SetLower_jaw_teeth)
        .Reference<Engine::SkinnedMeshRenderer>("tongue", &AvatarConfigMgr::tongue, &AvatarConfigMgr::SetTongue);
}

void AvatarConfigMgr::SetAvatarRender(Engine::SkinnedMeshRenderer* render) {
    m_AvatarRender = Engine::Ref<Engine::SkinnedMeshRenderer>(render);
}

void AvatarConfigMgr::SetLower_jaw_teeth(Engine::SkinnedMeshRenderer* render) {
    m_LowerJawTeeth = Engine::Ref<Engine::SkinnedMeshRenderer>(render);
}

void AvatarConfigMgr::SetTongue(Engine::SkinnedMeshRenderer* render) {
    m_Tongue = Engine::Ref<Engine::SkinnedMeshRenderer>(render);
}

// The renderer has to be set before this runs: setting another one later does not rebuild the
// index. Without a renderer or mesh the index stays empty, and UpdateAvatar then leaves the sex
// shape alone. Of two shapes with the same name the first index is kept.
void AvatarConfigMgr::Awake() {
    Engine::SkinnedMeshRenderer* render = avatarRender();
    if (!render || !render->sharedMesh()) return;
    const auto& mesh = *render->sharedMesh();
    for (int i = 0; i < mesh.blendShapeCount(); ++i) m_BsDic.emplace(mesh.GetBlendShapeName(i), i);
}

// The bone map is held by the AvatarBonesMgr singleton under this object's instance id, so without
// this call it would stay there after the figure is gone.
void AvatarConfigMgr::OnDestroy() { AvatarBonesMgr::Instance().RemoveBones(gameObject()); }

Engine::GameObject* AvatarConfigMgr::getBody() const {
    Engine::Transform* body = transform()->Find(kBodyPath);
    return body ? body->gameObject() : nullptr;
}

Engine::GameObject* AvatarConfigMgr::ElementObject(const std::string& renderRelativePath) const {
    Engine::Transform* found = transform()->Find(kGeometryPath + renderRelativePath);
    return found ? found->gameObject() : nullptr;
}

void AvatarConfigMgr::UpdateAvatar(const AvatarInfo* avatarInfo) {
    if (!avatarInfo) {
        Engine::Debug::LogError("Avatar Info is null");
        return;
    }
    // The weight is written for both cases, so a figure that was female goes back to 0 when it is
    // dressed as anything else. A record without a sex counts as not female.
    if (Engine::SkinnedMeshRenderer* render = avatarRender())
        if (const auto girl = m_BsDic.find("BS_Girl.Body"); girl != m_BsDic.end())
            render->SetBlendShapeWeight(girl->second, avatarInfo->Sex == "female" ? 100.0f : 0.0f);
    // Elements that the record does not mention keep what they show; nothing is reset first.
    for (const RefsItem& ref : avatarInfo->Refs) ApplyRef(ref);
}

void AvatarConfigMgr::ApplyRef(const RefsItem& ref) {
    AvatarDataMgr& data = AvatarDataMgr::Instance();
    const auto element = data.GetElementMap().find(ref.ElementId);
    // A ref without a style id takes the same way out as one with an unknown style. A ref that has
    // only a colour therefore changes nothing here, since colours are applied only after a model
    // swap.
    const auto style = ref.StyleId ? data.GetStylesItemMap().find(*ref.StyleId) : data.GetStylesItemMap().end();
    if (style == data.GetStylesItemMap().end() || !style->second) {
        Engine::Debug::Log("Given styleId " + IdText(ref.StyleId) + " not contain.");
        return;
    }
    if (element == data.GetElementMap().end() || !element->second) {
        Engine::Debug::LogError("AvatarConfigMgr: element " + std::to_string(ref.ElementId) +
                                " is not in the catalogue");
        return;
    }
    const DetailElement& detail = *element->second;
    // The two parts are joined without a separator, so any dot in a blend shape's name has to come
    // from the catalogue.
    const std::string name = detail.RenderRelativePath + style->second->RenderPath;
    // A type other than these three is passed over without a log line.
    if (detail.Type == "model") {
        ChooseModel(detail, *style->second, ref);
    } else if (detail.Type == "facebs") {
        Engine::Debug::Log("set bsName = " + name);
        if (Engine::SkinnedMeshRenderer* render = avatarRender())
            AvatarFigureParts::SetStyleShape(*render, m_BsDic, detail, name);
    } else if (detail.Type == "texture") {
        ChooseTexture(AvatarFigureParts::MaterialSlotOf(detail.RenderRelativePath), style->second->FileUrl);
    }
}

void AvatarConfigMgr::ChooseModel(const DetailElement& element, const StylesItem& style, const RefsItem& ref) {
    Engine::Debug::Log("choose model with styleId = " + std::to_string(style.Id));
    const std::string name = element.RenderRelativePath;
    // If style 5 and then style 8 are chosen for the same object, the data for 5 arrives with an
    // old generation and is dropped, whichever download ends first. The generation is taken before
    // the request because GetABResById can run its callback at once.
    const std::uint64_t generation = m_ModelGenerations.Start(name);
    // The style and the ref are captured as copies, since a new catalogue can clear
    // AvatarDataMgr's style map while the data is still being loaded.
    AvatarDataMgr::Instance().GetABResById(style.Id, [this, alive = LifeToken(), name, generation,
                                                      stylePtr = std::make_shared<StylesItem>(style),
                                                      ref](const std::string* data) {
        // The life token is tested first: the generations are a member and may not be read once
        // this object is gone.
        if (alive.expired() || !m_ModelGenerations.IsCurrent(name, generation)) return;
        Engine::GameObject* holder = ElementObject(name);
        if (!holder) {
            Engine::Debug::LogWarning("AvatarConfigMgr: the figure has no object \"" + name + "\"");
            return;
        }
        Engine::GameObject* copy =
            AvatarStyleModel::Swap(*holder, data, *stylePtr, gameObject(), std::nullopt, kConfigMgrCls, "UpdateAvatar");
        // The element is looked up again by its id, as the reference passed to ChooseModel may no
        // longer be valid by now. When the swap gave no copy, the colour is skipped.
        const auto known = AvatarDataMgr::Instance().GetElementMap().find(ref.ElementId);
        if (copy && known != AvatarDataMgr::Instance().GetElementMap().end() && known->second)
            ApplyColor(*known->second, ref);
    });
}

void AvatarConfigMgr::ChooseTexture(int slot, const std::string& path) {
    Engine::Debug::Log("ChooseTexture with matPos = " + std::to_string(slot) + ", bearPath = " + path);
    Engine::SkinnedMeshRenderer* render = avatarRender();
    if (!render) return;
    // The generation is taken before the test for an empty path, so going back to the body
    // material also cancels a picture still loading for this slot.
    const std::uint64_t generation = m_SlotGenerations.Start(slot);
    if (path.empty()) {
        // This vector is a copy: a changed entry reaches the renderer only through
        // SetSharedMaterials, and the whole list has to be written back to keep the other slots.
        std::vector<std::shared_ptr<Engine::Material>> materials = render->sharedMaterials();
        if (slot >= static_cast<int>(materials.size())) return;
        // The sex is that of the figure held by AvatarDataMgr; when it is unknown, the boy's
        // material is used.
        const std::string name = AvatarDataMgr::Instance().GetSelfSex() == "female"
                                     ? "Materials/Girl/Body/mat_Girl_Body_01"
                                     : "Materials/Boy/Body/mat_Boy_Body_01";
        // Without that resource the slot keeps what it shows (the template's body).
        if (auto body = Engine::Resources::Load<Engine::Material>(name)) {
            materials[static_cast<std::size_t>(slot)] = std::move(body);
            render->SetSharedMaterials(materials);
        } else {
            Engine::Debug::LogWarning("AvatarConfigMgr: no body material \"" + name + "\"; slot " +
                                      std::to_string(slot) + " keeps its material");
        }
        return;
    }
    const auto bean = AvatarDataMgr::Instance().GetAvatarBean();
    const std::string rootPath = bean && bean->Data ? bean->Data->RootPath : std::string();
    VadevFramework::TextureLoader::Load(
        rootPath + path,
        [this, alive = LifeToken(), slot, generation](std::shared_ptr<Engine::Texture2D> picture) {
            // The conditional calls avatarRender() only while this object is alive, so the order
            // of this test matters.
            Engine::SkinnedMeshRenderer* current = alive.expired() ? nullptr : avatarRender();
            if (!current || !m_SlotGenerations.IsCurrent(slot, generation)) return;
            // The list is read afresh here, not captured at the request, because other slots may
            // have received their pictures in the meantime and an older list would undo them.
            std::vector<std::shared_ptr<Engine::Material>> materials = current->sharedMaterials();
            if (slot >= static_cast<int>(materials.size())) return;
            // Each picture needs its own material: with a shared one, setting the texture for one
            // slot would change the other slots too.
            auto material = std::make_shared<Engine::Material>(kTransparentShader);
            material->SetMainTexture(picture);
            materials[static_cast<std::size_t>(slot)] = std::move(material);
            current->SetSharedMaterials(materials);
            // This comes after the new list is set, when the renderer no longer refers to the
            // material that was replaced.
            Engine::Resources::UnloadUnusedAssets();
        },
        VadevFramework::CacheLevel::Cache_0);
}

void AvatarConfigMgr::ApplyColor(const DetailElement& element, const RefsItem& ref) const {
    // Without a colour id, or with one the catalogue lacks, the model keeps the colour it came
    // with.
    const auto& colors = AvatarDataMgr::Instance().GetColorsItemMap();
    const auto color = ref.ColorId ? colors.find(*ref.ColorId) : colors.end();
    if (color == colors.end() || !color->second) {
        Engine::Debug::Log("Given ColorId " + IdText(ref.ColorId) + " not contain.");
        return;
    }
    Engine::Debug::Log("AvatarDataMgr.Instance.GetColorsItemMap()[refsItem.ColorId].Argb = " + color->second->Argb);
    const float intensity = ColorIntensityOf(element.RenderRelativePath);
    Engine::Debug::Log("renderPaht =  " + element.RenderRelativePath);
    // The factor scales all four components, alpha included. "#800000" on "Cloth_GRP" turns red
    // 0.502 into 1.004 and alpha 1 into 2; values above 1 are not cut off here.
    const glm::vec4 emission = ArgbColor::ParseOrWhite(color->second->Argb) * intensity;
    Engine::GameObject* holder = ElementObject(element.RenderRelativePath);
    Engine::SkinnedMeshRenderer* skin = AvatarFigureParts::FirstActiveSkin(AvatarFigureParts::FirstLiveChild(holder));
    if (!skin) {
        Engine::Debug::Log("render obj is null");
        return;
    }
    Engine::Debug::Log("color render - " + skin->gameObject()->name() + " (SkinnedMeshRenderer), with color " +
                       ColorText(emission));
    skin->material().SetColor("_EmissionColor", emission);
}

void AvatarConfigMgr::SetFrameWeight(int index, float value) const {
    Engine::SkinnedMeshRenderer* const meshes[] = {avatarRender(), lower_jaw_teeth(), tongue()};
    AvatarFigureParts::SetMouthShape(meshes, index, value);
}

void AvatarConfigMgr::SetBlendShapeAnim(const std::vector<float>& frame) {
    Engine::SkinnedMeshRenderer* render = avatarRender();
    if (!render || !render->sharedMesh()) return;
    // With 60 shapes in the mesh and 52 values in the frame, indices 0 to 51 are set and the last
    // eight keep their weights. Values beyond the mesh's shapes are ignored.
    const int count = std::min(render->sharedMesh()->blendShapeCount(), static_cast<int>(frame.size()));
    for (int i = 0; i < count; ++i) SetFrameWeight(i, frame[static_cast<std::size_t>(i)]);
}

void AvatarConfigMgr::SetBlendShapeAnim(const std::vector<std::string>& frame) {
    Engine::SkinnedMeshRenderer* render = avatarRender();
    if (!render || !render->sharedMesh()) return;
    const int count = std::min(render->sharedMesh()->blendShapeCount(), static_cast<int>(frame.size()));
    for (int i = 0; i < count; ++i) {
        const std::string& text = frame[static_cast<std::size_t>(i)];
        float value = 0;
        // The number must fill the whole text: "0.5" is taken, while "0.5 " and an empty text are
        // skipped. The index still moves on, so the values after a skipped one keep their shapes.
        // from_chars does not depend on the locale, so the decimal sign is a point on every
        // device.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) SetFrameWeight(i, value);
    }
}

}  // namespace Nimbo
