#pragma once

#include "bake/macro/Reader.h"
#include "bake/macro/Scope.h"

namespace bake {

/// Expands <let>, <for>, <if>, <else>, <call>, <children> and the uses of defines in one file of a library.
void expandFile(const Library& library, const Element& file, Reader& reader);

} // namespace bake
