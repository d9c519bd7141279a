#pragma once

#include <memory>

#include "browser/web/IWebBrowserView.h"
#include "browser/web/WebBrowserNode.h"
#include "engine/assets/Material.h"
#include "ui/views/ViewBase.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The web view (view 19), from the template "WebBrowserView" of
// "AssetBundle/webbrowserview.assetbundle", under the object tagged
// "WindowUI" when no parent is given: the child "WebBrowserNode" carries
// the page surface and the picture element, which gets a copy of its
// material so that each view sets its own viewing mode ("_Type"); the
// root's sprite table holds "BlackBG". Main thread only.
class WebBrowserView : public VadevFramework::ViewBase<IWebBrowserPresenter>, public IWebBrowserView {
public:
    static constexpr const char* kNodePath = "WebBrowserNode";
    static constexpr const char* kShader = "UI/WebBrowser";
    static constexpr VadevFramework::ParentInfoAttribute kParentInfo{VadevFramework::FindType::FindWithTag, "WindowUI"};
    std::optional<VadevFramework::ParentInfoAttribute> ParentInfo() const override {
        return VadevFramework::ParentInfoOf<WebBrowserView>();
    }

    WebBrowserNode* Node() const override { return m_Node.Get(); }
    Engine::RawImage* Raw() const override { return m_Raw.Get(); }
    void SetRaw(Engine::RawImage* raw) override { m_Raw = Engine::Ref<Engine::RawImage>(raw); }
    VadevFramework::SpriteTable* Table() const override { return m_Table.Get(); }
    void SetTable(VadevFramework::SpriteTable* table) override {
        m_Table = Engine::Ref<VadevFramework::SpriteTable>(table);
    }

protected:
    void OnCreate() override;

private:
    Engine::Ref<WebBrowserNode> m_Node;
    Engine::Ref<VadevFramework::SpriteTable> m_Table;
    Engine::Ref<Engine::RawImage> m_Raw;
    std::shared_ptr<Engine::Material> m_DefMaterial;
    std::shared_ptr<Engine::Material> m_NewMaterial;
};

}  // namespace Nimbo
