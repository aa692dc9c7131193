#pragma once

#include "common/ModelElement.h"

// The base of every class of the shapes model.
class ShapesElement : public ModelElement {
public:
    using ModelElement::ModelElement;
};
