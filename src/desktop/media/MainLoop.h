#pragma once

namespace desktop {

class DesktopMedia;

/// Runs frames at the display's pace until the window is closed, SIGINT or SIGTERM arrives or the game asks to quit;
/// then tells the window's listeners (onQuit) and returns.
void runMainLoop(DesktopMedia& media);

} // namespace desktop
