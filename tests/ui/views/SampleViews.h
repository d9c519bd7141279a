#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Container.h"
#include "framework/resources/ResInfoAttribute.h"
#include "framework/resources/ResManager.h"
#include "support/ViewPackageTest.h"
#include "ui/views/AnimViewBase.h"
#include "ui/views/PresenterBase.h"
#include "ui/views/UISetting.h"
#include "ui/views/ViewBase.h"
#include "ui/widgets/SliderEx.h"
#include "ui/widgets/SuperButton.h"

// Sample screens built from the sample bundles the build makes
// (assets/bundles/samplepanelview, assets/bundles/sampleviews), each written
// as a screen is: a view interface, a presenter interface, a view over its
// template and a presenter over the view interface.
namespace VadevFramework::Samples {

// What the sample presenters heard, in order ("Install", "OnShowStart", ...).
inline std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}
inline std::string TakeHeard() {
    std::string text;
    for (const std::string& entry : Heard()) text += (text.empty() ? "" : " ") + entry;
    Heard().clear();
    return text;
}

class ISamplePanelView : public virtual IView {
public:
    virtual Engine::Text* Title() const = 0;
};
class ISamplePanelPresenter : public virtual IPresenter {};

class SamplePanelView : public ViewBase<ISamplePanelPresenter>, public ISamplePanelView {
public:
    Engine::Text* Title() const override { return m_Title; }
    SuperButton* Close() const { return m_Close; }
    Engine::Toggle* Switch() const { return m_Switch; }
    SliderEx* Volume() const { return m_Volume; }
    using ViewBaseCore::FindPart;
    using ViewBaseCore::Root;

protected:
    void OnCreate() override {
        m_Title = Root()->Find("Title")->GetComponent<Engine::Text>();
        m_Close = Root()->Find("Close")->GetComponent<SuperButton>();
        m_Switch = Root()->Find("Content/Switch")->GetComponent<Engine::Toggle>();
        m_Volume = Root()->Find("Content/Volume")->GetComponent<SliderEx>();
        Heard().push_back("OnCreate");
    }

private:
    Engine::Text* m_Title = nullptr;
    SuperButton* m_Close = nullptr;
    Engine::Toggle* m_Switch = nullptr;
    SliderEx* m_Volume = nullptr;
};

class SamplePanelPresenter : public PresenterBase<ISamplePanelView>, public ISamplePanelPresenter {
public:
    void Install() override { Heard().push_back("Install"); }
    void Uninstall() override { Heard().push_back("Uninstall"); }
    void OnCreateCompleted() override {
        PresenterBase::OnCreateCompleted();
        Heard().push_back("OnCreateCompleted(" + (m_View ? m_View->Title()->text() : std::string("no view")) + ")");
    }
    void OnShowStart() override { Heard().push_back("OnShowStart"); }
    void OnShowCompleted() override { Heard().push_back("OnShowCompleted"); }
    void OnHideStart() override { Heard().push_back("OnHideStart"); }
    void OnHideCompleted() override { Heard().push_back("OnHideCompleted"); }
    void OnDestroy() override { Heard().push_back("OnDestroy"); }
    void OnFocus() override { Heard().push_back("OnFocus"); }
    void OnUnFocus() override { Heard().push_back("OnUnFocus"); }
};

// The sample panel placed by its class's parent descriptor.
class TaggedPanelView : public SamplePanelView {
public:
    static constexpr ParentInfoAttribute kParentInfo{FindType::FindWithTag, "WindowUI"};
    std::optional<ParentInfoAttribute> ParentInfo() const override { return ParentInfoOf<TaggedPanelView>(); }
    static inline const ResInfoAttribute kResInfo{"AssetBundle/samplepanelview.assetbundle", "SamplePanelView"};
    const ResInfoAttribute* ResInfo() const override { return &kResInfo; }
};

// No bundle of its name ships: its template cannot load.
class MissingView : public ViewBase<ISamplePanelPresenter> {
protected:
    void OnCreate() override {}
};

// Its template's root is not a UI element.
class SampleFlatView : public ViewBase<ISamplePanelPresenter> {
public:
    static inline const ResInfoAttribute kResInfo{"AssetBundle/sampleviews.assetbundle", "SampleFlatView"};
    const ResInfoAttribute* ResInfo() const override { return &kResInfo; }

protected:
    void OnCreate() override {}
};

// An animated sample: fades in over 0.5 s and out over 0.25 s; its template
// loads over frames.
class ISampleFadePresenter : public virtual IPresenter {};
class SampleFadeView : public AnimViewBase<ISampleFadePresenter> {
public:
    static inline const ResInfoAttribute kResInfo{"AssetBundle/sampleviews.assetbundle", "SampleFadeView", true,
                                                  AssetLocation::StreamingAssets};
    const ResInfoAttribute* ResInfo() const override { return &kResInfo; }
    using ViewBaseCore::Root;
    using ViewBaseCore::RootCanvas;

protected:
    void OnCreate() override {}
    void ShowEnterAnim() override {
        AnimViewBase::ShowEnterAnim();
        m_ViewSequence->Append(Engine::Tweens::Fade(RootCanvas(), 1, 0.5f));
    }
    void ShowHideAnim() override {
        AnimViewBase::ShowHideAnim();
        m_ViewSequence->Append(Engine::Tweens::Fade(RootCanvas(), 0, 0.25f));
    }
    void ResetAnimState() override {
        AnimViewBase::ResetAnimState();
        RootCanvas()->SetAlpha(0);
    }
};
class SampleFadePresenter : public PresenterBase<IView>, public ISampleFadePresenter {
public:
    void OnShowCompleted() override { Heard().push_back("fade.OnShowCompleted"); }
    void OnHideCompleted() override { Heard().push_back("fade.OnHideCompleted"); }
};

// A view package test (the build's package, "Canvas", the resource manager
// as the views' loader) with the sample presenters registered and what they
// heard cleared.
class SampleBundleTest : public NimboTest::ViewPackageTest {
protected:
    void SetUp() override {
        ViewPackageTest::SetUp();
        Container::Regist<ISamplePanelPresenter, SamplePanelPresenter>();
        Container::Regist<ISampleFadePresenter, SampleFadePresenter>();
        Heard().clear();
    }
    void TearDown() override {
        Heard().clear();
        ViewPackageTest::TearDown();
    }
};

}  // namespace VadevFramework::Samples
