#include "avatar/model/AvatarModel.h"

#include <stdexcept>

#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Nimbo {

void AvatarModel::SetElementMap(int key, std::shared_ptr<DetailElement> value) {
    m_ElementMap.try_emplace(key, std::move(value));
}

void AvatarModel::SetAvatarModels(const std::string& key, Engine::GameObject* value) {
    m_AvatarModels.try_emplace(key, value);
}

Engine::GameObject* AvatarModel::GetAvatarModel(const std::string& key) const {
    const auto found = m_AvatarModels.find(key);
    return found == m_AvatarModels.end() ? nullptr : found->second.Get();
}

template <class Pick>
std::shared_ptr<DetailElement> AvatarModel::CatalogueElement(const char* name, Pick pick) const {
    const auto fail = [name](const char* info) {
        return std::logic_error(std::string(" ## Uni Exception ## Cls:AvatarModel Func:") + name + " Info:" + info);
    };
    if (!m_AvatarBean || !m_AvatarBean->Data || !m_AvatarBean->Data->Element) throw fail("no catalogue");
    const Element& element = *m_AvatarBean->Data->Element;
    const std::shared_ptr<DetailElement> chosen = pick(element);
    if (!chosen) throw fail("the catalogue lacks the element");
    const auto found = m_ElementMap.find(chosen->Id);
    if (found == m_ElementMap.end()) throw fail("the element is not indexed");
    return found->second;
}

#define NIMBO_AVATAR_ELEMENT(Accessor, Group, Property)                                                   \
    std::shared_ptr<DetailElement> AvatarModel::Accessor() const {                                        \
        return CatalogueElement(#Accessor, [](const Element& element) -> std::shared_ptr<DetailElement> { \
            return element.Group ? element.Group->Property : nullptr;                                     \
        });                                                                                               \
    }

NIMBO_AVATAR_ELEMENT(ElementEye, HeadElements, EyeElement)
NIMBO_AVATAR_ELEMENT(ElementNose, HeadElements, NoseElement)
NIMBO_AVATAR_ELEMENT(ElemenMouth, HeadElements, MouthElement)
NIMBO_AVATAR_ELEMENT(ElementFaceshape, HeadElements, FaceshapeElement)
NIMBO_AVATAR_ELEMENT(ElementEar, HeadElements, EarElement)
NIMBO_AVATAR_ELEMENT(ElementEyebrow, HeadElements, EyebrowElement)
NIMBO_AVATAR_ELEMENT(ElementHair, HeadElements, HairElement)
NIMBO_AVATAR_ELEMENT(ElementBeard, HeadElements, BeardElement)
NIMBO_AVATAR_ELEMENT(ElementGlass, ClothesElements, GlassElement)
NIMBO_AVATAR_ELEMENT(ElementUpperclothes, ClothesElements, UpperclothesElement)
NIMBO_AVATAR_ELEMENT(ElementPants, ClothesElements, PantsElement)
NIMBO_AVATAR_ELEMENT(ElementShoes, ClothesElements, ShoesElement)

#undef NIMBO_AVATAR_ELEMENT

void AvatarModel::SetAvatarRender(Engine::SkinnedMeshRenderer* renderer) {
    m_AvatarRender = Engine::Ref<Engine::SkinnedMeshRenderer>(renderer);
}

void AvatarModel::SetLower_jaw_teeth(Engine::SkinnedMeshRenderer* renderer) {
    m_LowerJawTeeth = Engine::Ref<Engine::SkinnedMeshRenderer>(renderer);
}

void AvatarModel::SetTongue(Engine::SkinnedMeshRenderer* renderer) {
    m_Tongue = Engine::Ref<Engine::SkinnedMeshRenderer>(renderer);
}

bool AvatarModel::IsFemale() const {
    if (!m_AvatarInfo) throw std::logic_error(" ## Uni Exception ## Cls:AvatarModel Func:IsFemale Info:no figure");
    return m_AvatarInfo->Sex == kFemale;
}

}  // namespace Nimbo
