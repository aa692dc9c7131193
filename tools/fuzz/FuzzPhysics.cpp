/*
 * Runs each fuzz input through the shared document check as a physics file.
 */
#include "physics/model/PhysicsDocument.h"
#include "tools/fuzz/Property.h"

void CheckInput(const std::string& bytes)
{
    CheckDocument<PhysicsDocument>(bytes);
}
