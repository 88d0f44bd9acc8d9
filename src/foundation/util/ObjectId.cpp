/*
 * Draws consecutive ids from one counter shared across the program.
 */
#include "foundation/util/ObjectId.h"

namespace zintar::util {

namespace {
int nextObjectId = 100;
}

ObjectId::ObjectId() : id(nextObjectId++) {}

} // namespace zintar::util
