#pragma once

namespace zintar::util {

/// Numbers instances, from 100, to tell them apart in a debugger.
struct ObjectId {
    ObjectId();

    int id;
};

} // namespace zintar::util
