#pragma once

namespace zintar::display {}

/// The layers above name the toolkit as they name every other layer: by its folder.
namespace display = zintar::display;
