#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace VadevFramework {

// A view of the test's own for the view manager. Every call is noted in one
// journal shared by all ("5.Create", "5.Show", "5.Hide", "5.Focus",
// "5.UnFocus", "5.Destroy", "5.Preload"), together with the test's own notes.
// Create, Show, Hide and Preload complete at once, unless the view's id is
// in Waiting(): then the completion is kept until the test fires it
// (Finish) or drops it (Drop). An id in Throwing() raises from Create, as a failed template
// load at once does. RecordingView<Id> is registered under its id.
class RecordingViewBase : public virtual IView {
public:
    struct Kept {
        int id;
        std::string what;
        Action callback;
    };

    explicit RecordingViewBase(int id) : m_Id(id) { ++Made()[id]; }

    std::shared_ptr<IPresenter> Presenter() const override { return nullptr; }
    void SetPresenter(std::shared_ptr<IPresenter>) override {}
    Engine::Transform* ParentNode() const override { return nullptr; }
    void SetParentNode(Engine::Transform*) override {}
    bool Active() const override { return m_Active; }
    void SetActive(bool active) override {
        m_Active = active;
        Note(std::to_string(m_Id) + (active ? ".SetActive(true)" : ".SetActive(false)"));
    }
    void Create(Action callback) override {
        Note(std::to_string(m_Id) + ".Create");
        if (Throwing().contains(m_Id)) throw std::runtime_error("create failed");
        Complete("Create", std::move(callback));
    }
    void Preload(Action callback, bool instantiate) override {
        Note(std::to_string(m_Id) + (instantiate ? ".Preload(true)" : ".Preload(false)"));
        Complete("Preload", std::move(callback));
    }
    void Show(Action callback) override {
        Note(std::to_string(m_Id) + ".Show");
        m_Active = true;
        Complete("Show", std::move(callback));
    }
    void Hide(Action callback) override {
        Note(std::to_string(m_Id) + ".Hide");
        m_Active = false;
        Complete("Hide", std::move(callback));
    }
    void Focus() override { Note(std::to_string(m_Id) + ".Focus"); }
    void UnFocus() override { Note(std::to_string(m_Id) + ".UnFocus"); }
    void Destroy() override { Note(std::to_string(m_Id) + ".Destroy"); }

    static void Note(const std::string& entry) { Journal().push_back(entry); }
    // The journal so far, separated by blanks; the journal is emptied.
    static std::string Take() {
        std::string text;
        for (const std::string& entry : Journal()) text += (text.empty() ? "" : " ") + entry;
        Journal().clear();
        return text;
    }
    // Fires the oldest kept completion of the id and the operation.
    static void Finish(int id, const std::string& what) {
        Action callback = TakeKept(id, what);
        if (callback) callback();
    }
    // Lets the oldest kept completion of the id and the operation go
    // uncalled, as a template load that fails over frames does.
    static void Drop(int id, const std::string& what) { TakeKept(id, what); }
    static size_t KeptCount() { return KeptCompletions().size(); }
    static std::set<int>& Waiting() {
        static std::set<int> ids;
        return ids;
    }
    static std::set<int>& Throwing() {
        static std::set<int> ids;
        return ids;
    }
    // How many view objects were made per id.
    static std::map<int, int>& Made() {
        static std::map<int, int> made;
        return made;
    }
    static void Reset() {
        Journal().clear();
        KeptCompletions().clear();
        Waiting().clear();
        Throwing().clear();
        Made().clear();
    }

private:
    static Action TakeKept(int id, const std::string& what) {
        auto& kept = KeptCompletions();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (it->id != id || it->what != what) continue;
            Action callback = std::move(it->callback);
            kept.erase(it);
            return callback;
        }
        ADD_FAILURE() << "no kept " << what << " of view " << id;
        return {};
    }
    void Complete(const std::string& what, Action callback) {
        if (Waiting().contains(m_Id))
            KeptCompletions().push_back({m_Id, what, std::move(callback)});
        else if (callback)
            callback();
    }
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    static std::vector<Kept>& KeptCompletions() {
        static std::vector<Kept> kept;
        return kept;
    }

    int m_Id;
    bool m_Active = false;
};

template <int Id>
class RecordingView : public RecordingViewBase {
public:
    RecordingView() : RecordingViewBase(Id) {}
};

// Registers RecordingView<Id> under each id.
template <int... Ids>
void RegisterRecordingViews() {
    (Container::Regist<IView, RecordingView<Ids>>(Ids), ...);
}

}  // namespace VadevFramework
