#pragma once

namespace Engine {

class VertexHelper;

// A component that changes the mesh of the UI element on its object: the
// graphic calls ModifyMesh with its freshly built mesh at every rebuild, in
// component order, when the modifier is enabled and active.
class IMeshModifier {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;

protected:
    ~IMeshModifier() = default;
};

}  // namespace Engine
