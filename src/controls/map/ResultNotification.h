#pragma once

#include "display/AssetRef.h"
#include "display/Sprite.h"

#include <optional>
#include <string>

namespace controls::map {

/// One row of the result flash: an optional icon and a line of text on a band. Its x is its middle.
class ResultNotification : public zintar::display::Sprite {
public:
    /// `icon` is a picture of the page.
    ResultNotification(const zintar::display::PageAsset& page, const std::string& text,
                       const std::optional<std::string>& icon = std::nullopt);
};

} // namespace controls::map
