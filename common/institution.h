// The institution's IES code goes into the header of every saved file and
// into the window captions; the settings keep it as "Codigo" in section "IES".
#pragma once

#include "common/settings.h"
#include "common/ui_port.h"

namespace quiralto {

// When the settings hold no IES code, asks for it once (and for the
// institution's name when that is empty too) and stores the answers.
// A code must be a whole number; cancelling leaves the settings as they were.
void AskInstitutionIdentity(SharedSettings& settings, UiPort& ui, const PlatformFolders& platform);

}  // namespace quiralto
