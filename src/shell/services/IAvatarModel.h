#pragma once

namespace Nimbo {

// The avatar editor's model as the home reaches it: whether the editor
// opens on the whole body. The avatar feature registers its one model under
// this interface. Main thread only.
class IAvatarModel {
public:
    virtual ~IAvatarModel() = default;

    virtual bool IsFullBody() const = 0;
    virtual void SetIsFullBody(bool value) = 0;
};

}  // namespace Nimbo
