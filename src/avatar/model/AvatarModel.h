#pragma once

#include <map>
#include <memory>
#include <string>

#include "avatar/records/AvatarRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "shell/services/IAvatarModel.h"

namespace Nimbo {

// The avatar editor's one model of the process, registered shared under
// IAvatarModel: created empty at start and never reset. Each catalogue reply
// replaces the bean and the figure and refills the style and colour indexes;
// the element index only grows (an id keeps its first element). Main thread
// only.
class AvatarModel : public IAvatarModel {
public:
    std::shared_ptr<Nimbo::AvatarInfo> AvatarInfo() const override { return m_AvatarInfo; }
    void SetAvatarInfo(std::shared_ptr<Nimbo::AvatarInfo> info) override { m_AvatarInfo = std::move(info); }
    std::shared_ptr<Nimbo::AvatarBean> AvatarBean() const override { return m_AvatarBean; }
    void SetAvatarBean(std::shared_ptr<Nimbo::AvatarBean> bean) override { m_AvatarBean = std::move(bean); }

    std::shared_ptr<Engine::Material> Transparent() const override { return m_Transparent; }
    void SetTransparent(std::shared_ptr<Engine::Material> material) override { m_Transparent = std::move(material); }
    const std::string& Male() const override { return kMale; }
    const std::string& Female() const override { return kFemale; }
    std::shared_ptr<Engine::Material> BoyMat() const override { return m_BoyMat; }
    void SetBoyMat(std::shared_ptr<Engine::Material> material) override { m_BoyMat = std::move(material); }
    std::shared_ptr<Engine::Material> GirlMat() const override { return m_GirlMat; }
    void SetGirlMat(std::shared_ptr<Engine::Material> material) override { m_GirlMat = std::move(material); }
    std::shared_ptr<Engine::Texture2D> DefTexture2D() const override { return m_DefTexture2D; }
    void SetDefTexture2D(std::shared_ptr<Engine::Texture2D> texture) override { m_DefTexture2D = std::move(texture); }
    Refs& BoyRefs() override { return m_BoyRefs; }
    Refs& GirlRefs() override { return m_GirlRefs; }

    bool IsSaveSucc() const override { return m_IsSaveSucc; }
    void SetIsSaveSucc(bool value) override { m_IsSaveSucc = value; }
    bool IsEditHome() const override { return m_IsEditHome; }
    void SetIsEditHome(bool value) override { m_IsEditHome = value; }
    bool IsThisViewHome() const override { return m_IsThisViewHome; }
    void SetIsThisViewHome(bool value) override { m_IsThisViewHome = value; }

    const ElementIndex& ElementMap() const override { return m_ElementMap; }
    void SetElementMap(int key, std::shared_ptr<DetailElement> value) override;
    void SetAvatarModels(const std::string& key, Engine::GameObject* value) override;
    Engine::GameObject* GetAvatarModel(const std::string& key) const override;

    std::shared_ptr<DetailElement> ElementEye() const override;
    std::shared_ptr<DetailElement> ElementNose() const override;
    std::shared_ptr<DetailElement> ElemenMouth() const override;
    std::shared_ptr<DetailElement> ElementFaceshape() const override;
    std::shared_ptr<DetailElement> ElementEar() const override;
    std::shared_ptr<DetailElement> ElementEyebrow() const override;
    std::shared_ptr<DetailElement> ElementHair() const override;
    std::shared_ptr<DetailElement> ElementBeard() const override;
    std::shared_ptr<DetailElement> ElementGlass() const override;
    std::shared_ptr<DetailElement> ElementUpperclothes() const override;
    std::shared_ptr<DetailElement> ElementPants() const override;
    std::shared_ptr<DetailElement> ElementShoes() const override;

    StyleIndex& StylesItemMap() override { return m_StylesItemMap; }
    ColorIndex& ColorsItemMap() override { return m_ColorsItemMap; }

    Engine::SkinnedMeshRenderer* AvatarRender() const override { return m_AvatarRender.Get(); }
    void SetAvatarRender(Engine::SkinnedMeshRenderer* renderer) override;
    Engine::SkinnedMeshRenderer* Lower_jaw_teeth() const override { return m_LowerJawTeeth.Get(); }
    void SetLower_jaw_teeth(Engine::SkinnedMeshRenderer* renderer) override;
    Engine::SkinnedMeshRenderer* Tongue() const override { return m_Tongue.Get(); }
    void SetTongue(Engine::SkinnedMeshRenderer* renderer) override;
    BlendShapeIndex& BsDic() override { return m_BsDic; }
    const LipSyncFrame& Bs() const override { return m_Bs; }
    Engine::GameObject* CurAvatar() const override { return m_CurAvatar.Get(); }
    void SetCurAvatar(Engine::GameObject* avatar) override { m_CurAvatar = Engine::Ref<Engine::GameObject>(avatar); }
    Engine::GameObject* CurAvatarModel() const override { return m_CurAvatarModel.Get(); }
    void SetCurAvatarModel(Engine::GameObject* avatar) override {
        m_CurAvatarModel = Engine::Ref<Engine::GameObject>(avatar);
    }

    bool IsFullBody() const override { return m_IsFullBody; }
    void SetIsFullBody(bool value) override { m_IsFullBody = value; }
    bool IsEdit() const override { return m_IsEdit; }
    void SetIsEdit(bool value) override { m_IsEdit = value; }
    bool IsFemale() const override;

    bool IsAvatarStart() const override { return m_IsAvatarStart; }
    void SetIsAvatarStart(bool value) override { m_IsAvatarStart = value; }
    int DataVersion() const override { return m_DataVersion; }
    void SetDataVersion(int value) override { m_DataVersion = value; }

private:
    // The element of the index whose id is the catalogue's id of the element
    // chosen by `pick`; `name` names the accessor in the exception.
    template <class Pick>
    std::shared_ptr<DetailElement> CatalogueElement(const char* name, Pick pick) const;

    static inline const std::string kMale = "male";
    static inline const std::string kFemale = "female";

    std::shared_ptr<Nimbo::AvatarInfo> m_AvatarInfo;
    std::shared_ptr<Nimbo::AvatarBean> m_AvatarBean;
    std::shared_ptr<Engine::Material> m_Transparent;
    std::shared_ptr<Engine::Material> m_BoyMat;
    std::shared_ptr<Engine::Material> m_GirlMat;
    std::shared_ptr<Engine::Texture2D> m_DefTexture2D;
    Refs m_BoyRefs;
    Refs m_GirlRefs;
    bool m_IsSaveSucc = false;
    bool m_IsEditHome = false;
    bool m_IsThisViewHome = false;
    ElementIndex m_ElementMap;
    std::map<std::string, Engine::Ref<Engine::GameObject>> m_AvatarModels;
    StyleIndex m_StylesItemMap;
    ColorIndex m_ColorsItemMap;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_AvatarRender;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_LowerJawTeeth;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_Tongue;
    BlendShapeIndex m_BsDic;
    LipSyncFrame m_Bs{};
    Engine::Ref<Engine::GameObject> m_CurAvatar;
    Engine::Ref<Engine::GameObject> m_CurAvatarModel;
    bool m_IsFullBody = false;
    bool m_IsEdit = false;
    bool m_IsAvatarStart = false;
    int m_DataVersion = 0;
};

}  // namespace Nimbo
