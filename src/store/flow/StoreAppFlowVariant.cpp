#include "store/flow/StoreAppFlowVariant.h"

namespace Nimbo {

StoreAppFlowVariant StoreAppFlowVariant::DetailsPage() {
    StoreAppFlowVariant variant;
    variant.installFalse = InstallFalse::TextBarRoutine;
    variant.installTextBeforeFileTest = true;
    variant.installStopsRoutine = true;
    return variant;
}

StoreAppFlowVariant StoreAppFlowVariant::LibraryTile() {
    StoreAppFlowVariant variant;
    variant.binding = Binding::Tile;
    variant.updateTest = UpdateTest::ModelVersionBelowRemote;
    variant.tapOtherwise = TapOtherwise::PauseResume;
    variant.installTrue = InstallTrue::Tile;
    variant.installFalse = InstallFalse::Nothing;
    variant.checksMinimumVersion = true;
    variant.runsProgressRoutine = false;
    variant.resumeSendsAddDownloadApp = false;
    variant.installTextBeforeFileTest = true;
    return variant;
}

StoreAppFlowVariant StoreAppFlowVariant::LabCard() {
    StoreAppFlowVariant variant;
    variant.updateTest = UpdateTest::LocalVersionBelowRemoteNotGoogle;
    variant.takesOverCompletion = true;
    return variant;
}

StoreAppFlowVariant StoreAppFlowVariant::TopicCard() { return LabCard(); }

}  // namespace Nimbo
