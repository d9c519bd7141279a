#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "shell/message/IOpenSceneModel.h"
#include "shell/services/IAvatarModel.h"

namespace Nimbo {

class IAvatarMyFigureView;

// Saving the edited figure, for the figure screen: a head and a body
// picture from the figure's camera go into the figure record as Base64 of
// PNG files, and the record is uploaded with the account token; the reply
// answers with the success dialog, the failure dialog (whose retry uploads
// the same record, pictures and all, with a fresh token) or an error toast.
// A reply that is no readable reply envelope counts as a failed upload.
// Neither the token nor the pictures reach a log line, only the upload's
// size. A reply arriving after its owner is gone is dropped. Main thread
// only.
class AvatarFigureSaving {
public:
    // The head picture's rectangle starts at (550, 100) and is the panel's
    // size; the body picture's at (610, 75), 120 narrower and 25 higher.
    static constexpr int kHeadX = 550, kHeadY = 100;
    static constexpr int kBodyX = 610, kBodyY = 75, kBodyNarrower = 120, kBodyHigher = 25;

    AvatarFigureSaving(std::shared_ptr<IAvatarModel> model, std::shared_ptr<IOpenSceneModel> openScene)
        : m_Model(std::move(model)), m_OpenScene(std::move(openScene)) {}

    // The pictures, then the upload, then the framing `isWholeBody` again;
    // `saveAndExit`: the leave dialog asked, so a good reply goes home.
    void Save(IAvatarMyFigureView& view, std::optional<bool> saveAndExit, bool isWholeBody);
    void UploadAvatarInfo(const std::string& token);

private:
    void OnUploaded(bool success, const std::optional<std::string>& text);
    void ShowFailure();
    void ShowSuccess();

    std::shared_ptr<IAvatarModel> m_Model;
    std::shared_ptr<IOpenSceneModel> m_OpenScene;
    bool isSaveAndExit = false;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
