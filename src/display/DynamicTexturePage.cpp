/*
 * Requests a template and its part pages, waits until their pictures and descriptions have loaded,
 * then copies the parts into the template's slots and builds one atlas from the result.
 * onInitialized starts the requests, each arrival runs composeOnceArrived, and onLoadComplete
 * composes if that has not happened yet, then lets the sources go. A set _atlas marks the
 * composition as done, which keeps the two paths from doing it twice.
 */
#include "display/DynamicTexturePage.h"

#include "display/assets/Paths.h"
#include "foundation/util/Error.h"
#include "foundation/util/Numbers.h"

#include <algorithm>
#include <string>

namespace zintar::display {

using scene::AtlasRegion;
using zintar::assets::Asset;

namespace {

/// Tells the templates of pages apart, so that each is decoded for its page alone.
int nextTemplateCopy = 0;

// Cuts a path down to the name that a slot must bear: "ui/parts/icon.png" gives "icon".
std::string partName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return assets::withoutExtension(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

std::string DynamicTexturePage::SubPage::descriptionPath() const {
    return assets::withoutExtension(uri) + ".xml";
}

std::vector<AtlasRegion> DynamicTexturePage::SubPage::regions() const {
    std::vector<AtlasRegion> regions =
        scene::parseAtlas(platform::asText(*xml->data<platform::Bytes>()), descriptionPath());
    // Only the page's own picture is loaded and copied, so a region on a further one would show the wrong pixels.
    if (std::ranges::any_of(regions, [](const AtlasRegion& region) { return region.picture != 0; })) {
        throw util::Error("Page '" + descriptionPath() + "' is more than one picture, which a composed page cannot be");
    }
    return regions;
}

const platform::Bitmap& DynamicTexturePage::SubPage::picture() const {
    return *bmp->data<platform::Bitmap>();
}

DynamicTexturePage::DynamicTexturePage(const std::string& templateUri, const std::vector<std::string>& subPageUris,
                                       bool handleLostContext)
    : _template{templateUri}, _handleLostContext(handleLostContext) {
    for (const std::string& uri : subPageUris) {
        _subPages.insert_or_assign(partName(uri), SubPage{uri});
    }
}

void DynamicTexturePage::dispose() {
    // Resetting _atlas makes the page look uncomposed again, so the listeners go first, or a late
    // arrival could start another composition.
    _arrivals.cleanup();
    _atlas.reset();
    Loader::dispose();
}

void DynamicTexturePage::onInitialized() {
    // The growing number gives each page's template a request URI of its own: "image;copy1:" plus
    // the path for the first page, "image;copy2:" plus the path for the next.
    request(_template, "image;copy" + std::to_string(++nextTemplateCopy));
    for (auto& [name, part] : _subPages) {
        request(part);
    }
}

void DynamicTexturePage::onLoadComplete() {
    _arrivals.cleanup();
    // Covers the case where no LOADED event found the whole set present. It has to come before the
    // releases below, since compose() reads the assets and the part names.
    if (!_atlas) {
        compose();
    }
    release(_template);
    for (auto& [name, part] : _subPages) {
        release(part);
    }
    _subPages.clear();
}

void DynamicTexturePage::request(SubPage& page, const std::string& imageType) {
    page.xml = requestAsset("xml:" + page.descriptionPath());
    page.bmp = requestAsset(imageType + ":" + page.uri);
    for (Asset* asset : {page.xml.get(), page.bmp.get()}) {
        _arrivals.addEventListener(*asset, Asset::LOADED, this, &DynamicTexturePage::composeOnceArrived);
    }
}

bool DynamicTexturePage::hasArrived(const SubPage& page) const {
    // A page that is not requested yet has null assets and counts as not arrived, so an arrival
    // during onInitialized cannot start the composition early.
    return page.xml && page.xml->loaded() && page.bmp && page.bmp->loaded();
}

void DynamicTexturePage::composeOnceArrived() {
    const bool partsHaveArrived =
        std::ranges::all_of(_subPages, [this](const auto& entry) { return hasArrived(entry.second); });
    // Without parts, all_of is true for the empty map and the template alone is enough.
    if (!_atlas && hasArrived(_template) && partsHaveArrived) {
        _arrivals.cleanup();
        compose();
    }
}

void DynamicTexturePage::release(SubPage& page) {
    // Both assets are dereferenced, so the page must have been requested and not yet released. The
    // reset then clears its URI too.
    releaseAsset(*page.xml);
    releaseAsset(*page.bmp);
    page = {};
}

void DynamicTexturePage::compose() {
    const std::vector<AtlasRegion> templateRegions = _template.regions();
    // The template's picture is this page's own, and nothing else draws it.
    const std::shared_ptr<platform::Bitmap> picture = _template.bmp->data<platform::Bitmap>();
    std::vector<AtlasRegion> regions;

    for (const auto& [name, part] : _subPages) {
        const scene::Rect slot = slotOf(name, templateRegions);
        // The size copied is the slot's, not the part's, so whatever a part has beyond its slot is
        // left out.
        picture->copyPixels(part.picture(), {0, 0, util::toInt(slot.width), util::toInt(slot.height)},
                            util::toInt(slot.x), util::toInt(slot.y));
        for (AtlasRegion& moved : part.regions()) {
            // A part's regions are relative to its own picture. With the slot at (100, 40), a
            // region at (5, 3) moves to (105, 43) on the composed page.
            moved.region.x += slot.x;
            moved.region.y += slot.y;
            regions.push_back(std::move(moved));
        }
    }
    // A template region that served as a slot is dropped in favour of the part's regions; the
    // others keep their names and places.
    std::ranges::copy_if(templateRegions, std::back_inserter(regions),
                         [this](const AtlasRegion& own) { return !_subPages.contains(own.name); });

    // The parts come in frames before the owner's load ends, which leaves the page time to arrive.
    _atlas = std::make_shared<scene::TextureAtlas>(
        scene::Texture::sentFromBitmap(picture, {.keepPixels = _handleLostContext}, [] {}));
    for (const AtlasRegion& region : regions) {
        _atlas->addRegion(region);
    }
}

scene::Rect DynamicTexturePage::slotOf(const std::string& name, const std::vector<AtlasRegion>& templateRegions) const {
    const auto slot = std::ranges::find(templateRegions, name, &AtlasRegion::name);
    if (slot == templateRegions.end()) {
        throw util::Error("Template '" + _template.descriptionPath() + "' has no slot '" + name + "'");
    }
    return slot->region;
}

} // namespace zintar::display
