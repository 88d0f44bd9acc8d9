#pragma once

#include "display/Alias.h"
#include "foundation/assets/Loader.h"
#include "foundation/janitor/Janitor.h"
#include "scene/TextureAtlas.h"

#include <map>

namespace zintar::display {

/// An atlas composed at run time: each part page is copied into the template's slot that is named like the part's file.
/// Owned by a loadable sprite, it is ready before that sprite's onLoadComplete. It is composed as soon as its own
/// pictures are in, so that the pages of a screen, which arrive over several frames, are not all composed and uploaded
/// in the one frame that ends the screen's load. Each page decodes a template of its own and composes in it: a copy
/// of a shared one would cost the main thread the faults of a fresh page of memory, milliseconds for a large one.
class DynamicTexturePage : public zintar::assets::Loader {
public:
    /// The URIs are paths of pictures, each with its ".xml" beside it. Of two parts of one name the later is used.
    /// With `handleLostContext` the composed picture stays in memory, to restore the texture from.
    DynamicTexturePage(const std::string& templateUri, const std::vector<std::string>& subPageUris,
                       bool handleLostContext);

    void dispose() override;

    // None before the composition.
    scene::TexturePtr getTexture(std::string_view name) const { return _atlas ? _atlas->getTexture(name) : nullptr; }
    const std::shared_ptr<scene::TextureAtlas>& getTextureAtlas() const { return _atlas; }

protected:
    void onInitialized() override;
    void onLoadComplete() override;

private:
    struct SubPage {
        std::string descriptionPath() const;
        std::vector<scene::AtlasRegion> regions() const;
        const platform::Bitmap& picture() const;

        std::string uri;
        std::shared_ptr<zintar::assets::Asset> xml{};
        std::shared_ptr<zintar::assets::Asset> bmp{};
    };

    void request(SubPage& page, const std::string& imageType = "image");
    void release(SubPage& page);
    bool hasArrived(const SubPage& page) const;
    void composeOnceArrived();
    void compose();
    scene::Rect slotOf(const std::string& name, const std::vector<scene::AtlasRegion>& templateRegions) const;

    SubPage _template;
    std::map<std::string, SubPage> _subPages;
    std::shared_ptr<scene::TextureAtlas> _atlas;
    bool _handleLostContext;
    zintar::janitor::Janitor _arrivals;
};

} // namespace zintar::display
