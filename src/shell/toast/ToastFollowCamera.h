#pragma once

namespace Nimbo {

// The view event both toast presenters send as they start to show, with the
// 3DoF mode flag, so that panels that follow the camera place themselves in
// front of the wearer.
struct ToastFollowCamera {
    static void Send();
};

}  // namespace Nimbo
