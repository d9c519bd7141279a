#include "store/BuiltInAppModel.h"

#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"

namespace NimboTest {
namespace {

using Nimbo::BuiltInAppModel;

class BuiltInAppModelTest : public EngineTest {};

TEST_F(BuiltInAppModelTest, TheVoiceListIsReadAgainWhileItIsEmpty) {
    BuiltInAppModel model;
    EXPECT_FALSE(model.AppListShow());
    Engine::Resources::Add("VoiceApplist", std::make_shared<Engine::TextAsset>("[]"));
    EXPECT_TRUE(model.VoiceAppList().empty());
    Engine::Resources::Add("VoiceApplist",
                           std::make_shared<Engine::TextAsset>(
                               R"([{"packageName":"FileManager","appName":"FileManager","appFamily":-1}])"));
    ASSERT_EQ(model.VoiceAppList().size(), 1u);
    EXPECT_EQ(model.VoiceAppList()[0]->packageName, "FileManager");
    Engine::Resources::Add("VoiceApplist", std::make_shared<Engine::TextAsset>("[]"));
    EXPECT_EQ(model.VoiceAppList().size(), 1u) << "kept once read";
    model.SetAppListShow(true);
    EXPECT_TRUE(model.AppListShow());
}

}  // namespace
}  // namespace NimboTest
