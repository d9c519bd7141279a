/*
 * Runs tweens on a shared timeline. Append, Join and Insert check a tween with Accepts and hand it
 * to Place, which keeps the entries sorted by start and the duration long enough for all of them.
 * A refused call logs an error and changes nothing, so a chain of calls goes on. Once the sequence
 * runs, Apply moves the parts whose start has been reached, and OnDeactivate ends them all with
 * it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

bool Sequence::CanChange(std::string_view operation) const {
    std::string where = "Sequence." + std::string(operation) + ": ";
    if (!IsActive() || HasStarted()) {
        Debug::LogError(where + "the sequence has already started or ended");
        return false;
    }
    // The outer sequence read this one's duration when it was placed, so a later change would not
    // be counted there.
    if (IsNested()) {
        Debug::LogError(where + "the sequence is inside another sequence");
        return false;
    }
    return true;
}

bool Sequence::Accepts(const Tween* tween, std::string_view operation) const {
    std::string where = "Sequence." + std::string(operation) + ": ";
    if (!tween) {
        Debug::LogError(where + "the tween is null");
        return false;
    }
    if (!CanChange(operation)) return false;
    if (tween == this || tween->IsNested()) {
        Debug::LogError(where + "the tween is already in a sequence");
        return false;
    }
    if (!tween->IsActive() || tween->HasStarted()) {
        Debug::LogError(where + "the tween has already started or ended");
        return false;
    }
    return true;
}

void Sequence::Place(float start, std::shared_ptr<Tween> tween) {
    tween->m_Nested = true;
    // A tween may end before the current end: with a duration of 5, one of 2 seconds placed at 1
    // leaves it at 5, while one of 6 seconds makes it 7.
    SetDuration(std::max(Duration(), start + tween->TotalDuration()));
    m_LastStart = start;
    // The upper bound puts a tween after those with the same start, so equal starts run in the
    // order they were added.
    auto after = std::upper_bound(m_Entries.begin(), m_Entries.end(), start,
                                  [](float at, const Entry& entry) { return at < entry.start; });
    m_Entries.insert(after, Entry{start, std::move(tween)});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    if (Accepts(tween.get(), "Append")) Place(Duration(), std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    if (Accepts(tween.get(), "Join")) Place(m_LastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, std::shared_ptr<Tween> tween) {
    if (Accepts(tween.get(), "Insert")) Place(std::max(atPosition, 0.0f), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // m_LastStart stays as it was, so a Join after an interval still starts with the last tween
    // placed.
    if (CanChange("AppendInterval")) SetDuration(Duration() + std::max(seconds, 0.0f));
    return *this;
}

void Sequence::Apply(float eased, float position) {
    bool atEnd = position >= Duration();
    // The sequence's own easing bends the whole timeline, while its end is judged by the uneased
    // position.
    float at = atEnd ? Duration() : eased * Duration();
    // Entries are fixed once the sequence runs; a completion may end the sequence.
    for (const Entry& entry : m_Entries) {
        Tween& tween = *entry.tween;
        if (!tween.IsActive() || at < entry.start) continue;
        if (!tween.TargetAlive()) {
            // A lost target ends only its own tween; the other parts go on.
            tween.Deactivate();
            continue;
        }
        // At the sequence's end every part reaches its own, whatever the rounding of the start times.
        if (!tween.MoveTo(atEnd ? tween.TotalDuration() : at - entry.start)) continue;
        tween.Finish();
        if (!IsActive()) return;
    }
}

void Sequence::OnDeactivate() {
    for (const Entry& entry : m_Entries) entry.tween->Deactivate();
}

}  // namespace Engine
