/*
 * Starts a program through GLib, waits for it to end and returns its standard output followed by
 * its standard error, not interleaved as they were printed.
 */
#include "bake/core/Process.h"

#include <glib.h>

#include <stdexcept>

namespace bake {

std::string runProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The argument list points into these strings, so the command must stay unchanged until the
    // program has ended.
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // The list has no length of its own; the null marks its end.
    arguments.push_back(nullptr);
    g_autofree gchar* output = nullptr;
    g_autofree gchar* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &complaints,
                     &status, &error) == FALSE) {
        throw std::runtime_error(error->message);
    }
    const std::string printed = std::string(output) + complaints;
    if (status != 0) {
        throw std::runtime_error(command.front() + " failed: " + printed);
    }
    return printed;
}

} // namespace bake
