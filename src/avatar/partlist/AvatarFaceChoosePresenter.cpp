#include "avatar/partlist/AvatarFaceChoosePresenter.h"

#include <array>
#include <exception>
#include <optional>

#include "avatar/records/AvatarRecords.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/util/UniError.h"

namespace Nimbo {
namespace {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;

using PartElement = std::shared_ptr<DetailElement> (IAvatarModel::*)() const;

// Each part's element of the model, by AvatarFigurePart.
constexpr std::array<PartElement, kAvatarFigurePartCount> kPartElements = {
    &IAvatarModel::ElementEye,          &IAvatarModel::ElementNose,  &IAvatarModel::ElemenMouth,
    &IAvatarModel::ElementFaceshape,    &IAvatarModel::ElementEar,   &IAvatarModel::ElementEyebrow,
    &IAvatarModel::ElementHair,         &IAvatarModel::ElementBeard, &IAvatarModel::ElementGlass,
    &IAvatarModel::ElementUpperclothes, &IAvatarModel::ElementPants, &IAvatarModel::ElementShoes,
};

bool IsFacePart(AvatarFigurePart part) { return part <= AvatarFigurePart::Beard; }

// The part's element id; none, with an error line, when the catalogue lacks the part.
std::optional<int> PartElementId(const IAvatarModel& model, AvatarFigurePart part) {
    try {
        if (const std::shared_ptr<DetailElement> element = (model.*kPartElements[static_cast<int>(part)])())
            return element->Id;
        VadevFramework::UniError::Log("AvatarFaceChoosePresenter", "OnBtnPart", "the part has no element");
    } catch (const std::exception& error) {
        VadevFramework::UniError::Log("AvatarFaceChoosePresenter", "OnBtnPart", error.what());
    }
    return std::nullopt;
}

}  // namespace

void AvatarFaceChoosePresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(AvatarModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void AvatarFaceChoosePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (AvatarModel && !AvatarModel->IsEditHome()) {
        SetFaceAndClothesActive(true);
        SetUpAndDownCanvas(false, true);
        OnBtnItemUp();
        OnBtnPart(AvatarFigurePart::Eye);
    }
    if (m_View && AvatarModel) m_View->ShowBeard(!(AvatarModel->AvatarInfo() && AvatarModel->IsFemale()));
    m_Listeners.Register(AvatarEventID::FaceOrClothesPanel,
                         OnEvent::Bind<&AvatarFaceChoosePresenter::OnFaceOrClothesPanel>(this));
}

void AvatarFaceChoosePresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Listeners.UnRegisterAll();
}

void AvatarFaceChoosePresenter::OnBtnPart(AvatarFigurePart part) {
    if (m_View) {
        const bool face = IsFacePart(part);
        for (const auto& marker : face ? m_View->AvatarsEvent() : m_View->AvatarsClothesEvent())
            if (marker && marker->IsSelect()) {
                marker->SetInsideImageSelect(false);
                break;
            }
        if (AvatarUIOnHoverEvent* own = m_View->PartTable(part)) own->SetInsideImageSelect(true);
    }
    if (AvatarModel)
        if (const std::optional<int> elementId = PartElementId(*AvatarModel, part))
            EventSystemManager::Instance().Send(AvatarEventID::UpdateStyle,
                                                Engine::ObjectArray{Engine::Value(*elementId)});
    EventSystemManager::Instance().Send(IsFacePart(part) ? AvatarEventID::HalfBody : AvatarEventID::WholeBody);
}

void AvatarFaceChoosePresenter::SetFaceAndClothesActive(bool face) {
    if (!m_View) return;
    m_View->ShowLists(face);
    if (face) m_View->SetFaceContentY(0.0f);
}

void AvatarFaceChoosePresenter::SetUpAndDownCanvas(bool up, bool down) {
    if (m_View) m_View->ShowArrows(up, down);
}

void AvatarFaceChoosePresenter::OnBtnItemUp() {
    if (m_View) m_View->SetFaceContentY(0.0f);
    SetUpAndDownCanvas(false, true);
}

void AvatarFaceChoosePresenter::OnBtnItemDown() {
    if (m_View)
        m_View->SetFaceContentY(static_cast<float>(m_View->AvatarsEvent().size()) * kRowHeight - kViewportHeight);
    SetUpAndDownCanvas(true, false);
}

void AvatarFaceChoosePresenter::OnFaceOrClothesPanel(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    const bool* face = param[0].As<bool>();
    if (!face) return;
    if (*face) {
        SetUpAndDownCanvas(false, true);
        SetFaceAndClothesActive(true);
        OnBtnPart(AvatarFigurePart::Eye);
        return;
    }
    if (m_View && m_View->AvatarsClothesEvent().size() <= 5) SetUpAndDownCanvas(false, false);
    SetFaceAndClothesActive(false);
    OnBtnPart(AvatarFigurePart::Glass);
}

}  // namespace Nimbo
