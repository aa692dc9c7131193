#pragma once

#include <wx/string.h>

// Plays a WAV file to its end, or logs why it cannot.
void PlayWaveFile(const wxString& path);
