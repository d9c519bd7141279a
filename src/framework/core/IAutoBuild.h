#pragma once

#include "framework/core/AutoBuildFields.h"

namespace VadevFramework {

class Container;

// A class whose interface fields the container fills when it builds the
// object. Each class in the chain declares its own marked fields and then
// calls its base, so the class's own fields are filled before its bases':
//
//   void DeclareAutoBuild(AutoBuildFields& f) override {
//       f.Field(m_View, AutoBuildAttribute("24"));
//       f.Field(m_Model);
//       PresenterBase::DeclareAutoBuild(f);
//   }
class IAutoBuild {
public:
    virtual ~IAutoBuild() = default;

protected:
    friend class Container;
    virtual void DeclareAutoBuild(AutoBuildFields&) {}
};

}  // namespace VadevFramework
