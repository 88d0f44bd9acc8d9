/*
 * Bakes small pieces of art XML through the reader and its jobs, then checks the pictures and
 * descriptions that come out. A test passes sources to bake(), asserts that the returned error
 * list is empty, and opens the result with BakedPage, which looks a frame up by name in the XML
 * and reads texels relative to its corner. Expected numbers assume two texels to a unit unless the
 * page sets its scale or texels. Sources that must fail are checked by the place and wording of
 * the error, and the packer is also tested directly on bare box sizes.
 */
#include "Workshop.h"
#include "bake/art/ArtJobs.h"
#include "bake/art/ArtReader.h"
#include "bake/art/Packer.h"

#include <fmt/format.h>
#include <png.h>
#include <pugixml.hpp>

#include <set>

namespace bake {
namespace {

using testing::IsEmpty;

// Written as 0xAARRGGBB, which is how a little-endian machine reads the BGRA bytes that BakedPage
// asks libpng for.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;

/// A baked PNG and the XML beside it.
class BakedPage {
public:
    /// The description is the ".xml" beside the picture unless it is given.
    explicit BakedPage(const Path& png, const Path& description = {}) {
        // The version has to be set before the first libpng call. The checks here are EXPECT
        // because ASSERT cannot return from a constructor, so construction carries on after a
        // failure.
        png_image image{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_file(&image, png.c_str())) << png;
        // Set between the two reads: the first fills in the file's own format, and the second
        // converts to whatever stands here.
        image.format = PNG_FORMAT_BGRA;
        size = {static_cast<int>(image.width), static_cast<int>(image.height)};
        _pixels.resize(std::size_t{image.width} * image.height);
        // A row stride of 0 means rows packed without gaps, which the index in pixel() relies on.
        // No background is needed because the alpha channel is kept.
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, _pixels.data(), 0, nullptr));
        EXPECT_TRUE(_xml.load_file((description.empty() ? withExtension(png, ".xml") : description).c_str()));
    }

    // A missing node or attribute gives 0, just like a written 0, so expecting 0 can also mean
    // that the attribute is absent.
    int number(const std::string& xpath) const { return _xml.select_node(xpath.c_str()).attribute().as_int(); }
    const pugi::xml_document& description() const { return _xml; }

    // Values follow the order of the attributes asked for. The search covers the whole document,
    // so a frame listed under a nested Page is found too, whichever picture was loaded.
    std::vector<int> numbers(const std::string& frame, std::initializer_list<const char*> attributes) const {
        std::vector<int> values;
        for (const char* attribute : attributes) {
            values.push_back(number("//SubTexture[@name='" + frame + "']/@" + attribute));
        }
        return values;
    }

    std::vector<int> corner(const std::string& frame) const { return numbers(frame, {"x", "y"}); }

    // Coordinates are texels from the frame's corner and may be negative, to look into the padding
    // around it. at() throws only outside the whole picture; an x past the end of a row lands in
    // the next row.
    std::uint32_t pixel(const std::string& frame, int x, int y) const {
        return _pixels.at((corner(frame)[1] + y) * size.width + corner(frame)[0] + x);
    }

    Size size;

private:
    std::vector<std::uint32_t> _pixels;
    pugi::xml_document _xml;
};

class ArtBaking : public Workshop {
protected:
    // Jobs run only if reading gave no errors, so the list holds either reading errors or job
    // errors, never a mix.
    std::vector<std::string> bake(const std::vector<std::string>& sources) {
        ArtReader reader;
        const auto errors = read(reader, sources);
        return errors.empty() ? run(artJobs(reader.art())).errors : errors;
    }
};

