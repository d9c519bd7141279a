#pragma once

namespace VadevFramework {

// An object a pool can keep: OnCacheReset forgets all its state when the pool
// takes it back; CacheFlag is true while it lies in a cache.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;
    virtual void OnCacheReset() = 0;
    virtual bool CacheFlag() const = 0;
    virtual void SetCacheFlag(bool value) = 0;
};

}  // namespace VadevFramework
