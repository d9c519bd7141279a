#include "avatar/figureview/AvatarMyFigureView.h"

#include "avatar/figure/AvatarFigureParts.h"
#include "avatar/figure/AvatarUpdateData.h"
#include "avatar/figureview/AvatarFigureCamera.h"
#include "engine/assets/Prefab.h"
#include "engine/canvas/Text.h"
#include "engine/core/Object.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "framework/util/UniError.h"
#include "shell/android/AndroidUtils.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;

// The figure stands far below the scene, out of every other camera's reach.
constexpr glm::vec3 kFigurePlace{0, -5000, 0};
// The sample figure is of human size; the framings below are for one of
// about 14 cm.
constexpr float kFigureScale = 0.0777f;
constexpr glm::vec3 kHeadCam{0, 0.1305f, -0.1321f};
constexpr glm::vec3 kBodyCam{0, 0.0749f, -0.325f};
constexpr float kFieldOfView = 28;
// The sample figure faces -z; turned once inside, it faces the camera when
// the turned object stands at (0, 180, 0).
constexpr glm::vec3 kFigureFront{0, 180, 0};

constexpr const char* kHolders[] = {"Hair_GRP", "Glasses_GRP", "Pants_GRP", "Cloth_GRP", "Shoes_GRP"};

Engine::SkinnedMeshRenderer* FigureSkin(Engine::Transform* geometry, const char* name) {
    Engine::Transform* part = geometry ? geometry->Find(name) : nullptr;
    return part ? part->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
}

}  // namespace

void AvatarMyFigureView::OnCreate() {
    MakeFigure();
    m_AvatarPanel = FindPart<Engine::CanvasGroup>("AvatarPanel");
    m_AvatarPanelRect = FindPart<Engine::RectTransform>("AvatarPanel");
    m_RawImage = FindPart<Engine::RawImage>("AvatarPanel/RawImage");
    m_Mask = FindPart<Engine::CanvasGroup>("AvatarPanel/BgAvatar");
    if (Engine::RectTransform* panel = m_AvatarPanelRect.Get()) {
        AvatarController* controller = panel->gameObject()->GetComponent<AvatarController>();
        m_AvatarController = Engine::Ref<AvatarController>(
            controller ? controller : panel->gameObject()->AddComponent<AvatarController>());
    }
    if (Engine::RawImage* image = m_RawImage.Get()) image->SetTexture(m_Texture);
    uiOnDrag = FindPart<VadevFramework::UIOnHoverEvent>("DragPanel");
    m_TitleCanvas = FindPart<Engine::CanvasGroup>("Title");
    m_BtnEnlarge = FindPart<VadevFramework::UIOnHoverTap>("BtnEnlarge");
    m_BtnEnlargeCanvas = FindPart<Engine::CanvasGroup>("BtnEnlarge");
    m_BtnNarrow = FindPart<VadevFramework::UIOnHoverTap>("BtnNarrow");
    m_BtnNarrowCanvas = FindPart<Engine::CanvasGroup>("BtnNarrow");
    m_BtnEdit = FindPart<VadevFramework::UIOnHoverTap>("BtnEdit");
    m_BtnEditCanvas = FindPart<Engine::CanvasGroup>("BtnEdit");
    SetText("Title", "AvatarMyFigure");
    SetText("BtnEdit/Text", "AvatarEditor");
}

void AvatarMyFigureView::MakeFigure() {
    auto prefab = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Prefab>(m_ABPath, kAvatarAsset);
    if (!prefab) {
        VadevFramework::UniError::Log("AvatarMyFigureView", "MakeFigure", "no figure template");
        return;
    }
    Engine::GameObject* avatar = Engine::Object::Instantiate(prefab);
    avatar->SetName("Avatar");
    avatar->transform()->SetPosition(kFigurePlace);
    m_CurAvatar = Engine::Ref<Engine::GameObject>(avatar);
    Engine::Transform* turned = avatar->transform()->Find("AvatarTrans");
    Engine::Transform* figure = avatar->transform()->Find("AvatarTrans/Avatar");
    Engine::Transform* geometry = avatar->transform()->Find("AvatarTrans/Avatar/Geometry");
    if (!turned || !figure || !geometry) {
        VadevFramework::UniError::Log("AvatarMyFigureView", "MakeFigure", "the figure template lacks its objects");
        return;
    }
    turned->SetLocalScale(glm::vec3(kFigureScale));
    figure->SetLocalEulerAngles(kFigureFront);
    m_CurAvatarModel = Engine::Ref<Engine::GameObject>(turned->gameObject());
    m_AvatarRender = Engine::Ref<Engine::SkinnedMeshRenderer>(FigureSkin(geometry, "Body"));
    m_Teeth = Engine::Ref<Engine::SkinnedMeshRenderer>(FigureSkin(geometry, "Lower_jaw_teeth"));
    m_Tongue = Engine::Ref<Engine::SkinnedMeshRenderer>(FigureSkin(geometry, "Tongue"));
    MakeCamera();
    AvatarFigureParts::SetLayerBelow(avatar, AvatarUpdateData::kFigureLayer);
    if (!m_Presenter) return;
    m_Presenter->SetCurAvatarModel(figure->gameObject());
    m_Presenter->SetAvatarRender(m_AvatarRender.Get(), m_Teeth.Get(), m_Tongue.Get());
    m_Presenter->SetCurAvatar(avatar);
    for (const char* holder : kHolders)
        if (Engine::Transform* object = geometry->Find(holder))
            m_Presenter->SetAvatarModel(holder, object->gameObject());
}

