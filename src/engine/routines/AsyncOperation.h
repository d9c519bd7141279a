#pragma once

namespace Engine {

// Work that finishes on a later frame (an asset or scene load). A routine
// yields a std::shared_ptr to one and is resumed at the first frame pass in
// which isDone() reads true. The loader that owns the work reports progress
// and completion through the protected setters. Main thread only.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return m_IsDone; }
    // From 0 to 1; 1 once done.
    float progress() const { return m_Progress; }

protected:
    // Clamped to 0..1; a value that is not a number reads as 0.
    void SetProgress(float progress) { m_Progress = progress >= 0 ? (progress <= 1 ? progress : 1) : 0; }
    void Complete() {
        m_Progress = 1;
        m_IsDone = true;
    }

private:
    float m_Progress = 0;
    bool m_IsDone = false;
};

}  // namespace Engine
