/*
 * Checks how an image animation steps through its sprites as frame time gathers: forward and
 * backward, looping or stopping at the end, and across disabling and enabling. Each test sets the
 * mode, runs frames of a fixed length and compares the index of the shown sprite after each one.
 */
#include "ui/widgets/ImageAnimation.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

// Five frames a second, stepped by frames of 0.25 s: one animation step a frame.
class ImageAnimationTest : public NimboTest::EngineTest {
protected:
    // Longer than the 1 / 5 = 0.2 s a sprite lasts at the default rate, so each frame gives one
    // step.
    static constexpr float kStep = 0.25f;

    void SetUp() override {
        EngineTest::SetUp();
        frames.clear();
        for (int i = 0; i < 4; ++i) frames.push_back(std::make_shared<Engine::Sprite>());
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Icon");
        image = object->AddComponent<Engine::Image>();
        animation = object->AddComponent<ImageAnimation>();
        animation->SetSpriteFrames(frames);
    }
    // The index of the frame the image shows, -1 for none.
    int Shown() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (image->sprite() == frames[i]) return static_cast<int>(i);
        // Also the answer before the first step, since setting the sprites does not show one yet.
        return -1;
    }
    std::vector<int> ShownOver(int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            RunFrames(1, kStep);
            shown.push_back(Shown());
        }
        return shown;
    }

    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    Engine::Image* image = nullptr;
    ImageAnimation* animation = nullptr;
};

TEST_F(ImageAnimationTest, WithoutLoopingItStopsPastTheEndUntilReset) {
    animation->Play();
    // The fourth step would go to index 4, past the end, so the animation stops and keeps showing
    // sprite 3.
    EXPECT_EQ(ShownOver(4), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_FALSE(animation->IsPlaying());

    animation->Play();
    // Play() alone does not rewind: it is still past the end. Replay() goes back and shows sprite
    // 0 without waiting for a frame.
    EXPECT_EQ(ShownOver(2), (std::vector<int>{3, 3}));
    animation->Replay();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(ShownOver(1), std::vector<int>{1});
}

TEST_F(ImageAnimationTest, StepsOnlyOnceMoreThanAFramesTimeHasGathered) {
    animation->SetFps(4);  // exactly one frame's time per frame is not enough
    animation->Play();
    // A sprite lasts 1 / 4 = 0.25 s. The first frame gathers exactly that, which is not more; the
    // second reaches 0.5 and steps. The gathered time then starts again from zero, not from the
    // remaining 0.25, so the third frame does not step.
    EXPECT_EQ(ShownOver(3), (std::vector<int>{-1, 1, 1}));
}

TEST_F(ImageAnimationTest, LoopingBackwardWrapsToTheLastFrame) {
    animation->SetLoop(true);
    animation->PlayReverse();
    // Starts at index 0, so the first step back wraps to 3.
    EXPECT_EQ(ShownOver(3), (std::vector<int>{3, 2, 1}));
    animation->Pause();
    EXPECT_EQ(ShownOver(1), std::vector<int>{1});
    animation->Stop();
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ImageAnimationTest, ReEnablingWithoutAutoPlayLeavesItToResumeBackward) {
    animation->SetLoop(true);
    animation->Play();
    RunFrames(2, kStep);
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_FALSE(animation->IsPlaying());
    animation->Resume();
    // Two frames had reached sprite 2. Going on backward from there would give 1 and 0, so 3 and 2
    // show that enabling went back to index 0 and turned the direction round.
    EXPECT_EQ(ShownOver(2), (std::vector<int>{3, 2}));
}

TEST_F(ImageAnimationTest, AutoPlayStartsForwardWhenEnabled) {
    animation->SetAutoPlay(true);
    // Automatic play must override this: the first step goes to 1, where going backward would not.
    animation->SetFoward(false);
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(ShownOver(1), std::vector<int>{1});
}

TEST_F(ImageAnimationTest, ARateOfZeroOrBelowNeverSteps) {
    // A negative rate gives a negative time per sprite, which any gathered time would exceed, and
    // NaN fails every ordered comparison. All three must hold sprite 0 while the animation still
    // counts as playing.
    for (float fps : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(fps);
        animation->SetFps(fps);
        animation->SetLoop(true);
        animation->Replay();
        EXPECT_EQ(ShownOver(3), (std::vector<int>{0, 0, 0}));
        EXPECT_TRUE(animation->IsPlaying());
    }
}

}  // namespace
}  // namespace VadevFramework