TEST_F(ArtBaking, TrimsOrExtrudesFramesFromSeveralFiles) {
    ASSERT_THAT(bake({R"(<page path="p.png">
                           <frame name="dot" w="20" h="10"><rect x="5" y="2" width="3" height="4" fill="#00F"/></frame>
                           <frame name="mist" w="2" h="2"><rect width="2" height="2" fill="#F00" opacity=".2"/></frame>
                         </page>)",
                      R"(<page path="p.png">
                           <frame name="tile" w="4" h="4" trim="false"><rect width="2" height="4" fill="#F00"/></frame>
                         </page>)"}),
                IsEmpty());
    const BakedPage page(asset("p.png"));
    // At two texels to a unit the rect covers x 10 to 16 and y 4 to 12. One clear texel is kept on
    // each side, giving 8 by 10 with its corner at 9, 3. The offsets are that corner negated, and
    // the frame size is the untrimmed 40 by 20.
    EXPECT_EQ(page.numbers("dot", {"width", "height", "frameX", "frameY", "frameWidth", "frameHeight"}),
              (std::vector{8, 10, -9, -3, 40, 20}));
    EXPECT_EQ(page.pixel("dot", 0, 0), 0U);
    EXPECT_EQ(page.pixel("dot", 1, 1), BLUE);
    // With trim off the tile keeps its full 8 by 8 although its right half is clear, and the 0
    // shows that no frameWidth is written.
    EXPECT_EQ(page.numbers("tile", {"width", "height", "frameWidth"}), (std::vector{8, 8, 0}));
    // Two texels outside the corner, the edge colour must have been carried on into the padding.
    EXPECT_EQ(page.pixel("tile", -2, -2), RED);
    // An opacity of .2 is 51 of 255, or 0x33, and red stays at FF instead of being multiplied by
    // it.
    EXPECT_EQ(page.pixel("mist", 0, 0), 0x33FF0000U) << "alpha is straight";
}

