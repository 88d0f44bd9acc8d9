/*
 * Parses all files into one library and then expands them in turn, gathering messages instead of
 * stopping at a fault.
 */
#include "bake/macro/Sources.h"

#include "bake/macro/Expander.h"

namespace bake {

std::vector<std::string> readSources(const std::vector<Path>& files, Reader& reader) {
    std::vector<std::string> errors;
    // Other kinds of exception pass through and end the whole run.
    const auto attempt = [&](const auto& action) {
        try {
            action();
        } catch (const std::runtime_error& error) {
            errors.emplace_back(error.what());
        }
    };
    Library library;
    for (const Path& file : files) {
        attempt([&] { library.add(Element::parse(readFile(file), file.string())); });
    }
    // Expansion waits until all files are loaded, so a file may use a define from a later one.
    for (const Element& file : library.files()) {
        attempt([&] { expandFile(library, file, reader); });
    }
    return errors;
}

} // namespace bake
