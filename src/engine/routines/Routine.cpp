/*
 * Owns and advances the coroutine frame: MoveNext resumes it and rethrows what the promise caught,
 * and moves empty their source so that a frame is destroyed only once.
 */
#include "engine/routines/Routine.h"

#include <stdexcept>

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

bool Routine::MoveNext() {
    if (Done()) return false;
    m_Handle.resume();
    if (auto& error = m_Handle.promise().error) std::rethrow_exception(std::exchange(error, nullptr));
    return !m_Handle.done();
}

YieldInstruction& Routine::Current() {
    if (!m_Handle) throw std::logic_error("Routine::Current called on a routine without a coroutine");
    return m_Handle.promise().current;
}

YieldInstruction Routine::TakeCurrent() {
    YieldInstruction taken = std::move(Current());
    // A moved-from variant keeps its alternative, so without this a yielded Routine would stay
    // behind as an empty one.
    Current() = nullptr;
    return taken;
}

bool Routine::Done() const { return !m_Handle || m_Handle.done(); }

}  // namespace Engine
