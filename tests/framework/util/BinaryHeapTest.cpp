/*
 * Checks a binary heap of element pointers that can be ordered smallest or largest first. The heap
 * tells each element its slot through SetHeapIndex, and an element whose score changed passes that
 * slot back to have its position repaired. The tests compare popping order with sorted scores and
 * examine the slots after inserts, removals and rebuilds. The heap works on raw pointers, so the
 * nodes are owned by a separate list that must outlive it.
 */
#include "framework/util/BinaryHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace VadevFramework {
namespace {

class Node : public IBinaryHeapElement<Node> {
public:
    explicit Node(float sortScore, int order = 0) : score(sortScore), tag(order) {}
    float SortScore() const override { return score; }
    void SetHeapIndex(int index) override { heapIndex = index; }
    // This relies on heapIndex being current, so it is meant for a node that is in the given heap.
    void RebuildHeap(BinaryHeap<Node>& heap) override { heap.RebuildAtIndex(heapIndex); }

    float score;
    int tag;
    // Stays at -1 until a heap assigns a slot; slots start at 1.
    int heapIndex = -1;
};

using Nodes = std::vector<std::unique_ptr<Node>>;

Nodes MakeNodes(const std::vector<float>& scores) {
    Nodes nodes;
    // The tag records the position in the input, which tells nodes with equal scores apart.
    for (size_t i = 0; i < scores.size(); ++i) nodes.push_back(std::make_unique<Node>(scores[i], static_cast<int>(i)));
    return nodes;
}

std::vector<Node*> Pointers(const Nodes& nodes) {
    std::vector<Node*> pointers;
    for (const auto& node : nodes) pointers.push_back(node.get());
    return pointers;
}

// Every parent is no worse than its children and knows its own slot.
void ExpectValid(const BinaryHeap<Node>& heap, EBinaryHeapSortMode mode) {
    // GetElement returns null past the last slot, which ends the loop. An empty heap therefore
    // passes without a check.
    for (int slot = 1; Node* node = heap.GetElement(slot); ++slot) {
        EXPECT_EQ(node->heapIndex, slot);
        if (slot == 1) continue;
        // Integer division finds the parent in a heap that starts at slot 1: slots 2 and 3 both
        // lead to 1, slots 4 and 5 to 2.
        const Node* parent = heap.GetElement(slot / 2);
        if (mode == EBinaryHeapSortMode::kMin)
            EXPECT_LE(parent->score, node->score) << "slot " << slot;
        else
            EXPECT_GE(parent->score, node->score) << "slot " << slot;
    }
}

// Empties the heap as it goes, so check the heap's structure before calling this.
std::vector<float> PopAll(BinaryHeap<Node>& heap) {
    std::vector<float> scores;
    while (Node* node = heap.Pop()) scores.push_back(node->score);
    return scores;
}

std::vector<float> RandomScores(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> score(0, 50);  // many ties
    std::vector<float> scores;
    for (int i = 0; i < count; ++i) scores.push_back(static_cast<float>(score(random)));
    return scores;
}

TEST(BinaryHeap, GrowsTenToSixteenToTwentySix) {
    BinaryHeap<Node> heap(10, EBinaryHeapSortMode::kMin);
    const Nodes nodes = MakeNodes(std::vector<float>(16, 1.0f));
    std::vector<int> capacities;
    for (const auto& node : nodes) {
        heap.Insert(node.get());
        capacities.push_back(heap.Capacity());
    }
    // Entry 8 is the capacity after nine inserts. Slot 0 stays unused, so a capacity of 10 holds
    // nine nodes and the tenth makes it grow; likewise 16 holds fifteen.
    EXPECT_EQ(capacities[8], 10);
    EXPECT_EQ(capacities[9], 16);
    EXPECT_EQ(capacities[14], 16);
    EXPECT_EQ(capacities[15], 26);
    heap.Clear();
    // Clear returns to the capacity given at construction and does not keep the grown one.
    EXPECT_EQ(heap.Capacity(), 10);
    EXPECT_FALSE(heap.HasValue());
    EXPECT_EQ(heap.Pop(), nullptr);
    EXPECT_EQ(heap.Top(), nullptr);
}

TEST(BinaryHeap, SmallArraysGrowByAtLeastFour) {
    BinaryHeap<Node> heap(0, EBinaryHeapSortMode::kMin);
    Node node(1);
    heap.Insert(&node);
    // Growth in proportion to a capacity of 0 would add nothing, so the minimum step is what makes
    // room for the first node.
    EXPECT_EQ(heap.Capacity(), 4);
}

TEST(BinaryHeap, PopsInSortedOrderInBothModes) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::vector<float> scores = RandomScores(seed, 300);
        std::vector<float> ascending = scores;
        std::sort(ascending.begin(), ascending.end());
        const Nodes nodes = MakeNodes(scores);

