#pragma once

#include "common/StoredField.h"

#include <cstdint>

// A stored field for a number: marked while the record refuses its text or holds another number
// than the text says, and showing the stored value once it is left.
class NumberField : public StoredField {
public:
    using StoredField::StoredField;

    using StoredField::AfterEdit;
    // After an edit, the number stored now: the field is marked unless its text reads as that.
    void AfterEdit(std::int64_t stored);
};
