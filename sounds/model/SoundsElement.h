#pragma once

#include "common/ModelElement.h"

// The base of everything that a sounds file holds.
class SoundsElement : public ModelElement {
public:
    using ModelElement::ModelElement;
};
