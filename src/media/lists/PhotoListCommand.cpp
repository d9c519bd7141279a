/*
 * Ties the permission gate to the photo list's view. A flag, if given, is written to the list
 * model at construction, not at Execute.
 */
#include "media/lists/PhotoListCommand.h"

#include "framework/core/Container.h"
#include "shell/registry/ViewId.h"

namespace Nimbo {

PhotoListCommand::PhotoListCommand()
    : MediaListCommand(static_cast<int>(ViewId::PhotoListView)),
      m_Model(VadevFramework::Container::Resolve<IPhotoListModel>()) {}

// The delegated constructor resolves m_Model before this body uses it.
PhotoListCommand::PhotoListCommand(bool isIgnore) : PhotoListCommand() {
    if (m_Model) m_Model->SetIsIgnore(isIgnore);
}

}  // namespace Nimbo
