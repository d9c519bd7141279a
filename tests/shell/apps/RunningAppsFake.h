#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/services/IRunningAppListModel.h"

namespace NimboTest {

// The running-app list as the open-app rule reaches it, noting every
// package it is asked to run.
class RunningAppsFake : public Nimbo::IRunningAppListModel {
public:
    // A record of which only the package name is read.
    class App : public Nimbo::IRunnigAppModel {
    public:
        const std::string& PkgName() const override { return m_PkgName; }
        void SetPkgName(const std::string& pkgName) override { m_PkgName = pkgName; }
        bool IsInit() const override { return false; }
        Nimbo::AppOrientation CurrentDir() const override { return Nimbo::AppOrientation::Portrait; }
        void SetCurrentDir(Nimbo::AppOrientation) override {}
        const Platform::JavaObject& NativeWindow() override { return m_Window; }
        const std::shared_ptr<Engine::Texture2D>& Texture() const override { return m_Texture; }
        void InitApp() override {}
        void CloseApp() override {}
        bool Single() const override { return false; }
        void SetSingle(bool) override {}
        int TimerID() const override { return -1; }
        void SetTimerID(int) override {}
        void BackApp() override {}
        void UpdateApp(const std::function<void()>&) override {}
        void SendWindowMessage(float, float, int, int, int) override {}

    private:
        std::string m_PkgName;
        Platform::JavaObject m_Window;
        std::shared_ptr<Engine::Texture2D> m_Texture;
    };

    int Count() const override { return static_cast<int>(m_Apps.size()); }
    const std::vector<std::shared_ptr<Nimbo::IRunnigAppModel>>& RunningAppList() const override { return m_Apps; }
    bool IsAppRunning(const std::string& pkgName) const override {
        return std::ranges::any_of(m_Apps, [&](const auto& app) { return app->PkgName() == pkgName; });
    }
    void RunNewApp(const std::string& pkgName) override {
        auto app = std::make_shared<App>();
        app->SetPkgName(pkgName);
        m_Apps.push_back(app);
        started.push_back(pkgName);
    }
    void RemoveModel(const std::shared_ptr<Nimbo::IRunnigAppModel>& model) override { std::erase(m_Apps, model); }

    std::vector<std::string> started;

private:
    std::vector<std::shared_ptr<Nimbo::IRunnigAppModel>> m_Apps;
};

}  // namespace NimboTest
