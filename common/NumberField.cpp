/*
 * Compares by value, so "007" matches a stored 7; unreadable text matches nothing.
 */
#include "common/NumberField.h"

#include "common/Numbers.h"

#include <string>

void NumberField::AfterEdit(std::int64_t stored)
{
    AfterEdit(ParseInteger(GetValue()) == stored, std::to_string(stored));
}
