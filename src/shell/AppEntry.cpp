/*
 * Passes Initialize on to the table module; Entry does nothing.
 */
#include "shell/AppEntry.h"

#include "framework/TableModule.h"

namespace Nimbo {

void AppEntry::Initialize() { VadevFramework::TableModule::Initialized(); }

void AppEntry::Entry() {}

}  // namespace Nimbo