        BinaryHeap<Node> oneByOne(10, EBinaryHeapSortMode::kMin);
        // The same nodes serve several heaps in turn. That works because each heap is emptied
        // before the next one takes over their heapIndex values.
        for (Node* node : Pointers(nodes)) oneByOne.Insert(node);
        ExpectValid(oneByOne, EBinaryHeapSortMode::kMin);
        EXPECT_EQ(oneByOne.Top()->score, ascending.front());
        EXPECT_EQ(PopAll(oneByOne), ascending);

        for (auto build : {EBinaryHeapBuildMode::kNLog, EBinaryHeapBuildMode::kN}) {
            // Starting at 4 forces the batch insert to grow the array for 300 nodes in either
            // build mode.
            BinaryHeap<Node> heap(4, EBinaryHeapSortMode::kMax);
            heap.Insert(Pointers(nodes), build);
            ExpectValid(heap, EBinaryHeapSortMode::kMax);
            EXPECT_EQ(PopAll(heap), std::vector<float>(ascending.rbegin(), ascending.rend()));
        }

        BinaryHeap<Node> fromData(Pointers(nodes), EBinaryHeapSortMode::kMin);
        // 300 nodes and the unused slot 0.
        EXPECT_EQ(fromData.Capacity(), 301);
        EXPECT_EQ(PopAll(fromData), ascending);
    }
}

TEST(BinaryHeap, EqualScoresAreNeverSwapped) {
    const Nodes nodes = MakeNodes({1, 1, 1});
    BinaryHeap<Node> heap(10, EBinaryHeapSortMode::kMin);
    for (Node* node : Pointers(nodes)) heap.Insert(node);
    // A new node rises only past a strictly worse parent, so equal ones stay in the order they
    // were inserted.
    EXPECT_EQ(heap.GetElement(1)->tag, 0);
    EXPECT_EQ(heap.GetElement(2)->tag, 1);
    EXPECT_EQ(heap.GetElement(3)->tag, 2);
    // The last one moves to the top and stays (children equal, not smaller); then the left child is taken.
    EXPECT_EQ(heap.Pop()->tag, 0);
    EXPECT_EQ(heap.Pop()->tag, 2);
    EXPECT_EQ(heap.Pop()->tag, 1);
}

TEST(BinaryHeap, PopLeavesThePoppedHeapIndex) {
    const Nodes nodes = MakeNodes({2, 1});
    BinaryHeap<Node> heap(10, EBinaryHeapSortMode::kMin);
    for (Node* node : Pointers(nodes)) heap.Insert(node);
    Node* top = heap.Pop();
    EXPECT_EQ(top->tag, 1);
    // The popped node keeps slot 1, which now belongs to the other node. Calling RebuildHeap on it
    // after the pop would act on that other node.
    EXPECT_EQ(top->heapIndex, 1);
    EXPECT_EQ(heap.GetElement(2), nullptr);
    EXPECT_EQ(heap.GetElement(0), nullptr);
    EXPECT_EQ(heap.GetElement(-3), nullptr);
}