TEST_F(ArtBaking, SharesEqualFramesButNeverEmptyOnes) {
    ASSERT_THAT(bake({R"(<page path="p.png"><for var="i" in="1,2">
                           <frame name="same{i}" w="9" h="9"><rect x="{i}" y="1" width="4" height="4"/></frame>
                           <frame name="canvas{i}" w="9" h="9" empty="true"/>
                         </for></page>)"}),
                IsEmpty());
    const BakedPage page(asset("p.png"));
    // The two rects differ only in where they sit in their frames, so after trimming their texels
    // are equal and one region serves both. The offset into the frame still has to be kept for
    // each name.
    EXPECT_EQ(page.corner("same1"), page.corner("same2"));
    EXPECT_NE(page.numbers("same1", {"frameX"}), page.numbers("same2", {"frameX"}));
    EXPECT_NE(page.corner("canvas1"), page.corner("canvas2"));
}

TEST_F(ArtBaking, MakesTemplatesAndTheirPartsInBothSizes) {
    ASSERT_THAT(bake({R"(<for var="k" in="1,0.5">
                           <page path="{k}/template.png" scale="{k}">
                             <frame name="hair" x="10" y="0" w="40" h="30" empty="true"/>
                             <frame name="head" w="8" h="8"><circle r="8"/></frame>
                           </page>
                           <page path="{k}/hair.png" scale="{k}" size="40 30">
                             <frame name="fringe" w="8" h="8"><rect width="8" height="8" fill="#F00"/></frame>
                           </page>
                         </for>)"}),
                IsEmpty());
    // The folder is the value of k, and the scale halves the usual two texels to a unit: the slot
    // at x 10 starts at texel 20 in folder 1 and at texel 10 in folder 0.5.
    for (const auto& [folder, texels] : {std::pair{"1", 2}, {"0.5", 1}}) {
        const BakedPage frame(asset(folder) / "template.png");
        const BakedPage part(asset(folder) / "hair.png");
        // The slot in the template must be exactly as large as the whole picture of parts.
        EXPECT_EQ(frame.numbers("hair", {"x", "y", "width", "height"}),
                  (std::vector{10 * texels, 0, part.size.width, part.size.height}));
        // The head gives no position, so it is placed by packing and has to end up below the 30
        // unit high slot.
        EXPECT_GT(frame.corner("head")[1], 30 * texels);
        EXPECT_EQ(part.numbers("fringe", {"width"})[0], 8 * texels);
        EXPECT_EQ(part.pixel("fringe", 8 * texels - 1, 8 * texels - 1), RED);
    }
}

TEST_F(ArtBaking, GivesEachUseOfADefineItsOwnIds) {
    // The raw string needs the extra dash in its delimiter, because the url(...) fill contains a
    // bracket followed by a quote, which would end a plain one.
    ASSERT_THAT(bake({R"-(<define name="swatch">
                            <linearGradient id="g{uid}"><stop stop-color="{colour}"/></linearGradient>
                            <rect x="{x}" width="1" height="1" fill="url(#g{uid})"/>
                          </define>
                          <page path="p.png">
                            <frame name="f" w="2" h="1"><swatch x="0" colour="#F00"/><swatch x="1" colour="#00F"/></frame>
                          </page>)-"}),
                IsEmpty());
    const BakedPage page(asset("p.png"));
    // The frame is 4 by 2 texels, so x 0 lies in the first swatch and x 3 in the second. If both
    // gradients had the same id, the two rects could not each find their own colour.
    EXPECT_EQ(page.pixel("f", 0, 0), RED);
    EXPECT_EQ(page.pixel("f", 3, 0), BLUE);
}

TEST(Packer, SpreadsBoxesOverPagesThatATextureTakesWithNoneOverlapping) {
    const auto many = [](int count, Size box) { return std::vector<Size>(count, box); };
    struct Case {
        std::vector<Size> boxes;
        // How many boxes, counted from the front of the list, must share the first page.
        std::size_t together;
        std::size_t pages;
    };
    std::vector<Size> mixed;
    for (int i = 0; i < 60; ++i) {
        // The remainder is taken before the addition, so sizes vary without being random: i = 43
        // gives 40 + 1 by 30 + 59.
        mixed.push_back({40 + i * 7 % 300, 30 + i * 13 % 500});
    }
    mixed.insert(mixed.end(), 3, {1500, 1100});
    // Two boxes of 1500 by 1100 would need 3000 across or 2200 down, more than a page has, so
    // three of them take three pages. The mixed case expects three as well, so its 60 small boxes
    // must fit in the space left around the large ones.
    const Case cases[] = {
        {many(3, {1500, 1100}), 0, 3},  {many(400, {200, 150}), 0, 4}, {many(4, {2040, 10}), 0, 1}, {mixed, 2, 3},
        {{{2044, 2044}, {8, 8}}, 1, 2},
    };
    for (const auto& [boxes, together, pages] : cases) {
        const auto spread = packOnPages(boxes, together);
        ASSERT_TRUE(spread) << boxes.size() << " boxes";
        EXPECT_EQ(spread->pages.size(), pages) << boxes.size() << " boxes";
        for (const Size page : spread->pages) {
            EXPECT_LE(std::max(page.width, page.height), MAX_PAGE_SIDE);
        }
        // Corners and page numbers are in the order of the boxes passed in, not in the order of
        // packing.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Point at = spread->corners[i];
            const Size page = spread->pages.at(spread->pageOf[i]);
            EXPECT_TRUE(at.x >= PADDING && at.y >= PADDING && at.x + boxes[i].width <= page.width &&
                        at.y + boxes[i].height <= page.height)
                << "box " << i << " leaves its page";
            EXPECT_TRUE(i >= together || spread->pageOf[i] == 0) << "box " << i << " left the first page";
            for (std::size_t k = 0; k < i; ++k) {
                const Point other = spread->corners[k];
                // The gap is twice the padding because each box has its own border, which an
                // extruded edge may fill. Being clear along one axis is enough.
                const bool apart =
                    at.x >= other.x + boxes[k].width + 2 * PADDING || other.x >= at.x + boxes[i].width + 2 * PADDING ||
                    at.y >= other.y + boxes[k].height + 2 * PADDING || other.y >= at.y + boxes[i].height + 2 * PADDING;
                EXPECT_TRUE(spread->pageOf[i] != spread->pageOf[k] || apart) << "boxes " << k << " and " << i;
            }
        }
    }
    // Kept by group where every group fits a page, though sharing by area alone would mix them.
    const std::vector<std::size_t> groups{0, 0, 1, 1, 0, 1};
    const auto grouped = packOnPages(many(6, {1000, 1000}), 0, groups);
    ASSERT_TRUE(grouped);
    EXPECT_EQ(grouped->pages.size(), 2U);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Boxes 0 and 2 are the first of their groups, so their pages stand for the groups. Four
        // such boxes could share a page, which would split a group of three.
        EXPECT_EQ(grouped->pageOf[i], grouped->pageOf[groups[i] == 0 ? 0 : 2]) << "box " << i;
    }
    EXPECT_EQ(packOnPages(many(400, {200, 150}), 0, std::vector<std::size_t>(400, 7))->pages.size(), 4U)
        << "a group larger than a page is spread";
    EXPECT_FALSE(packOnPages({{2046, 8}}));
    // Either box fits a page alone, but side by side they need 4000 and stacked 3000.
    EXPECT_FALSE(packOnPages(many(2, {2000, 1500}), 2)) << "those that go together fit no page";
}

TEST_F(ArtBaking, SpreadsAPageTooLargeForATextureOverPicturesBesideIt) {
    ASSERT_THAT(bake({R"(<page path="p.png" texels="1">
                           <frame name="canvas" w="40" h="40" empty="true"/>
                           <for var="i" in="0,1,2">
                             <frame name="wall{i}" w="1500" h="1100"><rect width="1500" height="1100" fill="{pick('#F00,#00F,#0F0', i)}"/></frame>
                           </for>
                         </page>)"}),
                IsEmpty());
    const BakedPage first(asset("p.png"));
    EXPECT_FALSE(first.description().select_node("/TextureAtlas/Page/SubTexture[@name='canvas']"))
        << "a frame that the game draws into stays on the first picture";
    // The root element describes the first picture itself, and each further picture has a nested
    // Page, so three pictures give two.
    const pugi::xpath_node_set further = first.description().select_nodes("/TextureAtlas/Page");
    ASSERT_EQ(further.size(), 2U);
    std::set<std::string> walls;
    for (int picture = 0; picture < 3; ++picture) {
        const std::string name = picture == 0 ? "p.png" : fmt::format("p_{}.png", picture + 1);
        // The description is passed in because the one p.xml covers all the pictures; the default
        // would look for p_2.xml.
        const BakedPage page(asset(name), asset("p.xml"));
        EXPECT_LE(std::max(page.size.width, page.size.height), MAX_PAGE_SIDE) << name;
        const pugi::xml_node holder =
            picture == 0 ? first.description().child("TextureAtlas") : further[picture - 1].node();
        EXPECT_EQ(std::string(holder.attribute("imagePath").value()), name);
        for (const pugi::xml_node region : holder.children("SubTexture")) {
            const std::string wall = region.attribute("name").value();
            if (wall.starts_with("wall")) {
                walls.insert(wall);
                // One texel to a unit puts the last texel of a wall at 1499, 1099. The digit
                // ending the name picks the colour, in the same order as the list in the source.
                EXPECT_EQ(page.pixel(wall, 1499, 1099), (std::array{RED, BLUE, GREEN}).at(wall.back() - '0'))
                    << wall << " on " << name;
            }
        }
    }
    EXPECT_EQ(walls, (std::set<std::string>{"wall0", "wall1", "wall2"}));
    EXPECT_FALSE(exists(asset("p_4.png")));
}

TEST_F(ArtBaking, FailsOnWhatWouldComeOutWrong) {
    const auto inFrame = [](const std::string& drawing) {
        return "<page path='p.png' size='20 20'>\n<frame name='f' w='20' h='20'>\n" + drawing + "</frame></page>";
    };
    const auto slots = [](const std::string& second) {
        return "<page path='p.png'><frame name='a' x='0' y='0' w='9' h='9' empty='true'/>\n<frame w='9' h='9' " +
               second + " empty='true'/></page>";
    };
    // The 20 by 20 rect fills the page exactly and leaves no room for padding, so the page is
    // blamed. Slot b at 8, 8 shares one unit each way with slot a, which reaches to 9.
    const Fault faults[] = {
        {inFrame("<circle cx='99' r='1'/>"), "a.xml:2", "renders empty"},
        {inFrame("<rect width='20' height='20'/>"), "a.xml:1", "overflows"},
        {inFrame("<cricle r='5'/>"), "a.xml:3", "cricle"},
        {inFrame("<filter><feDropShadow/></filter>"), "a.xml:3", "feDropShadow"},
        {inFrame("<circle r='5' fill='url(#lost)'/>"), "a.xml:3", "lost"},
        {slots("name='a'"), "a.xml:2", "already drawn"},
        {slots("name='b' x='8' y='8'"), "a.xml:2", "overlaps a"},
        {slots("name='b' trimm='false'"), "a.xml:2", "trimm"},
        {"<page path='p.png' texels='1'><frame name='f' w='2046' h='8'><rect width='2046' height='8'/></frame></page>",
         "a.xml:1", "larger than the largest texture"},
    };
    for (const Fault& fault : faults) {
        fault.expectIn(bake({fault.source}));
    }
}

TEST_F(ArtBaking, AFilterLeavesBrokenPagesAndFramesUnread) {
    // The path filter matches part of a path, as "good" selects good.png. Unknown elements are
    // errors elsewhere, so the empty list shows that the filtered parts were passed over. Only
    // reading is done here, since the kept frame draws nothing.
    ArtReader reader({.path = "good", .frame = "kept"});
    EXPECT_THAT(read(reader, {R"(<page path="bad.png"><oops/></page>
                                 <page path="good.png">
                                   <frame name="kept" w="1" h="1"/><frame name="bad" w="1" h="1"><oops/></frame>
                                 </page>)"}),
                IsEmpty());
    ASSERT_EQ(reader.art().pages.size(), 1U);
    EXPECT_EQ(reader.art().pages.at("good.png").frames.size(), 1U);
}

TEST_F(ArtBaking, MakesAKernedFontOrSaysWhatIsMissing) {
    const auto font = [](const std::string& face, const std::string& extra) {
        return "<font path='f.png' name='f' size='32' line-height='36' spacing='0' fill='#FFF' stroke='#000' "
               "outline='2' face='" +
               face + "' extra='" + extra + "'/>";
    };
    ASSERT_THAT(bake({font("Dosis:style=ExtraBold", "…")}), IsEmpty());
    const BakedPage page(asset("f.png"), asset("f.fnt"));
    // 65 and 86 are the codes of A and V. A missing pair would read as 0 and fail too.
    EXPECT_LT(page.number("//kerning[@first=65 and @second=86]/@amount"), 0) << "AV";
    EXPECT_GT(page.number("//char[@id=8230]/@width"), page.number("//char[@id=46]/@width")) << "the ellipsis";
    // The line is 36 units or 72 texels high. Equal space above and below means yoffset = 72 -
    // yoffset - height, hence the sum; the tolerance allows for rounding.
    EXPECT_NEAR(2 * page.number("//char[@id=72]/@yoffset") + page.number("//char[@id=72]/@height"), 72, 1)
        << "H is centred in the line";

    // The source in these faults is left empty because only the place and the wording are
    // compared; the font goes straight to bake().
    Fault{"", "a.xml:1", "not installed"}.expectIn(bake({font("No Such Face", "")}));
    Fault{"", "a.xml:1", "U+732B"}.expectIn(bake({font("Dosis:style=ExtraBold", "猫")}));
}

} // namespace
} // namespace bake
