#include "avatar/partlist/AvatarFaceChooseView.h"

#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/tables/TDLanguage.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;

constexpr const char* kFaceContent = "FaceChildPanel/Viewport/Content";
constexpr const char* kClothesContent = "ClothesChildPanel/Viewport/Content";

// The part buttons under their list's content, by AvatarFigurePart.
constexpr std::array<const char*, kAvatarFigurePartCount> kPartButtonPaths = {
    "FaceChildPanel/Viewport/Content/BtnEyeItem",      "FaceChildPanel/Viewport/Content/BtnNoseItem",
    "FaceChildPanel/Viewport/Content/BtnMouseItem",    "FaceChildPanel/Viewport/Content/BtnFaceShapeItem",
    "FaceChildPanel/Viewport/Content/BtnEarItem",      "FaceChildPanel/Viewport/Content/BtnEyebrowItem",
    "FaceChildPanel/Viewport/Content/BtnHairItem",     "FaceChildPanel/Viewport/Content/BtnBearItem",
    "ClothesChildPanel/Viewport/Content/BtnGlassItem", "ClothesChildPanel/Viewport/Content/BtnUpperClothesItem",
    "ClothesChildPanel/Viewport/Content/BtnPantItem",  "ClothesChildPanel/Viewport/Content/BtnShoesItem",
};

// The language key of each part button's label, by AvatarFigurePart.
constexpr std::array<const char*, kAvatarFigurePartCount> kPartLabels = {
    "AvatarPartEye",   "AvatarPartNose",         "AvatarPartMouth", "AvatarPartFaceShape",
    "AvatarPartEar",   "AvatarPartEyebrow",      "AvatarPartHair",  "AvatarPartBeard",
    "AvatarPartGlass", "AvatarPartUpperclothes", "AvatarPartPants", "AvatarPartShoes",
};

}  // namespace

void AvatarFaceChooseView::OnCreate() {
    for (int i = 0; i < kAvatarFigurePartCount; ++i) {
        const auto part = static_cast<AvatarFigurePart>(i);
        m_PartButtons[i] = FindPart<VadevFramework::UIOnHoverTap>(kPartButtonPaths[i]);
        m_PartTables[i] = FindPart<AvatarUIOnHoverEvent>(kPartButtonPaths[i]);
        if (VadevFramework::UIOnHoverTap* tap = m_PartButtons[i].Get())
            tap->SetTapEvent([this, part] {
                if (m_Presenter) m_Presenter->OnBtnPart(part);
            });
        if (Engine::Text* label = FindPart<Engine::Text>(std::string(kPartButtonPaths[i]) + "/Text").Get())
            label->SetText(VadevFramework::TDLanguageTable::Get(kPartLabels[i]));
    }
    m_BtnBearCanvas = FindPart<Engine::CanvasGroup>(kPartButtonPaths[static_cast<int>(AvatarFigurePart::Beard)]);
    m_FaceChildPanel = FindPart<Engine::CanvasGroup>("FaceChildPanel");
    m_ClothesChildPanel = FindPart<Engine::CanvasGroup>("ClothesChildPanel");
    avatarsEvent = MarkersUnder(kFaceContent);
    avatarsClothesEvent = MarkersUnder(kClothesContent);
    m_BtnItemUp = FindPart<VadevFramework::UIOnHoverTap>("BtnItemUp");
    m_BtnItemUpCanvas = FindPart<Engine::CanvasGroup>("BtnItemUp");
    m_BtnItemDown = FindPart<VadevFramework::UIOnHoverTap>("BtnItemDown");
    m_BtnItemDownCanvas = FindPart<Engine::CanvasGroup>("BtnItemDown");
    if (VadevFramework::UIOnHoverTap* up = m_BtnItemUp.Get())
        up->SetTapEvent([this] {
            if (m_Presenter) m_Presenter->OnBtnItemUp();
        });
    if (VadevFramework::UIOnHoverTap* down = m_BtnItemDown.Get())
        down->SetTapEvent([this] {
            if (m_Presenter) m_Presenter->OnBtnItemDown();
        });
    m_FaceTrans = FindPart<Engine::Transform>(kFaceContent);
    m_ClothesTrans = FindPart<Engine::Transform>(kClothesContent);
}

std::vector<Engine::Ref<AvatarUIOnHoverEvent>> AvatarFaceChooseView::MarkersUnder(const char* path) {
    std::vector<Engine::Ref<AvatarUIOnHoverEvent>> markers;
    const Engine::Transform* content = Root() ? Root()->Find(path) : nullptr;
    if (!content) return markers;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* marker = content->GetChild(i)->gameObject()->GetComponent<AvatarUIOnHoverEvent>())
            markers.emplace_back(marker);
    return markers;
}

AvatarUIOnHoverEvent* AvatarFaceChooseView::PartTable(AvatarFigurePart part) const {
    return m_PartTables[static_cast<int>(part)].Get();
}

VadevFramework::UIOnHoverTap* AvatarFaceChooseView::PartButton(AvatarFigurePart part) const {
    return m_PartButtons[static_cast<int>(part)].Get();
}

void AvatarFaceChooseView::ShowLists(bool face) {
    CanvasGroupExtends::SetActive(m_FaceChildPanel.Get(), face);
    CanvasGroupExtends::SetActive(m_ClothesChildPanel.Get(), !face);
}

void AvatarFaceChooseView::SetFaceContentY(float y) {
    if (Engine::Transform* content = m_FaceTrans.Get()) content->SetLocalPosition({0.0f, y, 0.0f});
}

void AvatarFaceChooseView::ShowArrows(bool up, bool down) {
    CanvasGroupExtends::SetActive(m_BtnItemUpCanvas.Get(), up);
    CanvasGroupExtends::SetActive(m_BtnItemDownCanvas.Get(), down);
}

void AvatarFaceChooseView::ShowBeard(bool show) { CanvasGroupExtends::SetActive(m_BtnBearCanvas.Get(), show); }

bool AvatarFaceChooseView::FaceListShown() const { return CanvasGroupExtends::IsActive(m_FaceChildPanel.Get()); }

bool AvatarFaceChooseView::ClothesListShown() const { return CanvasGroupExtends::IsActive(m_ClothesChildPanel.Get()); }

bool AvatarFaceChooseView::BeardShown() const { return CanvasGroupExtends::IsActive(m_BtnBearCanvas.Get()); }

std::array<bool, 2> AvatarFaceChooseView::ArrowsShown() const {
    return {CanvasGroupExtends::IsActive(m_BtnItemUpCanvas.Get()),
            CanvasGroupExtends::IsActive(m_BtnItemDownCanvas.Get())};
}

float AvatarFaceChooseView::FaceContentY() const {
    const Engine::Transform* content = m_FaceTrans.Get();
    return content ? content->localPosition().y : 0.0f;
}

}  // namespace Nimbo
