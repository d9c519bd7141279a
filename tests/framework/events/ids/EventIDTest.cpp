/*
 * Pins the numeric values of the event enums through the name tables kept for them. The first test
 * checks the shape of each range: its size, both ends and steps of one. The second checks chosen
 * members by name, since two names swapped inside a range would leave its shape intact. The
 * numbers matter because the bus also takes ids as plain ints, which meet the enum members by
 * value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/AppEventID.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/GuideEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/SceneEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/events/ids/VoiceEventID.h"

namespace VadevFramework {
namespace {

struct IdRange {
    std::string enumName;
    // A reference, so the table must outlive this row; TableOf also hands out a reference and not
    // a copy.
    const Engine::EnumTable& table;
    size_t count;
    std::string firstName;
    long long firstValue;
    std::string lastName;
    long long lastValue;
};

template <class E>
const Engine::EnumTable& TableOf() {
    // Only the type of the argument selects the table; the value of E{} plays no part.
    return EnumTableOf(E{});
}

TEST(EventID, EachRangeHasItsMembersAtConsecutiveValues) {
    // The count includes the opening Min member, so 11 members from 1000000 end at 1000010.
    // AppEventID has no such member and starts with a real event.
    const std::vector<IdRange> ranges = {
        {"EngineEventID", TableOf<EngineEventID>(), 11, "EngineEventIDMin", 1000000, "BackKeyDown", 1000010},
        {"AndroidEventID", TableOf<AndroidEventID>(), 30, "AndroidEventIDMin", 2000000, "RequestPermissionResult",
         2000029},
        {"GuideEventID", TableOf<GuideEventID>(), 7, "GuideEventIDMin", 3000000, "FinishGuide", 3000006},
        {"PointerRayEventID", TableOf<PointerRayEventID>(), 6, "PointerRayEventIDMin", 4000000, "OnSimpleTap", 4000005},
        {"SceneEventID", TableOf<SceneEventID>(), 2, "SceneEventIDMin", 5000000, "OnLoadingStateChange", 5000001},
        {"ViewEventID", TableOf<ViewEventID>(), 63, "ViewEventIDMin", 6000000, "RecycleAppCard", 6000062},
        {"VoiceEventID", TableOf<VoiceEventID>(), 16, "VoiceEventIDMin", 7000000, "AudioStop", 7000015},
        {"AppEventID", TableOf<AppEventID>(), 1, "OpenApp", 8000000, "OpenApp", 8000000},
        {"AvatarEventID", TableOf<AvatarEventID>(), 19, "AvatarEventIDMin", 9000000, "ResetRecord", 9000018},
    };
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.enumName);
        const auto& members = range.table.Members();
        // Must hold before front() and back() are read, which an empty table would not allow. A
        // wrong count ends the whole test, leaving later ranges unchecked.
        ASSERT_EQ(members.size(), range.count);
        EXPECT_EQ(members.front(), std::make_pair(range.firstName, range.firstValue));
        EXPECT_EQ(members.back(), std::make_pair(range.lastName, range.lastValue));
        // Starts at 1 because each member is compared with the one before; a range with a single
        // member has nothing to compare.
        for (size_t i = 1; i < members.size(); ++i)
            EXPECT_EQ(members[i].second, members[i - 1].second + 1) << members[i].first;
    }
}

TEST(EventID, WellKnownMembersHaveTheirFixedValues) {
    struct Named {
        int value;
        // Used only to say which member failed.
        std::string name;
        int expected;
    };
    // Adding or removing a member in the middle of an enum shifts the later ones, and the rows
    // after that point then fail.
    const std::vector<Named> named = {
        {static_cast<int>(EngineEventID::ON_UPDATE), Engine::EnumToString(EngineEventID::ON_UPDATE), 1000002},
        {static_cast<int>(EngineEventID::ON_APPLICATION_PAUSE),
         Engine::EnumToString(EngineEventID::ON_APPLICATION_PAUSE), 1000005},
        {static_cast<int>(AndroidEventID::HomeBtnDown), Engine::EnumToString(AndroidEventID::HomeBtnDown), 2000001},
        {static_cast<int>(AndroidEventID::KeyBoardInput), Engine::EnumToString(AndroidEventID::KeyBoardInput), 2000014},
        {static_cast<int>(AndroidEventID::Life_OnPause), Engine::EnumToString(AndroidEventID::Life_OnPause), 2000023},
        {static_cast<int>(PointerRayEventID::OnShowRay), Engine::EnumToString(PointerRayEventID::OnShowRay), 4000001},
        {static_cast<int>(ViewEventID::OnReachFloor), Engine::EnumToString(ViewEventID::OnReachFloor), 6000003},
        {static_cast<int>(ViewEventID::OnOpenApp), Engine::EnumToString(ViewEventID::OnOpenApp), 6000005},
        {static_cast<int>(ViewEventID::OnFollowCamera), Engine::EnumToString(ViewEventID::OnFollowCamera), 6000009},
        {static_cast<int>(ViewEventID::OnSpaceMode), Engine::EnumToString(ViewEventID::OnSpaceMode), 6000048},
        {static_cast<int>(ViewEventID::SpaceRayTap), Engine::EnumToString(ViewEventID::SpaceRayTap), 6000053},
        {static_cast<int>(ViewEventID::RecycleAppCard), Engine::EnumToString(ViewEventID::RecycleAppCard), 6000062},
        {static_cast<int>(VoiceEventID::Asr), Engine::EnumToString(VoiceEventID::Asr), 7000007},
        {static_cast<int>(AvatarEventID::HalfBody), Engine::EnumToString(AvatarEventID::HalfBody), 9000012},
    };
    for (const auto& member : named) EXPECT_EQ(member.value, member.expected) << member.name;
}

}  // namespace
}  // namespace VadevFramework
