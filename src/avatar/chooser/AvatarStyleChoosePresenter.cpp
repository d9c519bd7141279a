/*
 * Fills the style and colour lists for one part of the avatar and passes the user's choices on to
 * the shared update data. Showing the presenter registers its event listeners and loads the eye
 * part; after that, events drive it. One event switches to another part, two switch between the
 * style and colour lists, and two carry a choice. The current part's id is kept in elementId,
 * which lets a list be filled only when it is first opened.
 */
#include "avatar/chooser/AvatarStyleChoosePresenter.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "avatar/chooser/ColorItem.h"
#include "avatar/chooser/ShapeItem.h"
#include "avatar/figure/AvatarUpdateData.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/core/GameObject.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/util/UniError.h"
#include "shell/toast/Toast.h"

namespace Nimbo {
namespace {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;

constexpr float kThumbErrorToastSeconds = 3.0f;

// The two ints of an [element id, id] request; none when they are not there.
std::optional<std::pair<int, int>> TwoIds(const Engine::ObjectArray& param) {
    // Values after the second are ignored; a missing or non-int value makes the handlers drop the
    // request.
    if (param.size() < 2) return std::nullopt;
    const int* first = param[0].As<int>();
    const int* second = param[1].As<int>();
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

// Compares pointers, so an item already in the view's list is not entered a second time.
template <class Item>
void AddOnce(std::vector<Item*>& list, Item* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

void AvatarStyleChoosePresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(AvatarModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void AvatarStyleChoosePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    using P = AvatarStyleChoosePresenter;
    // Registered before the early return below, so events are handled even when the initial
    // filling is skipped.
    m_Listeners.Register(AvatarEventID::EnterStyle, OnEvent::Bind<&P::OnEnterStyle>(this));
    m_Listeners.Register(AvatarEventID::EnterColor, OnEvent::Bind<&P::OnEnterColor>(this));
    m_Listeners.Register(AvatarEventID::UpdateStyle, OnEvent::Bind<&P::OnUpdateStyle>(this));
    m_Listeners.Register(AvatarEventID::UpdateStyleMap, OnEvent::Bind<&P::OnUpdateStyleMap>(this));
    m_Listeners.Register(AvatarEventID::UpdateColorMap, OnEvent::Bind<&P::OnUpdateColorMap>(this));
    m_Listeners.Register(AvatarEventID::HttpTextureError, OnEvent::Bind<&P::OnHttpTextureError>(this));
    if (!m_View || !AvatarModel || AvatarModel->IsEditHome()) return;
    m_View->RecycleStyle();
    m_View->RecycleColor();
    m_View->ShowStyleContent(true);
    std::shared_ptr<DetailElement> eye;
    // A failure to get the eye part is logged and leaves the pointer null, so the presenter still
    // opens, with its lists unfilled.
    try {
        eye = AvatarModel->ElementEye();
    } catch (const std::exception& error) {
        VadevFramework::UniError::Log("AvatarStyleChoosePresenter", "OnShowStart", error.what());
    }
    if (!eye) return;
    // Remembered for OnEnterStyle and OnEnterColor, whose events bring no id that they read.
    elementId = eye->Id;
    GetStyles(*eye);
    GetColorsActive(*eye);
}

// Undoes the registrations of OnShowStart, so that a hidden presenter stops reacting and a later
// show does not add to the earlier listeners.
void AvatarStyleChoosePresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Listeners.UnRegisterAll();
}

// A missing model, an unknown id and an empty map entry all end in a log line and null, so callers
// must test the result. The func argument serves only the log text.
std::shared_ptr<DetailElement> AvatarStyleChoosePresenter::Element(std::int32_t id, const char* func) const {
    if (AvatarModel) {
        const auto& elements = AvatarModel->ElementMap();
        if (const auto found = elements.find(id); found != elements.end() && found->second) return found->second;
    }
    VadevFramework::UniError::Log("AvatarStyleChoosePresenter", func, "no part with the id " + std::to_string(id));
    return nullptr;
}

void AvatarStyleChoosePresenter::GetStyles(const DetailElement& element) {
    if (!m_View || !AvatarModel) return;
    const std::shared_ptr<AvatarInfo> info = AvatarModel->AvatarInfo();
    // Without a known sex this is empty, and then only styles that name no sex pass the filter
    // below.
    const std::string sex = info && info->Sex ? *info->Sex : std::string();
    const std::shared_ptr<AvatarBean> bean = AvatarModel->AvatarBean();
    const std::string rootPath = bean && bean->Data ? bean->Data->RootPath : std::string();
    const std::optional<RefsItem> ref = AvatarUpdateData::Instance().GetRefsByElementId(element.Id);
    for (const std::shared_ptr<StylesItem>& style : element.Styles) {
        // A style with an empty sex suits everyone; any other must match the figure's exactly.
        if (!style || (!style->Sex.empty() && style->Sex != sex)) continue;
        ShapeItem* item = m_View->CreateStyleItem();
        // Stops the whole filling, not just this style; entries made so far stay.
        if (!item) {
            VadevFramework::UniError::Log("AvatarStyleChoosePresenter", "GetStyles", "no style entry to show");
            return;
        }
        item->SetData(element.Id, rootPath, *style);
        item->gameObject()->SetName(element.RenderRelativePath + style->RenderPath);
        AddOnce(m_View->ShapeItemList(), item);
        // Called for unselected entries too, so that each one's state is set explicitly. With no
        // recorded style, none is selected.
        item->SetShapeSelect(ref && ref->StyleId && *ref->StyleId == style->Id);
    }
}

// A part without colours falls back to the style list. The event's value is true when the part has
// colours and false when it has none.
void AvatarStyleChoosePresenter::GetColorsActive(const DetailElement& element) {
    if (element.Colors.empty() && m_View) m_View->ShowStyleContent(true);
    EventSystemManager::Instance().Send(AvatarEventID::RightColorHide,
                                        Engine::ObjectArray{Engine::Value(!element.Colors.empty())});
}

void AvatarStyleChoosePresenter::GetColors(DetailElement& element) {
    if (!m_View || element.Colors.empty()) return;
    m_View->ResetColorPosition();
    // Null entries must go before the sort, whose comparison dereferences both sides. This changes
    // the part itself, so its colour list stays cleaned and sorted for later readers.
    std::erase(element.Colors, nullptr);
    std::sort(element.Colors.begin(), element.Colors.end(),
              [](const auto& left, const auto& right) { return left->Id < right->Id; });
    const std::optional<RefsItem> ref = AvatarUpdateData::Instance().GetRefsByElementId(element.Id);
    // Tells whether a colour is on record, not whether it is in this list: a recorded id that
    // matches no entry leaves nothing selected.
    const bool chosen = ref && ref->ColorId;
    std::vector<ColorItem*>& list = m_View->ColorItemList();
    for (const std::shared_ptr<ColorsItem>& color : element.Colors) {
        ColorItem* item = m_View->CreateColorItem();
        if (!item) {
            VadevFramework::UniError::Log("AvatarStyleChoosePresenter", "GetColors", "no colour entry to show");
            return;
        }
        item->SetData(element.Id, *color);
        AddOnce(list, item);
        if (chosen) item->SetColorSelect(color->Id == *ref->ColorId);
    }
    // With nothing recorded, the first entry is selected. Colours 7, 3 and 5 filled into an empty
    // list are shown as 3, 5, 7, with 3 selected.
    if (chosen || list.empty()) return;
    for (ColorItem* item : list) item->SetColorSelect(false);
    list.front()->SetColorSelect(true);
}

void AvatarStyleChoosePresenter::OnUpdateStyle(int, const Engine::ObjectArray& param) {
    if (param.empty() || !m_View) return;
    const int* id = param[0].As<int>();
    if (!id) return;
    m_View->ResetStylePosition();
    // Stored before the lookup, so an unknown id also becomes the current part; the lists are then
    // recycled and not refilled.
    elementId = *id;
    const std::shared_ptr<DetailElement> element = Element(elementId, "UpdateStyle");
    if (element) GetColorsActive(*element);
    m_View->RecycleStyle();
    // OnEnterColor fills only an empty list, so the previous part's colours have to be recycled
    // here along with its styles.
    m_View->RecycleColor();
    m_View->ShowStyleContent(true);
    if (element) GetStyles(*element);
    // Sent after the new entries exist, and also when the part was not found.
    EventSystemManager::Instance().Send(AvatarEventID::SetDefStyleSelect);
}

void AvatarStyleChoosePresenter::OnEnterStyle(int, const Engine::ObjectArray&) {
    if (!m_View) return;
    m_View->ShowStyleContent(true);
    // Entries already present are kept, so going back and forth between the lists does not rebuild
    // them.
    if (!m_View->ShapeItemList().empty()) return;
    if (const std::shared_ptr<DetailElement> element = Element(elementId, "EnterStyle")) GetStyles(*element);
}

void AvatarStyleChoosePresenter::OnEnterColor(int, const Engine::ObjectArray&) {
    if (!m_View) return;
    m_View->ShowStyleContent(false);
    // Colours are built here, on first opening, rather than when the part changes; OnUpdateStyle
    // only announces whether there are any.
    if (!m_View->ColorItemList().empty()) return;
    if (const std::shared_ptr<DetailElement> element = Element(elementId, "EnterColor")) GetColors(*element);
}

void AvatarStyleChoosePresenter::OnUpdateStyleMap(int, const Engine::ObjectArray& param) {
    const std::optional<std::pair<int, int>> ids = TwoIds(param);
    if (!ids) return;
    AvatarUpdateData& update = AvatarUpdateData::Instance();
    // The inner call runs first with the part's id and the style's id, and its result is what
    // UpdateStyle receives.
    update.UpdateStyle(update.UpdateStyleMap(ids->first, ids->second));
}

void AvatarStyleChoosePresenter::OnUpdateColorMap(int, const Engine::ObjectArray& param) {
    const std::optional<std::pair<int, int>> ids = TwoIds(param);
    if (!ids) return;
    AvatarUpdateData& update = AvatarUpdateData::Instance();
    // Follows the same two steps as the style handler, with a colour's id as the second value.
    update.UpdateColor(update.UpdateColorMap(ids->first, ids->second));
}

// Ignores the event's values, so every failed texture request shows the same translated message.
void AvatarStyleChoosePresenter::OnHttpTextureError(int, const Engine::ObjectArray&) {
    Toast::ShowIconToast(ToastType::error, VadevFramework::TDLanguageTable::Get("AvatarNatReqFail"),
                         kThumbErrorToastSeconds);
}

}  // namespace Nimbo
