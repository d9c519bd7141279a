#pragma once

#include <string>

namespace NimboHost {

// The sample videos and photos the host ships (app/samplemedia), copied
// into a storage root with their folders; each copy is dated by the day in
// its name ("…_yyyyMMdd_…", noon UTC), as the phone's media would be by the
// day they were taken. Files already there are left as they are. Returns
// how many files were copied; failures are logged and skipped.
int CopySampleMedia(const std::string& storageRoot);

}  // namespace NimboHost
