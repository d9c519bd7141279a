#pragma once

#include <string>

namespace Nimbo {

// One running 2D app window as the home keeps it (the home feature
// registers the class); the shell reads its package name.
class IRunnigAppModel {
public:
    virtual ~IRunnigAppModel() = default;
    virtual const std::string& PkgName() const = 0;
    virtual void SetPkgName(const std::string& pkgName) = 0;
};

}  // namespace Nimbo
