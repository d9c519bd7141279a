#include "avatar/figure/AvatarStyleModel.h"

#include "avatar/figure/AvatarBonesMgr.h"
#include "avatar/figure/AvatarFigureParts.h"
#include "avatar/figure/AvatarStyleBundle.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Nimbo {

AvatarStyleModel::Result AvatarStyleModel::Swap(Engine::GameObject& holder, const std::string* data,
                                                const StylesItem& style, Engine::GameObject* bonesOf,
                                                std::optional<int> layer, const char* cls,
                                                Engine::GameObject** placed) {
    if (placed) *placed = nullptr;
    if (data && !AvatarStyleBundle::Verified(*data, style, cls)) return Result::Refused;
    AvatarFigureParts::DestroyChildren(&holder);
    if (!data) return Result::Removed;
    Result result = Result::Removed;
    if (const auto model = AvatarStyleBundle::LoadModel(*data, style.RenderPath)) {
        Engine::GameObject* copy = Engine::Object::Instantiate(model, holder.transform());
        if (layer) AvatarFigureParts::SetLayerBelow(copy, *layer);
        if (Engine::SkinnedMeshRenderer* skin = AvatarFigureParts::FirstActiveSkin(copy))
            AvatarBonesMgr::Instance().SharePlayerBonesToEquip(bonesOf, skin);
        else
            Engine::Debug::LogWarning(std::string(cls) + ": the model \"" + style.RenderPath +
                                      "\" has no active skinned mesh to bind to the figure");
        if (placed) *placed = copy;
        result = Result::Placed;
    }
    Engine::Resources::UnloadUnusedAssets();
    return result;
}

}  // namespace Nimbo
