#pragma once

#include "engine/canvas/RawImage.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/rendering/Renderer.h"
#include "media/player/IJKMediaPlayer.h"

namespace Quorvel::IJKPlayerOrrin {

// Attaches the screen surface on its own node to the player while the node
// is active: OnEnable registers it with `player` (set by the template),
// OnDisable unregisters it. The surface component is looked up on first use
// and kept. The player has one slot per kind of surface.
template <class Surface, void (IJKMediaPlayer::*Register)(Surface*), void (IJKMediaPlayer::*UnRegister)()>
class PlayerRender : public Engine::MonoBehaviour {
public:
    IJKMediaPlayer* Player() const { return player.Get(); }
    void SetPlayer(IJKMediaPlayer* value) { player = Engine::Ref<IJKMediaPlayer>(value); }

protected:
    void OnEnable() override {
        if (IJKMediaPlayer* live = player.Get()) (live->*Register)(SurfaceOnNode());
    }
    void OnDisable() override {
        if (IJKMediaPlayer* live = player.Get()) (live->*UnRegister)();
    }

private:
    Surface* SurfaceOnNode() {
        if (!m_Surface) m_Surface = Engine::Ref<Surface>(gameObject()->template GetComponent<Surface>());
        return m_Surface.Get();
    }

    Engine::Ref<IJKMediaPlayer> player;
    Engine::Ref<Surface> m_Surface;
};

// The flat screen: the raw image on its node.
class UIPlayerRender final
    : public PlayerRender<Engine::RawImage, &IJKMediaPlayer::RegisterUIRender, &IJKMediaPlayer::UnRegisterUIRender> {
public:
    static void RegistComponentType();
};

// A mesh screen (the 180 and 360 degree spheres): the mesh renderer on its node.
class MeshPlayerRender final : public PlayerRender<Engine::MeshRenderer, &IJKMediaPlayer::RegisterMeshRender,
                                                   &IJKMediaPlayer::UnRegisterMeshRender> {
public:
    static void RegistComponentType();
};

}  // namespace Quorvel::IJKPlayerOrrin
