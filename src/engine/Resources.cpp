#include "engine/Resources.h"

namespace Engine {

void Resources::UnloadUnusedAssets() {
    // No asset is held by the store yet; the request is counted so that the
    // order of release against the pause notice can be observed.
    ++s_UnloadRequests;
}

}  // namespace Engine
