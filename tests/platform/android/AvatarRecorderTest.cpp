/*
 * Runs the avatar recorder through the Java call bridge, as a scene would. A request names a
 * method and a callback target; the answer reaches the "Figure" object as a message when frames
 * are run, and the recorded bytes are then fetched from a RecorderWrapper. The tests advance the
 * frame clock themselves, so buffer counts do not depend on real time.
 */
#include "platform/android/AvatarRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/IMessageTarget.h"
#include "engine/core/MonoBehaviour.h"
#include "platform/android/AndroidSide.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaRuntime.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

// A scene object that notes the recorder's calls by method name.
class RecorderListener : public Engine::MonoBehaviour, public Engine::IMessageTarget {
public:
    // Answering true for any method means a wrongly named callback shows up in the list as well.
    bool ReceiveMessage(const std::string& method, const std::string& /*argument*/) override {
        calls.push_back(method);
        return true;
    }
    std::vector<std::string> calls;
};

class AvatarRecorderTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainThreadDispatcher::Clear();
        MainThreadDispatcher::Instance();
        m_Side.Start();
        listener = Engine::GameObject::Create("Figure")->AddComponent<RecorderListener>();
    }
    void TearDown() override {
        // The side stops before the dispatcher is cleared, so callbacks it has queued by then are
        // dropped and cannot run in the next test.
        m_Side.Stop();
        MainThreadDispatcher::Clear();
        EngineTest::TearDown();
    }
    static JavaValue Call(const std::string& call, const std::string& method = "OnData",
                          const std::vector<std::string>& args = {}) {
        // The callback names the object created in SetUp; under another name the listener would
        // hear nothing.
        nlohmann::json request{{"name", std::string(AvatarRecorder::kPrefix) + call},
                               {"args", args},
                               {"callback", {{"name", "Figure"}, {"method", method}, {"param", ""}}}};
        return JavaRuntime::CallStatic("com.quorvel.orrincallbridge.OrrinCallBridge", "onOrrinCall",
                                       {JavaValue(request.dump())});
    }
    std::size_t Count(const std::string& method) const {
        return static_cast<std::size_t>(std::count(listener->calls.begin(), listener->calls.end(), method));
    }

    AndroidSide m_Side;
    RecorderListener* listener = nullptr;
};

TEST_F(AvatarRecorderTest, CopyModelPutsTheThreeFilesInPlaceAndCallsBackNextFrame) {
    Call("copyModel", "CopyCallback");
    // Nothing may arrive inside the call itself, only once a frame has run.
    EXPECT_TRUE(listener->calls.empty());
    RunFrames(1);
    EXPECT_EQ(listener->calls, std::vector<std::string>{"CopyCallback"});
    for (const char* call : {"getModelFilePath", "getSymbolFilePath", "getStaFileName"}) {
        // The bridge answers with a Java object, not a string, so the path has to go through
        // ConvertString before it can be read.
        JavaObject answer(*Call(call).As<std::shared_ptr<JavaInstance>>());
        const auto path = JavaRuntime::CallStatic("com.quorvel.orrincallbridge.OrrinCallBridge", "ConvertString",
                                                  {JavaValue(answer)});
        ASSERT_NE(path.As<std::string>(), nullptr) << call;
        EXPECT_TRUE(std::filesystem::is_regular_file(*path.As<std::string>())) << call;
    }
}

TEST_F(AvatarRecorderTest, RecordingHandsOutOneBufferPer40MsOfTheFrameClockUntilStopped) {
    JavaObject wrapper = JavaObject::New("com.quorvel.avatar.RecorderWrapper");
    // An empty optional means that no buffer exists yet, which is not the same as a buffer of zero
    // bytes.
    EXPECT_FALSE(wrapper.Call<JavaBytes>("getByteData").has_value());  // nothing recorded yet
    Call("startRecord");
    RunFrames(1);  // the first buffer is due at once
    EXPECT_EQ(Count("OnData"), 1u);
    // Ten frames of 0.02 s make 0.2 s, and 0.2 / 0.04 = 5. With the first buffer that gives 6,
    // although ten frames ran.
    RunFrames(10, 0.02f);  // 0.2 s: five more buffers, whatever the frame rate
    EXPECT_EQ(Count("OnData"), 6u);
    const JavaBytes buffer = wrapper.Call<JavaBytes>("getByteData");
    ASSERT_TRUE(buffer.has_value());
    EXPECT_EQ(buffer->size(), static_cast<std::size_t>(AvatarRecorder::kBufferBytes));
    EXPECT_EQ(m_Side.Device().recorderBuffers, 6);

    Call("stopRecord");
    RunFrames(10, 0.02f);
    EXPECT_EQ(Count("OnData"), 6u);
}

TEST_F(AvatarRecorderTest, ATestFileIsRecordedInsteadOfTheMicrophone) {
    NimboTest::TempFolder folder;
    const std::filesystem::path pcm = folder.path() / "tone.pcm";
    // The file holds exactly one buffer of a single repeated byte, so checking the first and last
    // bytes shows that file data fills the buffer to both ends.
    std::ofstream(pcm, std::ios::binary) << std::string(AvatarRecorder::kBufferBytes, '\x11');
    // This request starts the recording by itself, with no startRecord. Its argument is JSON text
    // holding a name and a value.
    Call("testPcmFile", "OnData", {nlohmann::json{{"name", "pcmPath"}, {"value", pcm.string()}}.dump()});
    RunFrames(1);
    EXPECT_EQ(Count("OnData"), 1u);
    const JavaBytes buffer = JavaObject::New("com.quorvel.avatar.RecorderWrapper").Call<JavaBytes>("getByteData");
    ASSERT_TRUE(buffer.has_value());
    EXPECT_EQ(buffer->front(), 0x11);
    EXPECT_EQ(buffer->back(), 0x11);
}

}  // namespace
}  // namespace Platform
