/*
 * Turns an installed outline font into one bitmap of glyphs and the XML that describes it. The
 * face is found through fontconfig, read by stb and drawn by cairo, each glyph into a small bitmap
 * of its own. These are then packed and pasted onto the page. Glyphs, boxes, packed corners and
 * code points share one index, so their order must stay the same throughout.
 */
#include "bake/art/FontBaker.h"

#include "bake/art/Packer.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <stb_truetype.h>

#include <cmath>
#include <memory>
#include <span>

namespace bake {

namespace {

/// Lists, rather than matches: a match would fall back to some other face.
Path findFace(const std::string& name) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> faces(FcFontList(nullptr, pattern.get(), nullptr),
                                                                        FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!faces || faces->nfont == 0 || FcPatternGetString(faces->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("the font " + name + " is not installed");
    }
    // The string belongs to the pattern inside `faces`, so the result has to be built while that
    // is alive.
    return reinterpret_cast<const char*>(file);
}

struct Glyph {
    Bitmap pixels;
    /// From the pen on the baseline to the corner of the pixels.
    Point offset;
    long advance;
};

/// An outline font at one size. stb reads it because FreeType does not see OpenType kerning.
class Typeface {
public:
    explicit Typeface(const Font& font) : _font(font), _file(readFile(findFace(font.face))) {
        // stb keeps a pointer into `_file` and copies nothing, so the bytes must stay put for as
        // long as `_info` is used. The font is held by reference and must outlive this too.
        if (stbtt_InitFont(&_info, reinterpret_cast<const unsigned char*>(_file.data()), 0) == 0) {
            throw std::runtime_error("the font " + font.face + " cannot be read");
        }
        // Pixels to a font unit: size 40 in a face of 1000 units to the em gives 0.04.
        _scale = stbtt_ScaleForMappingEmToPixels(&_info, static_cast<float>(font.size));
    }

    /// The baseline that centres capitals in a line, which is how labels sit best on buttons.
    long baseline() const { return std::lround((_font.lineHeight + inkOf('H').height) / 2); }

    long kerning(int first, int second) const {
        // At a scale of 0.04, -40 units are -1.6 and round to -2 pixels; amounts below half a
        // pixel become 0 and are not listed.
        return std::lround(stbtt_GetCodepointKernAdvance(&_info, first, second) * _scale);
    }

