/*
 * Checks the tile of a built-in app: how it shows its name and icon, and what a click sets off.
 * Clicks and events are written to one shared log, so a test can compare not only what ran but in
 * which order. The fixture builds a tile by hand with the parts the node works on, and provides
 * two commands by two different routes. A last test reads the shipped voice list and checks that
 * its entries name real commands.
 */
#include "store/library/InsideAppNode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AppEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/apps/AppModelJson.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::AppModel;

// One log for the event listener and the commands. It outlives each test, since commands stay
// registered beyond the fixture, so SetUp has to clear it.
std::vector<std::string>& Runs() {
    static std::vector<std::string> runs;
    return runs;
}

class NotingCommand : public Nimbo::ICommand {
public:
    NotingCommand() = default;
    explicit NotingCommand(std::string name) : m_Name(std::move(name)) {}
    void Execute() override { Runs().push_back(m_Name); }
    void Undo() override {}

private:
    std::string m_Name;
};

class InsideAppNodeTest : public EngineTest {
public:
    // Writes the package in brackets, so an event for FileManager reads "OpenApp(FileManager)" and
    // cannot be mistaken for the command's own entry "FileManager".
    void OnOpenApp(int, const Engine::ObjectArray& param) {
        Runs().push_back("OpenApp(" + param.at(0).AsObject<AppModel>()->packageName + ")");
    }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        Runs().clear();
        // Only FileManager gets a text, which differs from its key. Seeing "Files" on the tile
        // proves that the name went through the language table.
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nFileManager\tFiles\n");
        // FileManager is registered in the container under its command id, while PhotoList below
        // is provided to the factory by name. The node must find commands either way.
        VadevFramework::Container::RegistSingleton<Nimbo::ICommand>(std::make_shared<NotingCommand>("FileManager"),
                                                                    static_cast<int>(Nimbo::CommandID::FileManager));
        Nimbo::CommandFactory::Provide("PhotoList", Nimbo::CommandFactory::FlagBuilder([](bool) {
                                           return std::make_shared<NotingCommand>("PhotoList");
                                       }));
        m_Events.Register(VadevFramework::AppEventID::OpenApp,
                          VadevFramework::OnEvent::Bind<&InsideAppNodeTest::OnOpenApp>(this));
        Engine::GameObject* tile = Engine::GameObject::Create<Engine::RectTransform>("Tile");
        tile->AddComponent<Engine::Image>();
        tile->AddComponent<VadevFramework::UIOnHoverTap>();
        auto* table = tile->AddComponent<VadevFramework::SpriteTable>();
        m_Sprite = std::make_shared<Engine::Sprite>();
        // The icon is looked up by key in the tile's own sprite table, so a model whose iconUri is
        // "IconFiles" gets exactly this sprite.
        table->SetKeyValueSprites({{"IconFiles", m_Sprite}});
        Engine::GameObject::Create<Engine::RectTransform>("Icon")->transform()->SetParent(tile->transform(), false);
        tile->transform()->Find("Icon")->gameObject()->AddComponent<Engine::Image>();
        Engine::GameObject::Create<Engine::RectTransform>("Text")->transform()->SetParent(tile->transform(), false);
        tile->transform()->Find("Text")->gameObject()->AddComponent<Engine::Text>();
        // Added last, once the children "Icon" and "Text" and the components beside it exist for
        // the node to find.
        m_Node = tile->AddComponent<Nimbo::InsideAppNode>();
        m_Tile = tile;
    }
    void TearDown() override {
        // The listener is bound to this fixture, so it must be gone before the fixture is, or a
        // later OpenApp would call into a destroyed object.
        m_Events.UnRegisterAll();
        EngineTest::TearDown();
    }
    // Package and app name are the same; the package is what the node resolves to a command.
    // Without an icon the uri stays empty.
    static std::shared_ptr<AppModel> BuiltIn(const std::string& package, const std::string& icon = "") {
        auto model = std::make_shared<AppModel>();
        model->packageName = model->appName = package;
        model->iconUri = icon;
        model->appFamily = AppModel::kBuiltInFamily;
        return model;
    }

    Nimbo::InsideAppNode* m_Node = nullptr;
    Engine::GameObject* m_Tile = nullptr;
    std::shared_ptr<Engine::Sprite> m_Sprite;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

TEST_F(InsideAppNodeTest, ATileShowsItsNameAndSpriteAndSendsOpenAppBeforeTheCommand) {
    m_Node->SetData(BuiltIn("FileManager", "IconFiles"));
    EXPECT_EQ(m_Tile->transform()->Find("Text")->GetComponent<Engine::Text>()->text(), "Files");
    EXPECT_EQ(m_Tile->transform()->Find("Icon")->GetComponent<Engine::Image>()->sprite(), m_Sprite);
    // Fires the hover component's tap event, which shows that the node has hooked itself up to it.
    // The second half calls OnBtnClick directly and covers the factory route.
    m_Tile->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent();
    EXPECT_EQ(Runs(), (std::vector<std::string>{"OpenApp(FileManager)", "FileManager"}));

    Runs().clear();
    m_Node->SetData(BuiltIn("PhotoList"));
    m_Node->OnBtnClick();
    EXPECT_EQ(Runs(), (std::vector<std::string>{"OpenApp(PhotoList)", "PhotoList"}));
}

TEST_F(InsideAppNodeTest, AnEntryWithoutCommandOrOfAnotherFamilyOpensNothing) {
    LogCapture log;
    m_Node->SetData(BuiltIn("NotACommand"));
    m_Node->OnBtnClick();
    EXPECT_TRUE(log.Contains("InsideAppNode.OnBtnClick: no command is named \"NotACommand\"; nothing opens"));
    // FileManager does have a command, so it is the family alone that keeps this click from
    // opening anything. The log must also lack the OpenApp event.
    auto xr = BuiltIn("FileManager");
    xr->appFamily = 1;
    m_Node->SetData(xr);
    m_Node->OnBtnClick();
    EXPECT_TRUE(Runs().empty());
}

TEST_F(InsideAppNodeTest, TheShippedVoiceListNamesCommands) {
    std::ifstream file(PackageDir() + "/Resources/VoiceApplist.json");
    ASSERT_TRUE(file) << "shipped in the package";
    std::stringstream text;
    text << file.rdbuf();
    auto list = Nimbo::AppModelJson::ParseList(text.str(), "test");
    ASSERT_TRUE(list);
    ASSERT_FALSE(list->empty());
    for (const auto& app : *list) {
        EXPECT_EQ(app->appFamily, AppModel::kBuiltInFamily) << app->packageName;
        // A built-in entry opens by its package name, so a name that does not parse as a CommandID
        // would give a tile that cannot open its command.
        EXPECT_TRUE(Engine::EnumParse<Nimbo::CommandID>(app->packageName)) << app->packageName;
    }
}

}  // namespace
}  // namespace NimboTest
