/*
 * Keeps the back-key handlers in a vector whose last element is the top, and runs that one when
 * the key event arrives. One flag, set by Initialize and reset by Release, gates both the listener
 * and every change to the stack.
 */
#include "shell/navigation/BackLogic.h"

#include <algorithm>

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;

}  // namespace

void BackLogic::Initialize() {
    if (m_Init) return;
    m_Listeners.Register(AndroidEventID::BackBtnDown, OnEvent::Bind<&BackLogic::OnBackBtnDown>(this));
    m_Init = true;
}

void BackLogic::Release() {
    if (!m_Init) return;
    m_Listeners.UnRegisterAll();
    m_Init = false;
}

void BackLogic::OnBackBtnDown(int, const Engine::ObjectArray&) {
    if (m_OnEscStack.empty()) return;
    // A copy: the handler may push or pop.
    Action top = m_OnEscStack.back();
    // An empty delegate on top uses up the key press; the handlers below it are not tried.
    if (top) top();
}

void BackLogic::Push(Action onEsc) {
    if (m_Init) m_OnEscStack.push_back(onEsc);
}

void BackLogic::PushNoContains(Action onEsc) {
    // A handler already present keeps its place: adding A to [A, B] leaves [A, B], with B still on
    // top.
    if (!m_Init || std::find(m_OnEscStack.begin(), m_OnEscStack.end(), onEsc) != m_OnEscStack.end()) return;
    m_OnEscStack.push_back(onEsc);
}

void BackLogic::Pop() {
    if (m_Init && !m_OnEscStack.empty()) m_OnEscStack.pop_back();
}

void BackLogic::Pop(Action onEsc) {
    if (!m_Init) return;
    auto topmost = std::find(m_OnEscStack.rbegin(), m_OnEscStack.rend(), onEsc);
    // A reverse iterator's base() lies one element past the one it denotes, hence the step first:
    // in [A, B, A] the match for A is index 2, its base() is the end, and the next one's base() is
    // index 2.
    if (topmost != m_OnEscStack.rend()) m_OnEscStack.erase(std::next(topmost).base());
}

void BackLogic::Clear() {
    if (m_Init) m_OnEscStack.clear();
}

}  // namespace Nimbo
