#pragma once

#include "platform/Store.h"

#include <filesystem>

namespace desktop {

/// The local store as one file to a record, in a folder that is made on the first write.
class DiskStore : public platform::Store {
public:
    explicit DiskStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// $XDG_DATA_HOME/plimbo, or ~/.local/share/plimbo.
    static std::filesystem::path defaultFolder();

    std::optional<platform::Bytes> read(const std::string& name) override;
    void write(const std::string& name, platform::ByteView record) override;
    std::string setAside(const std::string& name) override;

private:
    std::filesystem::path _folder;
};

} // namespace desktop
