#pragma once

namespace Nimbo {

// Which photos the photo list shows: isIgnore true (at start) the camera
// folder's only, false every local photo. It stays until a command sets it.
class IPhotoListModel {
public:
    virtual ~IPhotoListModel() = default;
    virtual bool isIgnore() const = 0;
    virtual void SetIsIgnore(bool value) = 0;
};

class PhotoListModel final : public IPhotoListModel {
public:
    bool isIgnore() const override { return m_IsIgnore; }
    void SetIsIgnore(bool value) override { m_IsIgnore = value; }

private:
    bool m_IsIgnore = true;
};

}  // namespace Nimbo
