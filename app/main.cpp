/*
 * Expands to the platform's entry point, which creates and runs a VantorelApp.
 */
#include "app/VantorelApp.h"

wxIMPLEMENT_APP(VantorelApp);
