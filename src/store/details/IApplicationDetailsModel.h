#pragma once

#include <string>

namespace Nimbo {

// The store app whose details page shows next: set by the command that
// opens the page, read when the page shows. Main thread only.
class IApplicationDetailsModel {
public:
    virtual ~IApplicationDetailsModel() = default;
    virtual const std::string& StoreID() const = 0;
    virtual void SetStoreID(std::string storeId) = 0;
};

class ApplicationDetailsModel : public IApplicationDetailsModel {
public:
    const std::string& StoreID() const override { return m_StoreID; }
    void SetStoreID(std::string storeId) override { m_StoreID = std::move(storeId); }

private:
    std::string m_StoreID;
};

}  // namespace Nimbo