    Glyph glyph(int codePoint) const {
        // Index 0 is the face's missing glyph, which would otherwise be drawn without complaint.
        if (stbtt_FindGlyphIndex(&_info, codePoint) == 0) {
            throw std::runtime_error(fmt::format("{} has no glyph for U+{:04X}", _font.face, codePoint));
        }
        int advance = 0;
        stbtt_GetCodepointHMetrics(&_info, codePoint, &advance, nullptr);
        const Rect ink = inkOf(codePoint);
        // Room for the outline and a pixel of antialiasing on each side: an outline of 2.5 gives a
        // margin of 4, so ink of 10 by 12 needs 18 by 20. A space has no ink and becomes a blank
        // square of two margins.
        const int margin = static_cast<int>(std::ceil(_font.outlineWidth)) + 1;
        Glyph glyph{Bitmap({ink.width + 2 * margin, ink.height + 2 * margin}),
                    {ink.x - margin, ink.y - margin},
                    std::lround(advance * _scale + _font.spacing)};
        glyph.pixels.draw([&](cairo_t* context) {
            cairo_translate(context, -glyph.offset.x, -glyph.offset.y);
            trace(context, codePoint);
            paint(context);
        });
        // Half the spacing goes before the glyph, while the advance holds all of it. This must
        // follow the drawing, which uses the offset to place the outline in the bitmap.
        glyph.offset.x += static_cast<int>(_font.spacing / 2);
        return glyph;
    }

private:
    // The box in whole pixels around the pen, with y downwards, so ink above the baseline has a
    // negative y.
    Rect inkOf(int codePoint) const {
        Point low;
        Point high;
        const auto scale = static_cast<float>(_scale);
        stbtt_GetCodepointBitmapBox(&_info, codePoint, scale, scale, &low.x, &low.y, &high.x, &high.y);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    void trace(cairo_t* context, int codePoint) const {
        stbtt_vertex* vertices = nullptr;
        const int count = stbtt_GetCodepointShape(&_info, codePoint, &vertices);
        cairo_save(context);
        // Font units point up and cairo's y points down, hence the minus. The scale is undone
        // before painting, or it would shrink the line width as well.
        cairo_scale(context, _scale, -_scale);
        for (const stbtt_vertex& v : std::span(vertices, count)) {
            if (v.type == STBTT_vmove) {
                cairo_move_to(context, v.x, v.y);
            } else if (v.type == STBTT_vline) {
                cairo_line_to(context, v.x, v.y);
            } else if (v.type == STBTT_vcubic) {
                cairo_curve_to(context, v.cx, v.cy, v.cx1, v.cy1, v.x, v.y);
            } else {
                // Cairo has only cubic curves, so each control point moves two thirds of the way
                // from an end to the quadratic one: (0, 0) by (30, 60) to (60, 0) gets (20, 40)
                // and (40, 40).
                double x = 0;
                double y = 0;
                cairo_get_current_point(context, &x, &y);
                cairo_curve_to(context, (x + 2 * v.cx) / 3, (y + 2 * v.cy) / 3, (v.x + 2.0 * v.cx) / 3,
                               (v.y + 2.0 * v.cy) / 3, v.x, v.y);
            }
        }
        cairo_restore(context);
        stbtt_FreeShape(&_info, vertices);
    }

    void paint(cairo_t* context) const {
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
        // The stroke is centred on the edge and the fill then covers its inner half, so an outline
        // of 2 needs a line of 4.
        cairo_set_line_width(context, 2 * _font.outlineWidth);
        cairo_set_source_rgb(context, _font.outline.red, _font.outline.green, _font.outline.blue);
        cairo_stroke_preserve(context);
        cairo_set_source_rgb(context, _font.fill.red, _font.fill.green, _font.fill.blue);
        cairo_fill(context);
    }

    const Font& _font;
    std::string _file;
    stbtt_fontinfo _info{};
    double _scale = 1;
};

std::string describeKerning(const Font& font, const Typeface& typeface) {
    std::string xml;
    for (const int first : font.codePoints) {
        for (const int second : font.codePoints) {
            if (const long amount = typeface.kerning(first, second); amount != 0) {
                xml += fmt::format("    <kerning first=\"{}\" second=\"{}\" amount=\"{}\"/>\n", first, second, amount);
            }
        }
    }
    return xml;
}

constexpr auto DESCRIPTION = R"(<font>
  <info face="{}" size="{}"/>
  <common lineHeight="{}" base="{}" scaleW="{}" scaleH="{}" pages="1"/>
  <pages><page id="0" file="{}"/></pages>
  <chars>
{}  </chars>
  <kernings>
{}  </kernings>
</font>
)";

} // namespace

BakedFont bakeFont(const Font& font, const std::string& imageName) {
    const Typeface typeface(font);
    std::vector<Glyph> glyphs;
    std::vector<Size> boxes;
    for (const int codePoint : font.codePoints) {
        const int shape = font.standIns.contains(codePoint) ? font.standIns.at(codePoint) : codePoint;
        boxes.push_back(glyphs.emplace_back(typeface.glyph(shape)).pixels.size());
    }
    const auto packing = packTightly(boxes);
    if (!packing) {
        throw std::runtime_error("the font overflows the largest texture");
    }
    Bitmap bitmap(packing->size);
    std::string chars;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Point corner = packing->corners[i];
        bitmap.paste(glyphs[i].pixels, corner);
        // Offsets count from the baseline but the XML wants them from the top of the line: -23
        // with a baseline of 30 becomes 7.
        chars += fmt::format("    <char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" "
                             "yoffset=\"{}\" xadvance=\"{}\"/>\n",
                             font.codePoints[i], corner.x, corner.y, boxes[i].width, boxes[i].height,
                             glyphs[i].offset.x, glyphs[i].offset.y + typeface.baseline(), glyphs[i].advance);
    }
    return {std::move(bitmap),
            fmt::format(DESCRIPTION, font.name, font.size, font.lineHeight, typeface.baseline(), packing->size.width,
                        packing->size.height, imageName, chars, describeKerning(font, typeface))};
}

} // namespace bake
