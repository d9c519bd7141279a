#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "avatar/model/AvatarModel.h"
#include "platform/android/AndroidSide.h"
#include "platform/cloud/LocalCloud.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

namespace NimboTest {

// The avatar feature's screens over their shipped templates, with the
// simulated phone, a local cloud serving the catalogue the test writes
// (Serve) and a fresh avatar model. The screens another part of the editor
// builds (the figure 56, the editing frame 53, the part list 52, the chooser
// 55) and the home's desktop (24) and status bar (0) are stand-ins that note
// their showing and hiding in Journal() ("56+", "56-") and keep the flags as
// those screens do: the figure clears IsThisViewHome and IsSaveSucc when
// shown afresh and IsEdit when hidden, and sets IsEditHome on the home key
// while the editing frame is up; the editing frame sets IsThisViewHome when
// shown, and its back key is the leave dialog's "leave without saving".
class AvatarScreenTest : public ScreenTest {
public:
    void SetUp() override;
    void TearDown() override;
    void ProvideClasses() override;

    // Writes `catalogue` as the cloud's avatar/figures.json and a small
    // bundle file for every style file it names that is no picture.
    void Serve(const nlohmann::json& catalogue);
    // The catalogue of the local cloud (the sample's shape) with its files under the cloud's address.
    nlohmann::json Catalogue() const;
    // Runs the avatar command (14).
    static void RunAvatarCommand();
    // Runs frames until the loading screen has left (at most a few seconds).
    bool RunUntilLoaded();
    // The shell's home key: its own handling, then the screens'.
    static void PressHome();
    static void PressBack();
    // The ids of the views on show, in ascending order ("53 56").
    static std::string Shown();
    static std::vector<std::string>& Journal();
    static std::string TakeJournal();
    // The last icon toast's text.
    static std::string LastToast();
    // The addresses the cloud was asked for under "/files/".
    std::vector<std::string> FileRequests() const;

    TempFolder m_CloudData;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    Platform::AndroidSide m_Side;
    std::shared_ptr<Nimbo::AvatarModel> m_Model;
};

}  // namespace NimboTest
