#pragma once

#include "avatar/editor/sexchoose/IAvatarSexChooseView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The sex choice (view 51), from the template "AvatarSexChooseView" of
// "AssetBundle/avatarsexchooseview.assetbundle": the title "PnlMain/Title",
// the buttons "PnlMain/BtnMale" and "PnlMain/BtnFemale" with their
// font-and-image markers and the confirm button "PnlMain/BtnDefine". Its
// texts are set when it is created; a sex button's tap marks that sex and
// unmarks the other before it tells the presenter. Male is marked until the
// presenter says otherwise. Main thread only.
class AvatarSexChooseView : public VadevFramework::ViewBase<IAvatarSexChoosePresenter>, public IAvatarSexChooseView {
public:
    VadevFramework::UIOnHoverTap* BtnMale() const override { return m_BtnMale.Get(); }
    VadevFramework::UIOnHoverTap* BtnFemale() const override { return m_BtnFemale.Get(); }
    VadevFramework::UIOnHoverTap* BtnDefine() const override { return m_BtnDefine.Get(); }
    void SetMaleSelect(const IAvatarModel& model) override;
    bool IsMaleSelect() const override { return isMaleSelect; }
    bool IsFemaleSelect() const override { return isFemaleSelect; }

protected:
    void OnCreate() override;

private:
    void Mark(bool male);
    void SetText(const char* path, const char* key);

    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnMale;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnFemale;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnDefine;
    Engine::Ref<AvatarUIOnHoverEvent> m_BtnMaleEvent;
    Engine::Ref<AvatarUIOnHoverEvent> m_BtnFemaleEvent;
    bool isMaleSelect = true;
    bool isFemaleSelect = false;
};

}  // namespace Nimbo
