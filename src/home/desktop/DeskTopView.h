#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "home/desktop/IDeskTopView.h"
#include "ui/views/AnimViewBase.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The desktop's dock (view 24), from the template "DeskTopView" of
// "AssetBundle/desktopview.assetbundle": eight buttons, the clock and the
// battery gauge, and up to two recent tiles from the pool "DeskTopBtn" (at
// most two kept, one made at once) with one "Interval" separator before
// them. The members are found by their paths when the view is created (a
// template without one fails the creation); the partner video app's button
// shows only in Chinese, its icon taking the sprite "Installed" or
// "Uninstalled" of its sprite table; the tiles' tables hold the built-in
// apps' icons (both from the templates). Showing fades the root in while it rises to
// its place; hiding fades it out while it sinks 300 units. Main thread only.
class DeskTopView : public VadevFramework::AnimViewBase<IDeskTopPresenter>, public IDeskTopView {
public:
    static constexpr const char* m_BtnName = "DeskTopBtn";
    static constexpr const char* kIntervalName = "Interval";
    static constexpr const char* kABPath = "AssetBundle/desktopview.assetbundle";
    static constexpr const char* kInstalledSprite = "Installed";
    static constexpr const char* kUninstalledSprite = "Uninstalled";
    // The icons the tiles' sprite table holds (the iconUri of the shipped app lists).
    static const std::vector<std::string>& BuiltInIconNames();
    // Every child path the view looks up under its root.
    static const std::vector<std::string>& TemplatePaths();

    Engine::RectTransform* Content() const override { return m_Content.Get(); }
    Engine::RectTransform* ContentRect() const override { return m_ContentRoot.Get(); }
    Engine::GameObject* Interval() const override { return m_IntervalGo.Get(); }
    DeskTopNode* AddInsideNode(std::shared_ptr<AppModel> appModel) override;
    std::vector<DeskTopNode*>& NodeList() override { return m_NodeList; }
    void SetContentRect() override;
    void AddInterval() override;
    Engine::Image* PowerFillImage() const override { return m_PowerFillImage.Get(); }
    Engine::Text* TimeText() const override { return m_TimeText.Get(); }
    VadevFramework::UIBtnOnHover* SettingHover() const override { return m_SettingHover.Get(); }
    VadevFramework::UIOnHoverTap* UserBtn() const override { return m_UserBtn.Get(); }
    VadevFramework::UIBtnOnHover* UserHover() const override { return m_UserHover.Get(); }
    void CloseSettingHover() override;
    const std::string& IqiyiPackageName() const override { return iqiyiPackageName; }
    const std::string& IqiyiStoreId() const override { return iqiyiStoreID; }
    void SetIqiyiICon(bool isInstalled) override;

    bool IsShowIqiyi() const { return isShowIqiyi; }

protected:
    void OnCreate() override;
    void OnShow(VadevFramework::Action callback) override;
    void OnHide(VadevFramework::Action callback) override;
    void OnDestroy() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    void BindButtons();
    void PreparePools();

    Engine::Ref<VadevFramework::UIOnHoverTap> m_RecommendBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_AppStoreBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_WebBrowserBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_SettingBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_UserBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_AppListBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_MirrorBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_IqiyiBtn;
    Engine::Ref<VadevFramework::UIBtnOnHover> m_SettingHover;
    Engine::Ref<VadevFramework::UIBtnOnHover> m_UserHover;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Image> m_PowerFillImage;
    Engine::Ref<Engine::Image> m_IqiyiImage;
    Engine::Ref<VadevFramework::SpriteTable> m_SpriteTable;
    Engine::Ref<Engine::RectTransform> m_DOCK;
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<Engine::RectTransform> m_ContentRoot;
    std::vector<DeskTopNode*> m_NodeList;
    std::shared_ptr<Engine::Prefab> interval;
    Engine::Ref<Engine::GameObject> m_IntervalGo;
    std::string iqiyiStoreID = "2114587ffaa5439fbe3eb073bc594f80";
    std::string iqiyiPackageName = "com.iqiyi.ivrcinema.quorvel";
    std::string m_ABPath;
    bool isShowIqiyi = false;
};

}  // namespace Nimbo
