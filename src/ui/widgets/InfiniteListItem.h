#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// One row of a recycling list: the list hands it a data object whenever the
// row shows another item, and the row renders it. Render is the list's own
// step (nothing here); rows extend it and call it first. Main thread only.
template <class TData>
class InfiniteListItem : public Engine::MonoBehaviour {
public:
    const std::shared_ptr<TData>& data() const { return m_Data; }
    void SetData(std::shared_ptr<TData> data) {
        m_Data = std::move(data);
        Render();
    }

protected:
    InfiniteListItem() = default;
    virtual void Render() {}

private:
    std::shared_ptr<TData> m_Data;
};

}  // namespace VadevFramework
