#pragma once

namespace VadevFramework {

// A page's data for the paged scroll view; the screen's own type.
class ISuperScrollNodeData {
public:
    virtual ~ISuperScrollNodeData() = default;
};

// One live node object of the paged scroll view, shown for one page at a
// time and given another page as the window moves.
class ISuperScrollNode {
public:
    virtual ~ISuperScrollNode() = default;
    // Moves the node to the end (or the start) of the content's layout.
    virtual void TurnLast() = 0;
    virtual void TurnFirst() = 0;
    // Drops what the node still awaits for its old page, before it is given another.
    virtual void ResetAsyncData() = 0;
};

}  // namespace VadevFramework
