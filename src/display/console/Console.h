#pragma once

namespace zintar::display::console {

// Reserved names: the toolkit has no on-screen console, and logs go to the host's.

class Console {};
class ConsoleHandler {};

} // namespace zintar::display::console
