#pragma once

#include "common/ModelElement.h"

// The base of the physics document and of all its records.
class PhysicsElement : public ModelElement {
public:
    using ModelElement::ModelElement;
};
