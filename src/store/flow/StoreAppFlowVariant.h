#pragma once

namespace Nimbo {

// Where one holder departs from the store app flow: each field is one row
// of the holders' differences, and the four presets are the holders.
struct StoreAppFlowVariant {
    // How a binding works out the state.
    enum class Binding {
        Button,  // texts of every state; a pending download resumes only for an app not installed
        Tile,    // the app's name, status texts only for a download; any pending download resumes
    };
    // When an installed app counts as older than the store's.
    enum class UpdateTest {
        LocalVersionBelowRemote,           // the installed list's version, not 0, below the remote one
        ModelVersionBelowRemote,           // the bound AppModel's versionCode below the remote one
        LocalVersionBelowRemoteNotGoogle,  // as the first, and the build channel is not "google"
    };
    // The tap on an app that is not installed and current.
    enum class TapOtherwise {
        Get,          // google / APK on disk / cancel / buy / start
        PauseResume,  // APK on disk: install; running: pause; else resume; no channel or price test
    };
    // What an install result with mFlag true does.
    enum class InstallTrue {
        PendingDownload,  // "Open"; toast, usage record and clean-up only for a known pending download
        Tile,             // the app's name; toast and clean-up always; no usage record; stops listening
    };
    // What an install result with mFlag false does.
    enum class InstallFalse {
        TextBarRoutine,  // text back, bar 0, progress routine stopped
        TextOnly,
        Nothing,
    };

    Binding binding = Binding::Button;
    UpdateTest updateTest = UpdateTest::LocalVersionBelowRemote;
    TapOtherwise tapOtherwise = TapOtherwise::Get;
    InstallTrue installTrue = InstallTrue::PendingDownload;
    InstallFalse installFalse = InstallFalse::TextOnly;
    // A download another holder started becomes this holder's completion too.
    bool takesOverCompletion = false;
    // An installed, current app is opened only past the minimum-version
    // check, with the usage record "Nimbo_Applist".
    bool checksMinimumVersion = false;
    // Progress through the flow's once-a-second routine; else the holder
    // reads Download() itself (once a frame).
    bool runsProgressRoutine = true;
    // A download resumed at binding sends ViewEventID::AddDownloadApp.
    bool resumeSendsAddDownloadApp = true;
    // Completion shows "LabInstall" before it tests the file (the tile; the
    // details page for its own download).
    bool installTextBeforeFileTest = false;
    // An install result true stops the progress routine.
    bool installStopsRoutine = false;

    static StoreAppFlowVariant DetailsPage();
    static StoreAppFlowVariant LibraryTile();
    static StoreAppFlowVariant LabCard();
    static StoreAppFlowVariant TopicCard();
};

}  // namespace Nimbo
