#include "avatar/lipsync/AvatarController.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/model/AvatarModel.h"
#include "avatar/native/AvatarApi.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "framework/core/Container.h"
#include "platform/android/AndroidSide.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/tmx/CallBridge.h"
#include "support/EngineTest.h"

namespace Nimbo {
namespace {

constexpr int kJawOpen = 17;

// A face mesh with `shapes` blend shapes over one vertex.
std::shared_ptr<Engine::Mesh> FaceMesh(int shapes) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({glm::vec3(0)});
    for (int i = 0; i < shapes; ++i) mesh->AddBlendShapeFrame("shape" + std::to_string(i), 100, {glm::vec3(0, 1, 0)});
    return mesh;
}

// The figure's three face meshes in the shared model, the simulated phone's
// recorder, and the controller on its own scene object.
class AvatarControllerTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        Quorvel::TMX::CallBridge::Reset();
        AvatarController::ResetRecorder();
        m_Side.Start();
        model = std::make_shared<AvatarModel>();
        VadevFramework::Container::RegistSingleton<IAvatarModel>(model);
        body = Face("Body", 60);
        teeth = Face("Lower_jaw_teeth", 52);
        tongue = Face("Tongue", 30);
        model->SetAvatarRender(body);
        model->SetLower_jaw_teeth(teeth);
        model->SetTongue(tongue);
        controller = Engine::GameObject::Create("AvatarController")->AddComponent<AvatarController>();
    }
    void TearDown() override {
        m_Side.Stop();
        Platform::MainThreadDispatcher::Clear();
        EngineTest::TearDown();
    }
    static Engine::SkinnedMeshRenderer* Face(const std::string& name, int shapes) {
        auto* face = Engine::GameObject::Create(name)->AddComponent<Engine::SkinnedMeshRenderer>();
        face->SetSharedMesh(FaceMesh(shapes));
        return face;
    }
    // Recording runs with the processor ready.
    void StartLipSync() {
        controller->InitAvatar();
        RunFrames(1);  // the recorder's copy callback
        ASSERT_TRUE(controller->IsInit());
        controller->_startRecord();
    }
    // The recorder's latest buffer from now on.
    void GiveBuffer(Platform::JavaBytes buffer) {
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) { device.recorderBuffer = std::move(buffer); });
    }
    // 40 ms of a loud 200 Hz tone.
    static Platform::JavaByteArray LoudBuffer() {
        Platform::JavaByteArray bytes;
        for (int i = 0; i < 640; ++i) {
            const auto sample = static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159265 * 200 * i / 16000.0));
            bytes.push_back(static_cast<std::int8_t>(sample & 0xff));
            bytes.push_back(static_cast<std::int8_t>((sample >> 8) & 0xff));
        }
        return bytes;
    }

    Platform::AndroidSide m_Side;
    std::shared_ptr<AvatarModel> model;
    Engine::SkinnedMeshRenderer* body = nullptr;
    Engine::SkinnedMeshRenderer* teeth = nullptr;
    Engine::SkinnedMeshRenderer* tongue = nullptr;
    AvatarController* controller = nullptr;
};

TEST_F(AvatarControllerTest, WeightsAreScaledAndCutAndWrittenOnlyForTheBodysShapes) {
    struct WeightCase {
        float value;
        float weight;
    };
    const WeightCase cases[] = {{1.3f, 100.0f}, {-0.2f, 0.0f}, {0.456f, 45.6f}, {0.0f, 0.0f}, {1.0f, 100.0f}};
    std::vector<float> frame(70, 0.5f);  // longer than every mesh
    for (std::size_t i = 0; i < std::size(cases); ++i) frame[i] = cases[i].value;
    controller->SetBlendShapeAnim(frame);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].value);
        for (auto* face : {body, teeth, tongue})
            EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(static_cast<int>(i)), cases[i].weight);
    }
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(59), 50.0f);   // the body's last shape
    EXPECT_FLOAT_EQ(teeth->GetBlendShapeWeight(51), 50.0f);  // the teeth's last
    EXPECT_FLOAT_EQ(tongue->GetBlendShapeWeight(29), 50.0f);
    EXPECT_EQ(tongue->GetBlendShapeWeight(30), 0.0f);  // shapes it does not have stay unset

    // A shorter frame sets only its own entries.
    controller->SetBlendShapeAnim(std::vector<float>{0.25f});
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), 25.0f);
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(59), 50.0f);
}

TEST_F(AvatarControllerTest, SpeechFromTheRecorderMovesTheJawUntilRecordingStops) {
    ASSERT_TRUE(AvatarApi::IsAvailable());
    StartLipSync();
    float widest = 0;
    for (int frame = 0; frame < 90; ++frame) {  // 1.5 s of the speech clip
        RunFrames(1);
        widest = std::max(widest, body->GetBlendShapeWeight(kJawOpen));
    }
    EXPECT_GT(widest, 30.0f);
    EXPECT_FLOAT_EQ(teeth->GetBlendShapeWeight(kJawOpen), body->GetBlendShapeWeight(kJawOpen));

    controller->_stopRecord();
    controller->SetBlendShapeAnim(model->Bs());  // the mouth at rest
    controller->OnData("");                      // a late buffer
    RunFrames(30);
    EXPECT_FALSE(controller->IsStop());
    EXPECT_EQ(body->GetBlendShapeWeight(kJawOpen), 0.0f);
}

TEST_F(AvatarControllerTest, BuffersBeforeTheProcessorIsReadyAreDroppedAndANullBufferIsSkipped) {
    controller->InitAvatar();
    controller->_startRecord();  // before the copy callback has come
    GiveBuffer(LoudBuffer());
    body->SetBlendShapeWeight(kJawOpen, 42.0f);
    controller->OnData("");
    EXPECT_FALSE(controller->IsInit());
    EXPECT_EQ(body->GetBlendShapeWeight(kJawOpen), 42.0f);  // dropped, not processed as silence

    RunFrames(1);  // the copy callback
    ASSERT_TRUE(controller->IsInit());
    GiveBuffer(std::nullopt);
    body->SetBlendShapeWeight(kJawOpen, 42.0f);
    controller->OnData("");  // no buffer to read
    EXPECT_EQ(body->GetBlendShapeWeight(kJawOpen), 42.0f);
    GiveBuffer(LoudBuffer());
    controller->OnData("");
    EXPECT_GT(body->GetBlendShapeWeight(kJawOpen), 90.0f);
}

TEST_F(AvatarControllerTest, ReleaseLeavesTheProcessorAloneWhenItMadeNone) {
    StartLipSync();
    auto* idle = Engine::GameObject::Create("IdleController")->AddComponent<AvatarController>();
    idle->_release();  // it never made a processor: the one running stays
    GiveBuffer(LoudBuffer());
    controller->OnData("");
    EXPECT_GT(body->GetBlendShapeWeight(kJawOpen), 90.0f);

    controller->_stopRecord();
    controller->_release();
    EXPECT_FALSE(controller->IsInit());
}

}  // namespace
}  // namespace Nimbo
