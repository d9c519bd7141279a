/*
 * Runs the simulated phone side: Start puts its classes and hooks into the process-wide runtime
 * and starts the Java thread, and Stop takes them out again. A message travels from SendMessage or
 * RotateApp through the core's outbox to RunJavaThread, which takes whole batches and gives each
 * text to Deliver. The state sits in the shared core, which the class definitions hold too, so
 * Stop clears neither the device nor the journal.
 */
#include "platform/android/AndroidSide.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SystemInfo.h"
#include "platform/android/OfflineRecogniser.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/java/JavaRuntime.h"

namespace Platform {
namespace {

// Built once: every delivery passes it to the listener by reference.
const std::string& ListenerMethod() {
    static const std::string name = "onMessageReceive";
    return name;
}

}  // namespace

AndroidSide::AndroidSide() : m_Core(std::make_shared<AndroidSideCore>()) {}

AndroidSide::~AndroidSide() { Stop(); }

void AndroidSide::Start() {
    // A joinable thread is what marks the side as running. Assigning a new thread over a joinable
    // one would terminate the process.
    if (IsRunning()) return;
    m_Core->WithDevice([](AndroidDevice& device) {
        if (device.installedApps.empty()) device.installedApps = SampleInstalledApps();
    });
    for (SimulatedClassDefiner define : SimulatedClasses()) {
        auto definition = std::make_shared<JavaClassDef>(define(m_Core));
        m_DefinedClasses.push_back(definition->name);
        JavaRuntime::DefineClass(std::move(definition));
    }
    // The two hooks below are process-wide, so they hold the core weakly and don't prolong its
    // life. Once it is gone, records are ignored and the battery level reads -1.
    std::weak_ptr<AndroidSideCore> core = m_Core;
    JavaRuntime::SetObserver([core](const JavaCallRecord& record) {
        if (auto live = core.lock()) live->Record(record);
    });
    Engine::SystemInfo::SetBatteryLevelSource([core] {
        auto live = core.lock();
        return live ? live->WithDevice([](AndroidDevice& device) { return device.batteryLevel; }) : -1.0f;
    });
    // Has to come before the thread starts: TakeBatch returns false on a closed outbox, and the
    // thread would end at once.
    m_Core->OpenOutbox();
    m_Thread = std::thread(&AndroidSide::RunJavaThread, this);
    m_Core->Sensor().Start();
}

void AndroidSide::Stop() {
    if (!IsRunning()) return;
    m_Core->Sensor().Stop();
    JavaRuntime::SetObserver({});
    Engine::SystemInfo::SetBatteryLevelSource({});
    for (const std::string& name : m_DefinedClasses) JavaRuntime::RemoveClass(name);
    m_DefinedClasses.clear();
    // Has to come before the join, as it wakes a Java thread asleep in TakeBatch; with the outbox
    // still open, the join would wait forever.
    m_Core->CloseOutbox();
    m_Thread.join();
}

void AndroidSide::SendMessage(std::string json) { m_Core->Post(std::move(json)); }

void AndroidSide::RotateApp(const std::string& package, int orientation) {
    // Changed before the message is posted, so a listener that reacts to "ROTATION" already reads
    // the new orientation.
    m_Core->WithDevice([&](AndroidDevice& device) { device.appOrientations[package] = orientation; });
    m_Core->Post(MessageText("ROTATION", {{"PackageName", package}, {"ROTATION", orientation}}));
}

bool AndroidSide::Say(const std::string& speech) { return OfflineRecogniser::Hear(*m_Core, speech); }

void AndroidSide::WaitIdle() { m_Core->WaitIdle(); }

AndroidDevice AndroidSide::Device() const {
    return m_Core->WithDevice([](AndroidDevice& device) { return device; });
}

std::vector<JavaCallRecord> AndroidSide::Calls() const { return m_Core->Calls(); }

std::vector<std::string> AndroidSide::SentTexts() const {
    return m_Core->WithDevice([](AndroidDevice& device) { return device.sentTexts; });
}

void AndroidSide::RunJavaThread() {
    std::vector<std::string> batch;
    // Reused by every delivery of a batch; the listener is held only while
    // a batch is delivered, so a replaced one is not kept alive by an idle thread.
    JavaArgs args;
    AndroidSideCore::HeldListener held;
    while (m_Core->TakeBatch(batch)) {
        for (std::string& message : batch) {
            if (!m_Core->IsOpen()) break;  // stopped: the rest is dropped
            Deliver(m_Core->CurrentListener(held), std::move(message), args);
        }
        // Released before FinishedBatch, so this thread no longer holds the listener when WaitIdle
        // returns. The version goes back to 0, which makes the next batch load the listener
        // afresh.
        held = {};
        m_Core->FinishedBatch();
    }
}

void AndroidSide::Deliver(const std::shared_ptr<JavaProxy>& listener, std::string message, JavaArgs& args) {
    if (listener) {
        try {
            // The last delivery moved from the list; clearing gives it a known, empty state.
            args.clear();
            args.emplace_back(std::move(message));  // in place: a braced list would copy the text
            listener->InvokeTaking(ListenerMethod(), std::move(args));
        } catch (const std::exception& error) {
            // Logged here because an exception leaving the thread's function would terminate the
            // process; the next message is still delivered.
            Engine::Debug::LogError(std::string("AndroidSide: the message listener threw: ") + error.what());
        }
    } else {
        Engine::Debug::LogWarning("AndroidSide: no message listener yet; a message was dropped");
    }
}

}  // namespace Platform
