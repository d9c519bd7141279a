/*
 * Keeps posted callbacks in two heaps, one per clock, and a map from id to item for Cancel. Update
 * samples both clocks once and then takes due items off each heap, so everything posted or fired
 * within a frame counts from the same time. Cancel only marks an item; it stays in its heap until
 * FireDue meets it at the top. An item leaves the map when it is reset for the pool.
 */
#include "framework/tasks/Timer.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/pools/ObjectPool.h"

namespace VadevFramework {
namespace {

ObjectPool<Timer::TimeItem>& ItemPool() { return ObjectPool<Timer::TimeItem>::Instance(); }

}  // namespace

std::unordered_map<int, Timer::TimeItem*>& Timer::TimeItem::TimeItemMap() {
    static std::unordered_map<int, TimeItem*> s_TimeItemMap;
    return s_TimeItemMap;
}

void Timer::TimeItem::OnCacheReset() {
    // Must come before m_ID is overwritten; -1 marks an item without an id, as posted ids start at
    // 1.
    if (m_ID >= 0) TimeItemMap().erase(m_ID);
    m_Callback = nullptr;
    m_CallbackTick = 0;
    m_HeapIndex = 0;
    m_ID = -1;
    m_IsEnable = true;
}

void Timer::TimeItem::Recycle2Cache() {
    // An item the pool does not take back has no other owner and is freed here.
    if (!ItemPool().Recycle(this)) delete this;
}

void Timer::Awake() {
    MonoSingleton::Awake();
    ResetMgr();
    StartMgr();
}

void Timer::OnDestroy() {
    ResetMgr();
    MonoSingleton::OnDestroy();
}

Timer::~Timer() {
    // Not through the item pool: at exit it may be gone already.
    for (auto* heap : {&m_UnScaleTimeHeap, &m_ScaleTimeHeap})
        while (TimeItem* item = heap->Pop()) delete item;
}

void Timer::StartMgr() {
    m_CurrentUnScaleTime = Engine::Time::realtimeSinceStartup();
    m_CurrentScaleTime = Engine::Time::time();
}

void Timer::ResetMgr() {
    for (auto* heap : {&m_UnScaleTimeHeap, &m_ScaleTimeHeap}) {
        while (TimeItem* item = heap->Pop()) item->Recycle2Cache();
        heap->Clear();
    }
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    return Post(m_ScaleTimeHeap, m_CurrentScaleTime, std::move(callback), delay, repeat);
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    return Post(m_UnScaleTimeHeap, m_CurrentUnScaleTime, std::move(callback), delay, repeat);
}

int Timer::Post2Really(Run<int> callback, std::chrono::system_clock::time_point toTime) {
    auto ahead = std::chrono::duration<double>(toTime - std::chrono::system_clock::now()).count();
    // Truncation goes toward zero: 90.7 seconds ahead posts 90, and 3.2 seconds past gives -3,
    // which is warned about and posted as 0. Half a second past becomes 0 without a warning.
    float delay = static_cast<float>(std::trunc(ahead));
    if (ahead < -1) Engine::Debug::LogWarning("Timer Set Pass Time...");
    return Post2Really(std::move(callback), delay < 0 ? 0 : delay, 1);
}

int Timer::Post(BinaryHeap<TimeItem>& heap, float now, Run<int> callback, float delay, int repeat) {
    // A NaN due time would never compare as due and hold back everything
    // behind it; a negative repeating one would stay due within its frame.
    if (!std::isfinite(delay) || delay < 0) {
        Engine::Debug::LogWarning("Timer: delay " + std::to_string(delay) +
                                  " is not a finite non-negative time, posted as 0");
        delay = 0;
    }
    TimeItem* item = ItemPool().Allocate();
    item->m_CallbackTick = 0;
    item->m_Callback = std::move(callback);
    item->m_DelayTime = delay;
    item->m_RepeatCount = repeat;
    item->m_ID = ++TimeItem::m_NextID;
    TimeItem::TimeItemMap()[item->m_ID] = item;
    item->m_SortScore = now + delay;
    heap.Insert(item);
    return item->m_ID;
}

bool Timer::Cancel(int id) {
    auto found = TimeItem::TimeItemMap().find(id);
    if (found == TimeItem::TimeItemMap().end()) return false;
    // The item cannot be recycled here, as its heap still points to it. Dropping the callback
    // frees what it captured at once. Until the item is recycled its id stays known, so a second
    // Cancel also returns true.
    found->second->m_IsEnable = false;
    found->second->m_Callback = nullptr;
    return true;
}

void Timer::Update() {
    StartMgr();
    FireDue(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
    FireDue(m_ScaleTimeHeap, m_CurrentScaleTime);
}

void Timer::FireDue(BinaryHeap<TimeItem>& heap, float now) {
    while (TimeItem* item = heap.Top()) {
        if (!item->m_IsEnable) {
            heap.Pop();
            item->Recycle2Cache();
            continue;
        }
        // Strictly less, so the loop ends even if a callback posts with delay 0: at time 10 the
        // new item is due at 10, and 10 < 10 fails until a later frame moves the clock.
        if (!(item->m_SortScore < now)) return;
        heap.Pop();
        // A callback that throws ends its item: it goes back to the pool (its
        // id is forgotten) and the exception leaves the frame update.
        struct RecycleOnThrow {
            TimeItem* item;
            ~RecycleOnThrow() {
                if (item) item->Recycle2Cache();
            }
        } guard{item};
        if (item->m_Callback) {
            ++item->m_CallbackTick;
            // Moved out for the call: the callback may cancel its own item,
            // which must then stay without a callback.
            Run<int> callback = std::move(item->m_Callback);
            callback(item->m_CallbackTick);
            // Handed back only if the callback did not cancel its own item.
            if (item->m_IsEnable) item->m_Callback = std::move(callback);
        }
        // A count of 3 ends after three firings, and 0 fires once just like 1. A negative count is
        // never lowered and repeats until cancelled.
        if (item->m_RepeatCount > 0) --item->m_RepeatCount;
        // Disarmed before the item is inserted or recycled below; otherwise the guard would
        // recycle an item that is back in the heap, or recycle it twice.
        guard.item = nullptr;
        if (item->m_IsEnable && item->m_RepeatCount != 0) {
            // Counted from this frame, not from the missed due time: with a delay of 1, an item
            // due at 5.0 and fired at 5.03 is next due at 6.03, so a long frame causes no burst of
            // catch-up calls.
            item->m_SortScore = now + item->m_DelayTime;
            heap.Insert(item);
        } else {
            item->Recycle2Cache();
        }
    }
}

}  // namespace VadevFramework
