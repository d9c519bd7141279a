#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// A tween made of tweens on one timeline. Each nested tween starts at its
// place on the timeline: Append puts it at the current end, Join at the
// start of the tween added last (by Append, Join or Insert; 0 when none),
// Insert at a given time; AppendInterval adds empty time at the end. A
// nested tween's delay counts as part of its length; its own time-scale
// setting is ignored (the sequence's counts). The sequence's duration is
// the end of its last part; its ease (linear unless set) bends its whole
// timeline.
//
// Each frame the nested tweens that have reached their start move, in the
// order of their start times (ties in the order added), taking their start
// values when they first move; each one's completion runs as it reaches its
// end, and the sequence's own after all of them. Only a fresh sequence can
// be filled: adding to one that has started or ended, or adding a tween
// that has started, ended or is already nested, is refused with an error
// line. An empty sequence completes on its first frame. Made by
// Tweens::NewSequence. Main thread only.
class Sequence final : public Tween {
public:
    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atPosition, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);

private:
    friend class Tweens;
    struct Entry {
        float start;
        std::shared_ptr<Tween> tween;
    };

    Sequence();
    void Apply(float eased, float position) override;
    void OnDeactivate() override;
    bool CanChange(std::string_view operation) const;
    bool Accepts(const Tween* tween, std::string_view operation) const;
    void Place(float start, std::shared_ptr<Tween> tween);

    std::vector<Entry> m_Entries;  // by start time
    float m_LastStart = 0;
};

}  // namespace Engine
