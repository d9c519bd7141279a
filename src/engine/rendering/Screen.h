#pragma once

namespace Engine {

// The size of the picture in pixels (the glasses' view). The host sets it;
// it starts at 1920 x 1080. Main thread only.
class Screen {
public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    // Sizes below 1 are taken as 1.
    static void SetResolution(int width, int height) {
        s_Width = width < 1 ? 1 : width;
        s_Height = height < 1 ? 1 : height;
    }
    static void Reset() { SetResolution(kDefaultWidth, kDefaultHeight); }

    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

private:
    static inline int s_Width = kDefaultWidth;
    static inline int s_Height = kDefaultHeight;
};

}  // namespace Engine
