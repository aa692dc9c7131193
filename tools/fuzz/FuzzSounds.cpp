/*
 * Runs each fuzz input through the shared document check as a sounds file.
 */
#include "sounds/model/SoundsDocument.h"
#include "tools/fuzz/Property.h"

void CheckInput(const std::string& bytes)
{
    CheckDocument<SoundsDocument>(bytes);
}
