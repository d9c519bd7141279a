/*
 * Registers the avatar feature's classes with the shell under text names, pairing each with the
 * interface it is provided as. The model, views, presenters and command go through the registry
 * table, while five component types register themselves through their own static calls. Nothing is
 * returned or kept here.
 */
#include "avatar/AvatarClasses.h"

#include "avatar/chooser/AvatarStyleChoosePresenter.h"
#include "avatar/chooser/AvatarStyleChooseView.h"
#include "avatar/chooser/ColorItem.h"
#include "avatar/chooser/ShapeItem.h"
#include "avatar/editing/AvatarFaceChooseMainPresenter.h"
#include "avatar/editing/AvatarFaceChooseMainView.h"
#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"
#include "avatar/editor/sexchoose/AvatarSexChoosePresenter.h"
#include "avatar/editor/sexchoose/AvatarSexChooseView.h"
#include "avatar/entry/AvatarCommand.h"
#include "avatar/entry/AvatarLoadingPresenter.h"
#include "avatar/entry/AvatarLoadingView.h"
#include "avatar/figure/AvatarConfigMgr.h"
#include "avatar/figureview/AvatarMyFigurePresenter.h"
#include "avatar/figureview/AvatarMyFigureView.h"
#include "avatar/lipsync/AvatarController.h"
#include "avatar/model/AvatarModel.h"
#include "avatar/partlist/AvatarFaceChoosePresenter.h"
#include "avatar/partlist/AvatarFaceChooseView.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void AvatarClasses::Provide() {
    using VadevFramework::IView;
    RegistryTable::Provide<IAvatarModel, AvatarModel>("AvatarModel");
    // Every view is provided as the same IView, so only the text name tells one from another. A
    // new view therefore needs a name of its own.
    RegistryTable::Provide<IView, AvatarSexChooseView>("AvatarSexChooseView");
    // Presenters, unlike views, each have their own interface, which must be the first template
    // argument, with the implementing class second.
    RegistryTable::Provide<IAvatarSexChoosePresenter, AvatarSexChoosePresenter>("AvatarSexChoosePresenter");
    RegistryTable::Provide<IView, AvatarLoadingView>("AvatarLoadingView");
    RegistryTable::Provide<IAvatarLoadingPresenter, AvatarLoadingPresenter>("AvatarLoadingPresenter");
    RegistryTable::Provide<ICommand, AvatarCommand>("AvatarCommand");
    RegistryTable::Provide<IView, AvatarMyFigureView>("AvatarMyFigureView");
    RegistryTable::Provide<IView, AvatarFaceChooseMainView>("AvatarFaceChooseMainView");
    RegistryTable::Provide<IAvatarFaceChooseMainPresenter, AvatarFaceChooseMainPresenter>(
        "AvatarFaceChooseMainPresenter");
    RegistryTable::Provide<IView, AvatarFaceChooseView>("AvatarFaceChooseView");
    RegistryTable::Provide<IAvatarFaceChoosePresenter, AvatarFaceChoosePresenter>("AvatarFaceChoosePresenter");
    RegistryTable::Provide<IView, AvatarStyleChooseView>("AvatarStyleChooseView");
    RegistryTable::Provide<IAvatarStyleChoosePresenter, AvatarStyleChoosePresenter>("AvatarStyleChoosePresenter");
    RegistryTable::Provide<IAvatarMyFigurePresenter, AvatarMyFigurePresenter>("AvatarMyFigurePresenter");
    // These types are not given to the table and have no text name here. ShapeItem and ColorItem
    // are the entries that the style chooser's presenter fills with data, one for each style or
    // colour.
    AvatarConfigMgr::RegistComponentType();
    AvatarUIOnHoverEvent::RegistComponentType();
    AvatarController::RegistComponentType();
    ShapeItem::RegistComponentType();
    ColorItem::RegistComponentType();
}

}  // namespace Nimbo
