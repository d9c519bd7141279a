#pragma once

#include <vector>

#include "avatar/chooser/IAvatarStyleChooseView.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The chooser (view 55), from the template "AvatarStyleChooseView" of
// "AssetBundle/avatarstylechooseview.assetbundle": the style entries under
// "ChildPanel/Scroll View/Viewport/RightStyleContent" and the colour
// entries under ".../RightColorContent". The same bundle holds the entry
// templates "ShapeItem" and "ColorItem"; the view adds their pools (5 kept,
// 1 made ahead) when it is created and removes them when it is destroyed.
// Entries are placed at the content's origin at rest size, growing to 1.1
// under the ray. Main thread only.
class AvatarStyleChooseView : public VadevFramework::ViewBase<IAvatarStyleChoosePresenter>,
                              public IAvatarStyleChooseView {
public:
    static constexpr const char* m_ABPath = "AssetBundle/avatarstylechooseview.assetbundle";
    static constexpr const char* m_ShapeItemName = "ShapeItem";
    static constexpr const char* m_ColorItemName = "ColorItem";

    std::vector<ShapeItem*>& ShapeItemList() override { return m_ShapeItemList; }
    std::vector<ColorItem*>& ColorItemList() override { return m_ColorItemList; }
    ShapeItem* CreateStyleItem() override;
    ColorItem* CreateColorItem() override;
    void RecycleStyle() override;
    void RecycleColor() override;
    void ShowStyleContent(bool style) override;
    void ResetStylePosition() override;
    void ResetColorPosition() override;
    static void Recycle(const char* name, Engine::GameObject* object);

    bool StyleContentShown() const;
    bool ColorContentShown() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::GameObject* Allocate(const char* pool, Engine::Transform* parent);

    std::vector<ShapeItem*> m_ShapeItemList;
    std::vector<ColorItem*> m_ColorItemList;
    Engine::Ref<Engine::CanvasGroup> m_RightStyleContent;
    Engine::Ref<Engine::Transform> m_RightStyleRect;
    Engine::Ref<Engine::CanvasGroup> m_RightColorContent;
    Engine::Ref<Engine::Transform> m_RightColorRect;
    bool m_PoolsAdded = false;
};

}  // namespace Nimbo
