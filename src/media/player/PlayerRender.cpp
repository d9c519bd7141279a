/*
 * Registers the two screen components by name, each exposing its `player` link through the
 * accessors inherited from PlayerRender, whose OnEnable and OnDisable use that link to register
 * and unregister the surface.
 */
#include "media/player/PlayerRender.h"

#include "engine/core/ComponentTypes.h"

namespace Quorvel::IJKPlayerOrrin {

void UIPlayerRender::RegistComponentType() {
    Engine::ComponentTypes::Register<UIPlayerRender>("UIPlayerRender")
        .Reference<IJKMediaPlayer>("player", &UIPlayerRender::Player, &UIPlayerRender::SetPlayer);
}

void MeshPlayerRender::RegistComponentType() {
    Engine::ComponentTypes::Register<MeshPlayerRender>("MeshPlayerRender")
        .Reference<IJKMediaPlayer>("player", &MeshPlayerRender::Player, &MeshPlayerRender::SetPlayer);
}

}  // namespace Quorvel::IJKPlayerOrrin