void AvatarMyFigureView::MakeCamera() {
    Engine::GameObject* object = Engine::GameObject::Create("AvatarCamera");
    object->transform()->SetParent(m_CurAvatar->transform(), false);
    Engine::Camera* camera = object->AddComponent<Engine::Camera>();
    m_Texture = std::make_shared<Engine::RenderTexture>(kTextureWidth, kTextureHeight, 24);
    camera->SetTargetTexture(m_Texture);
    camera->SetCullingMask(1 << AvatarUpdateData::kFigureLayer);
    camera->SetBackgroundColor(Engine::Color{0, 0, 0, 0});
    camera->SetFieldOfView(kFieldOfView);
    camera->SetNearClipPlane(0.01f);
    camera->SetFarClipPlane(10);
    object->AddComponent<AvatarFigureCamera>();
    m_Camera = Engine::Ref<Engine::Camera>(camera);
}

void AvatarMyFigureView::OnDestroy() {
    if (Engine::GameObject* avatar = m_CurAvatar.Get()) Engine::Object::Destroy(avatar);
    if (m_Texture) m_Texture->Release();
}

void AvatarMyFigureView::SetText(const char* path, const char* key) {
    if (Engine::Text* text = FindPart<Engine::Text>(path).Get())
        text->SetText(VadevFramework::TDLanguageTable::Get(key));
}

void AvatarMyFigureView::SetTexture(bool hide) {
    if (Engine::RawImage* image = m_RawImage.Get()) image->SetTexture(hide ? nullptr : m_Texture);
    if (Engine::Camera* camera = m_Camera.Get()) camera->SetEnabled(!hide);
    if (hide) AndroidUtils::ResetRecord();
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AvatarEventID::ResetRecord);
}

Engine::Camera* AvatarMyFigureView::HeadCam() {
    if (Engine::Camera* camera = m_Camera.Get()) camera->transform()->SetLocalPosition(kHeadCam);
    CanvasGroupExtends::SetActive(m_Mask.Get(), true);
    return m_Camera.Get();
}

Engine::Camera* AvatarMyFigureView::BodyCam() {
    if (Engine::Camera* camera = m_Camera.Get()) camera->transform()->SetLocalPosition(kBodyCam);
    CanvasGroupExtends::SetActive(m_Mask.Get(), false);
    return m_Camera.Get();
}

bool AvatarMyFigureView::BackgroundShown() const { return CanvasGroupExtends::IsActive(m_Mask.Get()); }

void AvatarMyFigureView::ShowTitle(bool show) { CanvasGroupExtends::SetActive(m_TitleCanvas.Get(), show); }
void AvatarMyFigureView::ShowBtnEnlarge(bool show) { CanvasGroupExtends::SetActive(m_BtnEnlargeCanvas.Get(), show); }
void AvatarMyFigureView::ShowBtnNarrow(bool show) { CanvasGroupExtends::SetActive(m_BtnNarrowCanvas.Get(), show); }
void AvatarMyFigureView::ShowBtnEdit(bool show) { CanvasGroupExtends::SetActive(m_BtnEditCanvas.Get(), show); }

int AvatarMyFigureView::PanelWidth() const {
    const Engine::RectTransform* panel = m_AvatarPanelRect.Get();
    return panel ? static_cast<int>(panel->rect().width) : 0;
}

int AvatarMyFigureView::PanelHeight() const {
    const Engine::RectTransform* panel = m_AvatarPanelRect.Get();
    return panel ? static_cast<int>(panel->rect().height) : 0;
}

}  // namespace Nimbo
