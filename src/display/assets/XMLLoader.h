#pragma once

#include "foundation/assets/AssetLoader.h"

namespace zintar::assets {

/// Loads "xml:" assets as platform::Bytes, which their users parse.
class XMLLoader : public AssetLoader {
public:
    XMLLoader();

protected:
    void onBeginLoad() override;
};

} // namespace zintar::assets
