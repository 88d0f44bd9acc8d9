#pragma once

namespace desktop {

/// Silences the standard error stream for as long as it lives. The system's libraries print a line for every way to a
/// display or a speaker that they try in vain, which would bury the one line that the player needs.
class Hushed {
public:
    Hushed();
    Hushed(const Hushed&) = delete;
    Hushed& operator=(const Hushed&) = delete;
    ~Hushed();

private:
    int _original;
};

} // namespace desktop
