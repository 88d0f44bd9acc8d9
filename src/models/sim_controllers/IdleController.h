#pragma once

#include "models/sim_controllers/SimController.h"

namespace models {

/// An empty seat: its board ticks and receives bubbles, and never fires.
class IdleController : public SimController {};

} // namespace models
