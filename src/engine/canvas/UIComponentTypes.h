#pragma once

namespace Engine {

// Registers the UI canvas objects with ComponentTypes, so that templates
// make them with their properties (docs/ASSET_BUNDLES.md lists them). The
// registry calls it once, when it is first used, before any template is
// read; nobody else needs to.
void RegisterUIComponentTypes();

}  // namespace Engine
