#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/canvas/Graphic.h"

namespace VadevFramework {

// What a text field draws over its label: the caret quad, or one quad per
// line of its selection, in the label's units. It lives on the caret object
// that the field makes beside its label (" Input Caret") and is rebuilt
// when its quads change. Main thread only.
class InputFieldCaret : public Engine::Graphic {
public:
    struct Quad {
        Engine::Rect rect;
        Engine::Color color;
        bool operator==(const Quad&) const = default;
    };

    const std::vector<Quad>& quads() const { return m_Quads; }
    // Rebuilt only when the quads differ from the last ones.
    void SetQuads(const std::vector<Quad>& quads);

protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

private:
    std::vector<Quad> m_Quads;
};

}  // namespace VadevFramework
