#pragma once

#include <memory>

#include "media/lists/MediaListCommand.h"
#include "media/lists/PhotoListModel.h"

namespace Nimbo {

// The photo list's command (CommandID::PhotoList, 7): the list (view 27)
// behind the storage permission. Made by the container without a flag it
// leaves the list model's isIgnore as it was; made by the command factory
// for "PhotoList" with a flag it sets it.
class PhotoListCommand : public MediaListCommand {
public:
    PhotoListCommand();
    explicit PhotoListCommand(bool isIgnore);

private:
    std::shared_ptr<IPhotoListModel> m_Model;
};

}  // namespace Nimbo
