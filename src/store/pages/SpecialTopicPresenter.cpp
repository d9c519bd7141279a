/*
 * Opens a topic page and builds it from the model's recommended group. The command stores the
 * topic's id in the model when constructed and opens the view when executed; the presenter then
 * reads the group on each showing and turns its items, in order, into labels, images and grids of
 * app cards. Event listener, input and voice commands last from show to hide. A recycle event
 * later takes out a single card and has the height worked out again.
 */
#include "store/pages/SpecialTopicPresenter.h"

#include "framework/core/Container.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/registry/ViewId.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;
using TopicItem = VadevFramework::NetworkModule::MediaDisplayData::CardContents;

// The kind of the item placed last, by which Build decides whether an app card may join the
// current grid.
enum class TopicKind { None, Label, Image, App };

}  // namespace

// The id is written on construction, so merely creating the command already changes the model's
// topic.
SpecialTopicCommand::SpecialTopicCommand(std::int32_t storeId) {
    if (auto model = VadevFramework::Container::Resolve<ISpecialTopicModel>()) model->SetResourceId(storeId);
}

void SpecialTopicCommand::Execute() {
    auto& views = VadevFramework::UIManager::Instance();
    // Quit before entering; the other way round, the topic view would be among those quit.
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::SpecialTopicView), VadevFramework::EnterOptions::PushStack);
}

SpecialTopicPresenter::SpecialTopicPresenter()
    : m_Input([] { VadevFramework::UIManager::Instance().Pop(); },
              [this] {
                  if (m_View) m_View->ShowBottomArrow(false);
              },
              [this] { return m_View ? m_View->SwipeList() : nullptr; }) {}

void SpecialTopicPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

void SpecialTopicPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    // Must precede Build, which resets the view and then returns early while this is set, leaving
    // the page empty.
    IsInitTopicList = false;
    m_Listeners.Register(ViewEventID::RecycleAppCard, OnEvent::Bind<&SpecialTopicPresenter::OnRecycleAppCard>(this));
    Build();
    m_Input.Begin();
    auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
    if (!voice) return;
    voice->RegisterVoice(
        kPageUpKey,
        [this, life = m_Life.Watch()] {
            // Up and down use the same step with opposite signs; down also hides the arrow.
            if (!life.expired() && m_View->SwipeList()) m_View->SwipeList()->IncrementDOAnchorPosY(-kPageStep);
        },
        "", false);
    voice->RegisterVoice(
        kPageDownKey,
        [this, life = m_Life.Watch()] {
            if (life.expired()) return;
            m_View->ShowBottomArrow(false);
            if (m_View->SwipeList()) m_View->SwipeList()->IncrementDOAnchorPosY(kPageStep);
        },
        "", false);
}

// Undoes OnShowStart. Left registered, the voice commands would go on moving a hidden page.
void SpecialTopicPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    if (m_View->SwipeList()) m_View->SwipeList()->Disable();
    m_View->Reset();
    m_Listeners.UnRegister(ViewEventID::RecycleAppCard, OnEvent::Bind<&SpecialTopicPresenter::OnRecycleAppCard>(this));
    m_Input.End();
    if (auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>()) {
        voice->UnRegisterVoice(kPageUpKey, "");
        voice->UnRegisterVoice(kPageDownKey, "");
    }
}

void SpecialTopicPresenter::OnDestroy() {
    m_Input.End();
    PresenterBase::OnDestroy();
}

void SpecialTopicPresenter::Build() {
    m_View->Reset();
    if (IsInitTopicList) return;
    auto group = m_Model ? m_Model->RecommendList() : nullptr;
    if (group) {
        m_View->SetTitle(group->title);
        m_View->SetSubTitle(group->desc);
        m_View->SetPostImage(group->detailImage);
        TopicKind last = TopicKind::None;
        Engine::Transform* grid = nullptr;
        // Items of another type are skipped and leave the last kind as it was, so they do not
        // split a grid.
        for (const TopicItem& item : group->cardContents) {
            if (item.type == 0) {
                m_View->AddSecondaryLabel(item.title, item.content);
                last = TopicKind::Label;
            } else if (item.type == 1) {
                m_View->AddImageCard(item.content, item.postImage);
                last = TopicKind::Image;
            } else if (item.type == 2) {
                // Only neighbouring apps share a grid. Types 2, 2, 1, 2 give a grid of two cards,
                // an image, then a second grid with one card.
                if (last != TopicKind::App || !grid) grid = m_View->AddAppGrid();
                // This pointer leads to the item but shares ownership of the whole group, so the
                // item stays valid for as long as the card holds it, without a copy.
                m_View->AddAppCard(grid, std::shared_ptr<const TopicItem>(group, &item));
                last = TopicKind::App;
            }
        }
    }
    // Measured once, after all items are in place; without a group the page is still measured and
    // marked as built.
    m_View->CalculateHight();
    if (m_View->SwipeList()) m_View->SwipeList()->Enable();
    IsInitTopicList = true;
}

void SpecialTopicPresenter::OnRecycleAppCard(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    auto card = param[0].AsObject<Engine::Ref<TopicAppCardRender>>();
    // Both a parameter of another type and an empty Ref are ignored.
    if (!card || !*card) return;
    m_View->RecycleAppCard(card->Get());
    m_View->CalculateHight();
}

}  // namespace Nimbo