TEST(BinaryHeap, RemoveAtAndRebuildKeepTheHeapValid) {
    const std::vector<float> scores = RandomScores(7, 64);
    const Nodes nodes = MakeNodes(scores);
    BinaryHeap<Node> heap(10, EBinaryHeapSortMode::kMin);
    for (Node* node : Pointers(nodes)) heap.Insert(node);

    std::mt19937 random(11);
    std::vector<float> remaining = scores;
    // Every second round removes a node, so 20 of the 64 go and 44 remain; the range for the
    // random slot never becomes empty.
    for (int round = 0; round < 40; ++round) {
        const int count = static_cast<int>(remaining.size());
        const int slot = std::uniform_int_distribution<int>(1, count)(random);
        Node* node = heap.GetElement(slot);
        if (round % 2 == 0) {
            // Only scores are tracked, so with ties it does not matter which of the equal entries
            // is erased.
            remaining.erase(std::find(remaining.begin(), remaining.end(), node->score));
            heap.RemoveAt(slot);
        } else {
            // The range is wider than the original 0 to 50, so changed nodes have to move both up
            // and down.
            const float score = static_cast<float>(std::uniform_int_distribution<int>(-20, 80)(random));
            *std::find(remaining.begin(), remaining.end(), node->score) = score;
            // The heap order may be broken from here until the rebuild on the next line, so
            // nothing else may use the heap in between.
            node->score = score;
            node->RebuildHeap(heap);
        }
        ExpectValid(heap, EBinaryHeapSortMode::kMin);
    }
    // Slot 0 and the slot after the last are out of range and must be ignored; the final
    // comparison shows that no node was lost.
    heap.RemoveAt(0);
    heap.RemoveAt(static_cast<int>(remaining.size()) + 1);
    heap.RebuildAtIndex(static_cast<int>(remaining.size()) + 1);
    std::sort(remaining.begin(), remaining.end());
    EXPECT_EQ(PopAll(heap), remaining);
}

TEST(BinaryHeap, RemoveTheLastSlot) {
    const Nodes nodes = MakeNodes({1, 2, 3});
    BinaryHeap<Node> heap(10, EBinaryHeapSortMode::kMin);
    for (Node* node : Pointers(nodes)) heap.Insert(node);
    // Removal usually fills the gap with the last node. Here the last node is the one removed, so
    // nothing is left to move.
    heap.RemoveAt(3);
    EXPECT_EQ(heap.GetElement(3), nullptr);
    EXPECT_EQ(PopAll(heap), (std::vector<float>{1, 2}));
}

TEST(BinaryHeap, SortSwitchesTheOrder) {
    const Nodes nodes = MakeNodes({3, 1, 2, 5, 4});
    BinaryHeap<Node> heap(Pointers(nodes), EBinaryHeapSortMode::kMin);
    EXPECT_EQ(heap.Top()->score, 1);
    // Sort changes the mode and reorders the nodes already held, so later pops follow the new
    // order.
    heap.Sort(EBinaryHeapSortMode::kMax);
    ExpectValid(heap, EBinaryHeapSortMode::kMax);
    EXPECT_EQ(PopAll(heap), (std::vector<float>{5, 4, 3, 2, 1}));
}

TEST(BinaryHeap, NullIsRefused) {
    BinaryHeap<Node> heap(10, EBinaryHeapSortMode::kMin);
    Node node(1);
    try {
        heap.Insert(nullptr);
        FAIL() << "nothing thrown";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "BinaryHeap Not Support Insert Null Object");
    }
    // The valid node comes first in the batch, so a heap that checked while inserting would
    // already hold it when the exception is thrown.
    for (auto build : {EBinaryHeapBuildMode::kNLog, EBinaryHeapBuildMode::kN})
        EXPECT_THROW(heap.Insert(std::vector<Node*>{&node, nullptr}, build), std::invalid_argument);
    EXPECT_FALSE(heap.HasValue()) << "nothing of a refused batch goes in";
}

}  // namespace
}  // namespace VadevFramework
