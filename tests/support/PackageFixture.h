#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/files/EngineDir.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace NimboTest {

// For framework tests that read the app package: a fresh engine, the
// package folder (streaming assets) and the data folder inside a scratch
// folder of the test, player preferences read from there, and the previous
// folders back afterwards. Header only: it needs the framework.
class PackageFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetStreamingAssetsPath((m_Scratch.path() / "package").string());
        Engine::Application::SetPersistentDataPath((m_Scratch.path() / "data").string());
        Engine::PlayerPrefs::Reload();
    }

    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetStreamingAssetsPath(m_PreviousPackage);
        Engine::Application::SetPersistentDataPath(m_PreviousData);
        Engine::PlayerPrefs::Reload();
    }

    // Writes a file of the package by its relative path ("/config/guide.txt").
    void WritePackageFile(const std::string& relativePath, std::string_view content) const {
        m_Scratch.Write("package" + relativePath, content);
    }

    // Cells joined by tabs, every line ended by a line feed.
    static std::string TableText(std::initializer_list<std::vector<std::string>> lines) {
        std::string text;
        for (const auto& cells : lines) {
            for (size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
            text += '\n';
        }
        return text;
    }

    // Runs frames until `done` holds; the table worker runs beside the loop,
    // so how many frames that takes is not fixed.
    template <class Done>
    static void RunFramesUntil(Done done) {
        for (long frame = 0; frame < 10'000'000 && !done(); ++frame) {
            RunFrames(1);
            std::this_thread::yield();
        }
        ASSERT_TRUE(done());
    }

    TempFolder m_Scratch;

private:
    const std::string m_PreviousPackage = Engine::Application::streamingAssetsPath();
    const std::string m_PreviousData = Engine::Application::persistentDataPath();
};

}  // namespace NimboTest
