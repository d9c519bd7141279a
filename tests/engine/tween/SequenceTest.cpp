/*
 * Drives sequences frame by frame and checks where their parts land, in which order completions
 * run and what ending one early does. Each test builds a sequence from tweens on the fixture's
 * root and group, advances time with RunFrames, then reads the properties and the shared list of
 * calls. Parts have to be added before the first frame, since a sequence that has started or ended
 * refuses more.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

class SequenceTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The object is created with a RectTransform as its transform, which is what makes the
        // static cast valid.
        root = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Root")->transform());
        group = root->gameObject()->AddComponent<CanvasGroup>();
        calls.clear();
    }
    // The name goes into calls when this part completes, so the order of the list is the order of
    // completion. The same tween is returned so that it can be passed straight to Append or Join.
    std::shared_ptr<Tween> Named(std::shared_ptr<Tween> tween, std::string name) {
        tween->OnComplete([this, name] { calls.push_back(name); });
        return tween;
    }
    std::function<void()> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    RectTransform* root = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SequenceTest, PlacesItsPartsOnOneTimeline) {
    auto sequence = Tweens::NewSequence();
    // Append starts at the current end, Join at the start of the part appended last, Insert at the
    // given time. So fade runs 0 to 0.5, scale 0 to 1, the interval lasts until 1.5, move runs 1.5
    // to 2 and early 0.25 to 0.5. The latest end gives the duration, 2.
    sequence->Append(Named(Tweens::Fade(group, 0, 0.5f), "fade"))
        .Join(Named(Tweens::Scale(root, 2.0f, 1), "scale"))
        .AppendInterval(0.5f)
        .Append(Named(Tweens::AnchorPosX(root, 10, 0.5f), "move"))
        .Insert(0.25f, Named(Tweens::AnchorPosY(root, 4, 0.25f), "early"));
    sequence->OnComplete(Record("sequence"));
    EXPECT_EQ(sequence->Duration(), 2);

    RunFrames(1, 0.5f);
    EXPECT_EQ(group->alpha(), 0);
    // Scale runs from 1 to 2 over a second, so half a second brings it to 1.5.
    EXPECT_EQ(root->localScale().x, 1.5f);
    EXPECT_EQ(root->anchoredPosition().y, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"fade", "early"}));
    RunFrames(2, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"fade", "early", "scale"}));
    // At 1.5 seconds the move is only due to begin, so x has not changed yet.
    EXPECT_EQ(root->anchoredPosition().x, 0);
    RunFrames(1, 0.5f);
    EXPECT_EQ(root->anchoredPosition().x, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"fade", "early", "scale", "move", "sequence"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, EachPartTakesItsStartWhenItBegins) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::AnchorPosX(root, 10, 0.5f)).Append(Tweens::AnchorPosX(root, 20, 0.5f));
    RunFrames(3, 0.25f);
    // At 0.75 seconds the second part is halfway from 10 to 20. Had it taken its start when it was
    // created, at x = 0, it would stand at 10.
    EXPECT_EQ(root->anchoredPosition().x, 15);
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstFrame) {
    auto sequence = Tweens::NewSequence();
    sequence->OnComplete(Record("done"));
    // Completion waits for a frame, which leaves the caller time to attach the callback or add
    // parts.
    EXPECT_TRUE(calls.empty());
    RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, KillingWithCompletionRunsTheRestToItsEnd) {
    auto sequence = Tweens::NewSequence();
    sequence->Append(Named(Tweens::Fade(group, 0, 0.5f), "fade"))
        .Append(Named(Tweens::Scale(root, 3.0f, 0.5f), "scale"));
    sequence->OnComplete(Record("sequence"));
    RunFrames(1, 0.25f);
    // At this point fade is halfway and scale has not begun. Both are still taken to their end
    // values and report in timeline order, before the sequence itself.
    sequence->Kill(true);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(root->localScale().z, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"fade", "scale", "sequence"}));
}

TEST_F(SequenceTest, KillingWithoutCompletionStopsEveryPart) {
    auto fade = Named(Tweens::Fade(group, 0, 1), "fade");
    auto sequence = Tweens::NewSequence();
    sequence->Append(fade);
    sequence->OnComplete(Record("sequence"));
    RunFrames(1, 0.5f);
    sequence->Kill();
    // The extra frames show that the part no longer advances by itself: alpha stays at the 0.5 it
    // had when the sequence was killed.
    RunFrames(2, 0.5f);
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceTest, ACompletionThatKillsItsSequenceEndsIt) {
    auto sequence = Tweens::NewSequence();
    auto first = Tweens::Fade(group, 0, 0.5f);
    first->OnComplete([&] {
        calls.push_back("first");
        // Both parts would end in this same frame. The kill takes effect at once, so the second
        // part is not even applied and its scale stays at 1.
        sequence->Kill();
    });
    sequence->Join(first).Join(Named(Tweens::Scale(root, 2.0f, 0.5f), "second"));
    sequence->OnComplete(Record("sequence"));
    RunFrames(2, 0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(root->localScale().x, 1);
}

TEST_F(SequenceTest, APartWhoseTargetIsDestroyedDropsOutAndTheSequenceGoesOn) {
    auto other = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Other")->transform());
    auto sequence = Tweens::NewSequence();
    sequence->Append(Named(Tweens::AnchorPosX(other, 10, 1), "lost")).Join(Named(Tweens::Fade(group, 0, 1), "fade"));
    sequence->OnComplete(Record("sequence"));
    RunFrames(1, 0.5f);
    // The part on the destroyed object leaves without its callback, while the fade beside it
    // finishes and lets the sequence complete.
    Object::Destroy(other->gameObject());
    RunFrames(1, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"fade", "sequence"}));
}

TEST_F(SequenceTest, TheSequencesClockRulesItsParts) {
    // With time stopped, only an unscaled clock moves. The first part asks to ignore the time
    // scale but sits in a scaled sequence, so it stands still. The second asks for nothing and
    // moves with its unscaled sequence, from 1 to 1.5 in half a second.
    Time::SetTimeScale(0);
    auto part = Tweens::Fade(group, 0, 1);
    part->SetIgnoreTimeScale(true);
    auto scaled = Tweens::NewSequence();
    scaled->Append(part);
    auto part2 = Tweens::Scale(root, 2.0f, 1);
    auto unscaled = Tweens::NewSequence();
    unscaled->Append(part2).SetIgnoreTimeScale(true);
    RunFrames(1, 0.5f);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(root->localScale().x, 1.5f);
}

TEST_F(SequenceTest, RefusesPartsItCannotTake) {
    NimboTest::LogCapture log;
    auto sequence = Tweens::NewSequence();
    auto nested = Tweens::Fade(group, 0, 1);
    sequence->Append(nested);
    auto other = Tweens::NewSequence();
    // Two refusals share one message: nested already belongs to the first sequence, and a sequence
    // cannot be put into itself.
    other->Append(nested).Append(other).Append(nullptr);
    EXPECT_EQ(log.Count("Sequence.Append: the tween is already in a sequence"), 2);
    EXPECT_TRUE(log.Contains("Sequence.Append: the tween is null"));

    nested->Kill();
    EXPECT_TRUE(log.Contains("Tween.Kill: \"\" is inside a sequence and ends with it"));
    // A part cannot be killed apart from its sequence, so the refused call leaves it active.
    EXPECT_TRUE(nested->IsActive());

    auto started = Tweens::Scale(root, 2.0f, 1);
    // This frame starts the first sequence and the loose tween, and completes the empty one. Each
    // of the next three calls is therefore refused, two for the state of the sequence and one for
    // the state of the tween.
    RunFrames(1, 0.25f);
    other->Append(Tweens::Scale(root, 3.0f, 1));
    sequence->Join(started);
    Tweens::NewSequence()->Append(started);
    EXPECT_TRUE(log.Contains("Sequence.Append: the tween has already started or ended"));
    EXPECT_TRUE(log.Contains("Sequence.Append: the sequence has already started or ended"));
    EXPECT_TRUE(log.Contains("Sequence.Join: the sequence has already started or ended"));
    // The refused part adds no length.
    EXPECT_EQ(other->Duration(), 0);
}

}  // namespace
}  // namespace Engine
