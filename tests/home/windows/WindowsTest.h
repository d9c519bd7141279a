#pragma once

#include <string>
#include <vector>

#include "home/HomeTest.h"
#include "platform/java/JavaCallRecord.h"

namespace NimboTest {

// The home with the simulated phone's windows: what crossed the bridge to
// "com.quorvel.glass.lucento.Window" and the messages the shell sent.
class WindowsTest : public HomeTest {
protected:
    // The Window calls since the journal was last cleared, each as its
    // method name ("new" for a construction), with the arguments after a
    // blank when `withArgs`.
    std::vector<std::string> WindowCalls(bool withArgs = false) const {
        std::vector<std::string> calls;
        for (const Platform::JavaCallRecord& record : m_Side.Calls()) {
            if (record.className != "com.quorvel.glass.lucento.Window") continue;
            std::string call = record.kind == Platform::JavaCallKind::New ? "new" : record.member;
            if (withArgs && !record.args.empty()) call += " " + record.args.dump();
            calls.push_back(call);
        }
        return calls;
    }
    int CountCalls(const std::string& method) const {
        int count = 0;
        for (const std::string& call : WindowCalls())
            if (call == method) ++count;
        return count;
    }
    // The CONTROLAPP and UNCONTROLAPP texts sent, and closeWindow calls, in order.
    std::vector<std::string> ControlAndClose() const {
        std::vector<std::string> seen;
        for (const Platform::JavaCallRecord& record : m_Side.Calls()) {
            if (record.member == "closeWindow") seen.push_back("closeWindow");
            if (record.member != "onOrrinMessageReceive" || record.args.empty()) continue;
            const std::string text = record.args[0].get<std::string>();
            if (text.find("CONTROLAPP") != std::string::npos) seen.push_back(text);
        }
        return seen;
    }
};

}  // namespace NimboTest
