/*
 * Follows one row of the file list from its data record to what it shows. The fixture builds the
 * row's objects by hand, and the tests then set a record and read back texts, sprites and
 * visibility. Hovering is done by calling the pointer handlers, while a tap is fed into the
 * gesture source and acted on in the next frame. That source is static, so it is reset before and
 * after each test.
 */
#include "ui/files/ItemRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "platform/touch/GestureSource.h"
#include "support/EngineTest.h"
#include "ui/files/FileLogic.h"

namespace VadevFramework {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// 3221225472 is 3 * 1024^3 and gives 3.0GB. Five times 1024^4 has no larger unit to move to and
// reads 5120.0GB.
TEST(FileLogic, ByteSize2StringTakesTheLargestUnitWithOneDecimal) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    } cases[] = {{0, "0.0B"},        {512, "512.0B"},       {1023, "1023.0B"},
                 {1024, "1.0KB"},    {1536, "1.5KB"},       {1048575, "1024.0KB"},
                 {1048576, "1.0MB"}, {3221225472, "3.0GB"}, {5497558138880, "5120.0GB"},
                 {-5, "-5.0B"}};
    for (const Case& c : cases) EXPECT_EQ(FileLogic::ByteSize2String(c.bytes), c.text) << c.bytes;
}

// A row as the file list's template makes it; the language table is empty,
// so a text key reads as itself.
class ItemRenderTest : public NimboTest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::GestureSource::Reset();
        GameObject* row = GameObject::Create<RectTransform>("Row");
        // The row stays inactive until its children and components are in place, so nothing on it
        // starts with half of its parts present.
        row->SetActive(false);
        table = row->AddComponent<SpriteTable>();
        for (const char* key : {"ItemDefault", "ItemSelect", "folder", "video"})
            sprites.push_back({key, std::make_shared<Engine::Sprite>()});
        table->SetKeyValueSprites(sprites);
        // The test passes the renderer no references, so these child names and their nesting are
        // what it has to find its parts by. Renaming or moving one here breaks the link.
        background = Child(row, "Image")->AddComponent<Engine::Image>();
        GameObject* trigger = Child(background->gameObject(), "ButtonTrigger");
        tap = trigger->AddComponent<UIOnHoverTap>();
        hover = trigger->AddComponent<UIOnHoverEvent>();
        name = Child(background->gameObject(), "Text")->AddComponent<Engine::Text>();
        icon = Child(background->gameObject(), "Icon")->AddComponent<Engine::Image>();
        size = Child(background->gameObject(), "Parameter1")->AddComponent<Engine::Text>();
        count = Child(background->gameObject(), "NumText")->AddComponent<Engine::Text>();
        unionObject = Child(background->gameObject(), "Union");
        // Added last, after the sprite table and the children it works with.
        item = row->AddComponent<ItemRender>();
        row->SetActive(true);
    }
    void TearDown() override {
        Platform::GestureSource::Reset();
        // The base class is torn down last, mirroring SetUp, where it comes first.
        EngineTest::TearDown();
    }
    static GameObject* Child(GameObject* parent, const char* childName) {
        GameObject* child = GameObject::Create<RectTransform>(childName);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    std::shared_ptr<Engine::Sprite> Sprite(const char* key) const { return table->Get(key); }

    std::vector<SpriteTable::Item> sprites;
    SpriteTable* table = nullptr;
    Engine::Image* background = nullptr;
    UIOnHoverTap* tap = nullptr;
    UIOnHoverEvent* hover = nullptr;
    Engine::Text* name = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* size = nullptr;
    Engine::Text* count = nullptr;
    GameObject* unionObject = nullptr;
    ItemRender* item = nullptr;
    Engine::PointerEventData pointer;
};

TEST_F(ItemRenderTest, AFolderShowsItsEntryCountAndAFileItsSize) {
    // For a directory fileSize holds the number of entries, for a file its bytes. One and zero
    // entries take the key "item", three take "items", and -1, an unknown count, leaves the text
    // blank.
    struct Case {
        FileType type;
        std::int64_t fileSize;
        const char* count;
        const char* size;
        bool unionShown;
    } cases[] = {
        {FileType::Directory, 1, "1item", "", true},  {FileType::Directory, 0, "0item", "", true},
        {FileType::Directory, 3, "3items", "", true}, {FileType::Directory, -1, "", "", true},
        {FileType::Movie, 1536, "", "1.5KB", false},  {FileType::File, 10, "", "10.0B", false},
    };
    // The same row is rendered again for each case, so whatever the last record showed must be
    // cleared: the first movie follows directories and has to empty the count and hide the union
    // object.
    for (const Case& c : cases) {
        auto data = std::make_shared<FileData>();
        data->fullPath = "/sdcard/Movies/trip";
        data->fileType = c.type;
        data->fileSize = c.fileSize;
        data->icon = "folder";
        item->SetData(data);
        EXPECT_EQ(count->text(), c.count);
        EXPECT_EQ(size->text(), c.size);
        EXPECT_EQ(unionObject->activeSelf(), c.unionShown);
        // No display name is set, so the last part of the path is shown.
        EXPECT_EQ(name->text(), "trip");
        // The icon follows the record's key, not its type: the movie shows "folder" here too.
        EXPECT_EQ(icon->sprite(), Sprite("folder"));
    }
}

TEST_F(ItemRenderTest, HoverSwapsTheBackgroundAndATapOpensThePath) {
    auto data = std::make_shared<FileData>();
    data->displayName = "Trip";
    // A path without a slash must work as well; the display name takes precedence over it.
    data->fullPath = "noslash";
    std::vector<std::string> opened;
    data->OnClick = [&](const std::string& path) { opened.push_back(path); };
    item->SetData(data);
    EXPECT_EQ(name->text(), "Trip");
    EXPECT_EQ(background->sprite(), Sprite("ItemDefault"));

    hover->OnPointerEnter(pointer);
    EXPECT_EQ(background->sprite(), Sprite("ItemSelect"));
    // The tap component needs the pointer to have entered and pressed before a gesture counts for
    // it.
    tap->OnPointerEnter(pointer);
    tap->OnPointerDown(pointer);
    Platform::GestureSource::Feed({1, Platform::GestureKind::SimpleTap});
    RunFrames(1);
    EXPECT_EQ(opened, std::vector<std::string>{"noslash"});

    item->SetData(data);  // a new render while hovered: back to the default
    EXPECT_EQ(background->sprite(), Sprite("ItemDefault"));
    // Hovered once more, so that disabling the row has a highlight to take back.
    hover->OnPointerEnter(pointer);
    item->SetEnabled(false);
    EXPECT_EQ(background->sprite(), Sprite("ItemDefault"));

    // With the record gone, a further tap must open nothing, and the list keeps its single path.
    item->SetData(nullptr);
    Platform::GestureSource::Feed({1, Platform::GestureKind::SimpleTap});
    RunFrames(1);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace VadevFramework
