#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace desktop {

/// The machine code of the shader compiler that the GL driver brings with it, as a software renderer does. Loading the
/// library runs initialisers spread over all its pages, which so become part of the process's memory, while compiling
/// later touches only some of them again. The pages are the library file's own and never written, so the process can
/// let go of them at any time: they stay in the system's file cache, and whatever a later compile needs comes back as
/// cheap minor faults.
class CompilerCode {
public:
    /// The compiler's code among the mappings of the process now; none if the driver has no such library.
    static CompilerCode find();

    bool empty() const { return _ranges.empty(); }
    /// Lets go of the pages of the code that the process holds.
    void release() const;
    /// What of the code the process holds, in bytes.
    std::size_t residentBytes() const;

private:
    struct Range {
        std::uintptr_t start;
        std::size_t length;
    };

    std::vector<Range> _ranges;
};

} // namespace desktop
