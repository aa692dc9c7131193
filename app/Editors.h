#pragma once

class wxDocManager;

// Gives the manager one document template per editor, described as "Shapes", "Sounds", "Physics".
void RegisterEditors(wxDocManager* manager);
