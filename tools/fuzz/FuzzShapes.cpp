#include "shapes/model/ShapesDocument.h"
#include "tools/fuzz/Property.h"

void CheckInput(const std::string& bytes)
{
    CheckDocument<ShapesDocument>(bytes);
}
