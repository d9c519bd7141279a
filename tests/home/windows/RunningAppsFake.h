#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "shell/services/IRunningAppListModel.h"

namespace NimboTest {

// The running-app list as the open-app rule reaches it, noting every
// package it is asked to run (the home's own list is another screen's).
class RunningAppsFake : public Nimbo::IRunningAppListModel {
public:
    class App : public Nimbo::IRunnigAppModel {
    public:
        const std::string& PkgName() const override { return m_PkgName; }
        void SetPkgName(const std::string& pkgName) override { m_PkgName = pkgName; }

    private:
        std::string m_PkgName;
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
