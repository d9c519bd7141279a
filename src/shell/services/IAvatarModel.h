#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class SkinnedMeshRenderer;
class Texture2D;
}  // namespace Engine

namespace Nimbo {

struct AvatarBean;
struct AvatarInfo;
struct ColorsItem;
struct DetailElement;
struct RefsItem;
struct StylesItem;

// The avatar editor's one shared state (the avatar feature registers its one
// model under this interface; the records are the avatar feature's own): the
// figure being edited, the last catalogue reply and its element, style and
// colour indexes, the per-sex default figures, the 3D figure's objects and
// renderers as the figure view registers them, and the flags that carry the
// editor from screen to screen. It holds values only; the indexes hold the
// very records of the reply. Scene objects and renderers are kept as handles
// and read as null once destroyed. Main thread only.
class IAvatarModel {
public:
    using ElementIndex = std::map<int, std::shared_ptr<DetailElement>>;
    using StyleIndex = std::map<int, std::shared_ptr<StylesItem>>;
    using ColorIndex = std::map<int, std::shared_ptr<ColorsItem>>;
    using BlendShapeIndex = std::map<std::string, int>;
    using Refs = std::vector<RefsItem>;
    using LipSyncFrame = std::array<float, 52>;

    virtual ~IAvatarModel() = default;

    virtual std::shared_ptr<Nimbo::AvatarInfo> AvatarInfo() const = 0;
    virtual void SetAvatarInfo(std::shared_ptr<Nimbo::AvatarInfo> info) = 0;
    virtual std::shared_ptr<Nimbo::AvatarBean> AvatarBean() const = 0;
    virtual void SetAvatarBean(std::shared_ptr<Nimbo::AvatarBean> bean) = 0;

    virtual std::shared_ptr<Engine::Material> Transparent() const = 0;
    virtual void SetTransparent(std::shared_ptr<Engine::Material> material) = 0;
    virtual const std::string& Male() const = 0;
    virtual const std::string& Female() const = 0;
    virtual std::shared_ptr<Engine::Material> BoyMat() const = 0;
    virtual void SetBoyMat(std::shared_ptr<Engine::Material> material) = 0;
    virtual std::shared_ptr<Engine::Material> GirlMat() const = 0;
    virtual void SetGirlMat(std::shared_ptr<Engine::Material> material) = 0;
    virtual std::shared_ptr<Engine::Texture2D> DefTexture2D() const = 0;
    virtual void SetDefTexture2D(std::shared_ptr<Engine::Texture2D> texture) = 0;
    // The default figure of each sex. A figure takes a copy of one
    // (AvatarInfo's refs are its own), so editing it keeps the default.
    virtual Refs& BoyRefs() = 0;
    virtual Refs& GirlRefs() = 0;

    virtual bool IsSaveSucc() const = 0;
    virtual void SetIsSaveSucc(bool value) = 0;
    virtual bool IsEditHome() const = 0;
    virtual void SetIsEditHome(bool value) = 0;
    virtual bool IsThisViewHome() const = 0;
    virtual void SetIsThisViewHome(bool value) = 0;

    virtual const ElementIndex& ElementMap() const = 0;
    // Adds the element unless its id is present (the first element wins).
    virtual void SetElementMap(int key, std::shared_ptr<DetailElement> value) = 0;
    // The attachment objects, by the element's RenderRelativePath.
    virtual void SetAvatarModels(const std::string& key, Engine::GameObject* value) = 0;
    // Null when none is registered under the key (or it is gone).
    virtual Engine::GameObject* GetAvatarModel(const std::string& key) const = 0;

    // The elements of the index by their catalogue ids; each throws when the
    // catalogue is not read yet or the index lacks the id.
    virtual std::shared_ptr<DetailElement> ElementEye() const = 0;
    virtual std::shared_ptr<DetailElement> ElementNose() const = 0;
    virtual std::shared_ptr<DetailElement> ElemenMouth() const = 0;
    virtual std::shared_ptr<DetailElement> ElementFaceshape() const = 0;
    virtual std::shared_ptr<DetailElement> ElementEar() const = 0;
    virtual std::shared_ptr<DetailElement> ElementEyebrow() const = 0;
    virtual std::shared_ptr<DetailElement> ElementHair() const = 0;
    virtual std::shared_ptr<DetailElement> ElementBeard() const = 0;
    virtual std::shared_ptr<DetailElement> ElementGlass() const = 0;
    virtual std::shared_ptr<DetailElement> ElementUpperclothes() const = 0;
    virtual std::shared_ptr<DetailElement> ElementPants() const = 0;
    virtual std::shared_ptr<DetailElement> ElementShoes() const = 0;

    virtual StyleIndex& StylesItemMap() = 0;
    virtual ColorIndex& ColorsItemMap() = 0;

    virtual Engine::SkinnedMeshRenderer* AvatarRender() const = 0;
    virtual void SetAvatarRender(Engine::SkinnedMeshRenderer* renderer) = 0;
    virtual Engine::SkinnedMeshRenderer* Lower_jaw_teeth() const = 0;
    virtual void SetLower_jaw_teeth(Engine::SkinnedMeshRenderer* renderer) = 0;
    virtual Engine::SkinnedMeshRenderer* Tongue() const = 0;
    virtual void SetTongue(Engine::SkinnedMeshRenderer* renderer) = 0;
    virtual BlendShapeIndex& BsDic() = 0;
    // A closed mouth: 52 zero weights.
    virtual const LipSyncFrame& Bs() const = 0;
    virtual Engine::GameObject* CurAvatar() const = 0;
    virtual void SetCurAvatar(Engine::GameObject* avatar) = 0;
    virtual Engine::GameObject* CurAvatarModel() const = 0;
    virtual void SetCurAvatarModel(Engine::GameObject* avatar) = 0;

    virtual bool IsFullBody() const = 0;
    virtual void SetIsFullBody(bool value) = 0;
    virtual bool IsEdit() const = 0;
    virtual void SetIsEdit(bool value) = 0;
    // AvatarInfo's sex is exactly Female(); throws without an AvatarInfo.
    virtual bool IsFemale() const = 0;

    virtual bool IsAvatarStart() const = 0;
    virtual void SetIsAvatarStart(bool value) = 0;
    virtual int DataVersion() const = 0;
    virtual void SetDataVersion(int value) = 0;
};

}  // namespace Nimbo
