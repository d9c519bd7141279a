#pragma once

namespace VadevFramework {

// Registers the file list row (ItemRender) for templates
// (Engine::ComponentTypes).
// Called by UIComponentRegister::RegistAll.
class FilesComponentRegister {
public:
    FilesComponentRegister() = delete;
    static void RegistAll();
};

}  // namespace VadevFramework
