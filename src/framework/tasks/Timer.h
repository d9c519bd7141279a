#pragma once

#include <chrono>
#include <functional>
#include <unordered_map>

#include "framework/core/MonoSingleton.h"
#include "framework/pools/ICacheAble.h"
#include "framework/util/BinaryHeap.h"
#include "framework/util/IBinaryHeapElement.h"

namespace VadevFramework {

// The framework's one-argument callback.
template <class T>
using Run = std::function<void(T)>;

// Delayed and repeating callbacks on the main thread, on game time
// (Post2Scale, stops with the time scale) or real time (Post2Really). Each
// post is a pooled TimeItem in a min-heap ordered by due time; every frame the
// timer fires what is strictly due, real-time heap first. A post returns an
// id that Cancel takes; ids are never reused. Callbacks receive their tick
// count (1 at the first firing). A repeating item's next due time counts from
// the frame it fired in. Main thread only; posting and cancelling from inside
// a callback is allowed (a post fires on a later frame at the earliest).
class Timer : public MonoSingleton<Timer> {
public:
    class TimeItem : public IBinaryHeapElement<TimeItem>, public ICacheAble {
    public:
        float SortScore() const override { return m_SortScore; }
        void SetHeapIndex(int index) override { m_HeapIndex = index; }
        void RebuildHeap(BinaryHeap<TimeItem>& heap) override { heap.RebuildAtIndex(m_HeapIndex); }
        void OnCacheReset() override;
        bool CacheFlag() const override { return m_IsCache; }
        void SetCacheFlag(bool value) override { m_IsCache = value; }
        // Back to the pool: forgets its callback, tick, slot and id.
        void Recycle2Cache();

    private:
        friend class Timer;
        static inline int m_NextID = 0;
        static std::unordered_map<int, TimeItem*>& TimeItemMap();

        float m_DelayTime = 0;
        bool m_IsEnable = true;
        int m_RepeatCount = 0;
        float m_SortScore = 0;
        Run<int> m_Callback;
        int m_CallbackTick = 0;
        int m_HeapIndex = 0;
        bool m_IsCache = false;
        int m_ID = -1;
    };

    int Post2Scale(Run<int> callback, float delay, int repeat = 1);
    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    // One firing at a wall-clock time, rounded down to whole seconds from now.
    int Post2Really(Run<int> callback, std::chrono::system_clock::time_point toTime);
    bool Cancel(int id);

    // A timer freed without OnDestroy (the scene torn down at process exit)
    // frees the items still waiting.
    ~Timer() override;

    // Drops every posted item without calling it.
    void ResetMgr();
    void StartMgr();
    float CurrentScaleTime() const { return m_CurrentScaleTime; }
    float CurrentUnScaleTime() const { return m_CurrentUnScaleTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int Post(BinaryHeap<TimeItem>& heap, float now, Run<int> callback, float delay, int repeat);
    void FireDue(BinaryHeap<TimeItem>& heap, float now);

    BinaryHeap<TimeItem> m_UnScaleTimeHeap{128, EBinaryHeapSortMode::kMin};
    BinaryHeap<TimeItem> m_ScaleTimeHeap{128, EBinaryHeapSortMode::kMin};
    float m_CurrentUnScaleTime = -1;
    float m_CurrentScaleTime = -1;
};

}  // namespace VadevFramework
