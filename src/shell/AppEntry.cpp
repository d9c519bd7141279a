#include "shell/AppEntry.h"

namespace Nimbo {

void AppEntry::Initialize() {}

void AppEntry::Entry() {}

}  // namespace Nimbo
