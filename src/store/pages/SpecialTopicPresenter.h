#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "shell/commands/ICommand.h"
#include "store/pages/ISpecialTopicModel.h"
#include "store/pages/SpecialTopicView.h"
#include "store/pages/StorePageInput.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// Opens the special topic page: made with the topic's resource id, which
// it stores in the topic model; running it closes every view and enters
// the page with the push-stack option.
class SpecialTopicCommand : public ICommand {
public:
    explicit SpecialTopicCommand(std::int32_t storeId);
    void Execute() override;
    void Undo() override {}
};

// The special topic page's presenter: each showing builds the page once
// from the model's topic group (title, subtitle, banner, then the items in
// order: text sections, picture cards, and runs of app items sharing one
// grid), and recycles an app card that reports its app missing
// (ViewEventID::RecycleAppCard), recomputing the height. The page words
// scroll by a page. Hiding gives everything back to the pools. Main thread only.
class SpecialTopicPresenter : public VadevFramework::PresenterBase<ISpecialTopicView>, public ISpecialTopicPresenter {
public:
    static constexpr const char* kPageUpKey = "PageUpVoice";
    static constexpr const char* kPageDownKey = "PageDownVoice";
    static constexpr float kPageStep = 1080;

    SpecialTopicPresenter();

    // The page of the current showing has been built.
    bool IsInitTopicList = false;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void OnRecycleAppCard(int key, const Engine::ObjectArray& param);

private:
    void Build();

    std::shared_ptr<ISpecialTopicModel> m_Model;
    StorePageInput m_Input;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
