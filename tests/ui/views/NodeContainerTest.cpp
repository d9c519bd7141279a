/*
 * Checks that node lookups by name and by tag remember what they found, and give up a remembered
 * node once it is destroyed. A miss is not remembered, so a node created or tagged later is still
 * found.
 */
#include "ui/views/NodeContainer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

class NodeContainerTest : public NimboTest::EngineTest {};

TEST_F(NodeContainerTest, RemembersAFoundNodeUntilItIsDestroyed) {
    EXPECT_EQ(NodeContainer::FindNodeWithName("Canvas"), nullptr);  // nothing remembered for a miss
    Engine::GameObject* first = Engine::GameObject::Create("Canvas");
    EXPECT_EQ(NodeContainer::FindNodeWithName("Canvas"), first->transform());
    first->SetName("Renamed");
    // No object bears the name any more, so this answer can come only from the remembered entry.
    EXPECT_EQ(NodeContainer::FindNodeWithName("Canvas"), first->transform());

    Engine::GameObject* second = Engine::GameObject::Create("Canvas");
    Engine::Object::Destroy(first);
    // The lookup follows Destroy with no frame run between, and must already pass over the first
    // node.
    EXPECT_EQ(NodeContainer::FindNodeWithName("Canvas"), second->transform());
}

TEST_F(NodeContainerTest, FindsNodesByTagInTheirOwnCache) {
    Engine::GameObject* window = Engine::GameObject::Create("WindowUI");
    EXPECT_EQ(NodeContainer::FindNodeWithTag("WindowUI"), nullptr);  // a name is not a tag
    window->SetTag("WindowUI");
    EXPECT_EQ(NodeContainer::FindNodeWithTag("WindowUI"), window->transform());
    EXPECT_EQ(NodeContainer::FindNodeWithName("WindowUI"), window->transform());
    EXPECT_EQ(NodeContainer::FindNodeWithTag(""), nullptr);
}

}  // namespace
}  // namespace VadevFramework
