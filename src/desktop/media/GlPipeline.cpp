#include "desktop/media/GlPipeline.h"

#include "desktop/media/GlTexture.h"
#include "desktop/media/MediaError.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cstddef>
#include <cstdlib>
#include <string>

namespace desktop {

namespace {

using platform::GpuDraw;
using platform::GpuVertex;

constexpr GLuint SLOT_ATTRIBUTE = 2;

/// With `slots` each vertex names the texture of its quad; without, the draw has at most one texture.
std::string vertexShader(bool slots) {
    return fmt::format(R"(#version 300 es
uniform vec4 projection;
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 colour;
{}
out vec2 vTexCoords;
out vec4 vColour;
void main() {{
    gl_Position = vec4(place.xy * projection.xy + projection.zw, 0.0, 1.0);
    vTexCoords = place.zw;
    vColour = colour;
    {}
}})",
                       slots ? "layout(location = 2) in uint slot;\nflat out uint vSlot;" : "",
                       slots ? "vSlot = slot;" : "");
}

/// The bias picks the larger of two mipmap levels, so that art stays crisp at half its size. With `slots` every bound
/// page is sampled for every pixel and the quad's own kept: the lookups find their level from the rates at which the
/// coordinates change between neighbouring pixels, which the rules of the shading language leave undefined under a
/// branch that neighbours may take apart, as they do at the edge between two quads. The very same lookups as in a draw
/// of one page keep the two ways of drawing pixel-equal, and a few more reads a pixel of pages that lie in the cache
/// are cheap beside a draw call for each page.
std::string fragmentShader(std::size_t textureCount, bool slots) {
    std::string samplers;
    std::string choices;
    for (std::size_t slot = 0; slot < textureCount; ++slot) {
        samplers += fmt::format("uniform sampler2D page{};\n", slot);
        const std::string sample = fmt::format("texture(page{}, vTexCoords, -0.6)", slot);
        if (!slots) {
            choices += fmt::format("texel = {};\n", sample);
            continue;
        }
        // A lone texture serves whichever slot the vertices name.
        const std::string test =
            textureCount == 1 ? fmt::format("!= {}u", GpuVertex::NO_TEXTURE) : fmt::format("== {}u", slot);
        choices +=
            fmt::format("vec4 sampled{} = {};\ntexel = vSlot {} ? sampled{} : texel;\n", slot, sample, test, slot);
    }
    return fmt::format(R"(#version 300 es
precision highp float;
{}
in vec2 vTexCoords;
in vec4 vColour;
{}
out vec4 result;
void main() {{
    vec4 texel = vec4(1.0);
    {}
    result = texel * vColour;
}})",
                       samplers, slots ? "flat in uint vSlot;" : "", choices);
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(std::size_t textureCount, bool slots) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader(slots).c_str());
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader(textureCount, slots).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw MediaError(fmt::format("the graphics driver refused a shader ({})", log.data()));
    }
    glUseProgram(program);
    for (int slot = 0; slot < static_cast<int>(textureCount); ++slot) {
        glUniform1i(glGetUniformLocation(program, fmt::format("page{}", slot).c_str()), slot);
    }
    return program;
}

GLuint bindNewBuffer(GLenum kind) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
    return buffer;
}

GLuint setUpIndices() {
    std::vector<GLushort> indices(6 * GpuDraw::MAX_QUADS);
    constexpr std::array<std::size_t, 6> CORNERS{0, 1, 2, 1, 3, 2};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = static_cast<GLushort>(i / 6 * 4 + CORNERS[i % 6]);
    }
    const GLuint buffer = bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* bufferOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

/// From the bound buffer when there are no vertices in memory to read, and from those otherwise.
void pointAtVertices(const GpuVertex* vertices) {
    const auto at = [&](std::size_t offset) -> const void* {
        return vertices ? reinterpret_cast<const std::byte*>(vertices) + offset : bufferOffset(offset);
    };
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), at(offsetof(GpuVertex, x)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), at(offsetof(GpuVertex, colour)));
    glVertexAttribIPointer(SLOT_ATTRIBUTE, 1, GL_UNSIGNED_INT, sizeof(GpuVertex), at(offsetof(GpuVertex, slot)));
}

GLuint makeSampler(bool smooth, bool mipmaps) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void drawQuads(std::size_t first, std::size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * count), GL_UNSIGNED_SHORT,
                   bufferOffset(6 * first * sizeof(GLushort)));
}

bool isSoftwareRenderer() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

bool gpuPathIsForced() {
    const char* forced = std::getenv(GlPipeline::FORCE_GPU_PATH);
    return forced && std::string_view(forced) == "1";
}

} // namespace

GlPipeline::GlPipeline() {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    const GLuint indices = setUpIndices();
    _vertexBuffer = bindNewBuffer(GL_ARRAY_BUFFER);
    pointAtVertices(nullptr);
    for (const GLuint attribute : {0U, 1U, SLOT_ATTRIBUTE}) {
        glEnableVertexAttribArray(attribute);
    }
    // The default vertex array, the only one that may read vertices from memory, leaves the slots unread.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (const GLuint attribute : {0U, 1U}) {
        glEnableVertexAttribArray(attribute);
    }
    _software = isSoftwareRenderer();
    setSplitsByTexture(_software && !gpuPathIsForced());
    // Split draws need only two programs; building both with the context keeps their compiles out of the frame of
    // whichever screen first draws with them.
    if (_splitsByTexture) {
        programFor(0);
        programFor(1);
    }
    for (const bool smooth : {false, true}) {
        _samplers[smooth] = {makeSampler(smooth, false), makeSampler(smooth, true)};
    }
    glGenFramebuffers(1, &_framebuffer);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlPipeline::setSplitsByTexture(bool splits) {
    _splitsByTexture = splits;
    // Split draws have one texture at most, and the vertices' slots need not be read. A software rasteriser reads the
    // vertices where they lie, so a copy into a buffer would only cost it time.
    glBindVertexArray(splits ? 0 : _vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, splits ? 0 : _vertexBuffer);
}

void GlPipeline::draw(const GpuDraw& draw, const Projection& projection) {
    (draw.blend ? glEnable : glDisable)(GL_BLEND);
    if (_splitsByTexture) {
        pointAtVertices(draw.vertices.data());
    } else {
        // Fresh storage each time, so that the driver never waits for the GPU to finish with the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(draw.vertices.size_bytes()), draw.vertices.data(),
                     GL_STREAM_DRAW);
    }
    const std::size_t quadCount = draw.vertices.size() / 4;
    if (!_splitsByTexture) {
        use(draw.textures, projection);
        drawQuads(0, quadCount);
        ++_glDrawCalls;
        return;
    }
    for (std::size_t first = 0, end = 0; first < quadCount; first = end) {
        const std::uint32_t slot = draw.vertices[4 * first].slot;
        while (end < quadCount && draw.vertices[4 * end].slot == slot) {
            ++end;
        }
        use(slot == GpuVertex::NO_TEXTURE ? draw.textures.first(0) : draw.textures.subspan(slot, 1), projection);
        drawQuads(first, end - first);
        ++_glDrawCalls;
    }
}

void GlPipeline::use(std::span<const platform::GpuTextureSlot> textures, const Projection& projection) {
    const Program& program = programFor(textures.size());
    glUseProgram(program.name);
    glUniform4f(program.projection, projection.scaleX, projection.scaleY, projection.offsetX, projection.offsetY);
    for (GLuint slot = 0; slot < textures.size(); ++slot) {
        const auto& texture = static_cast<const GlTexture&>(*textures[slot].texture);
        glActiveTexture(GL_TEXTURE0 + slot);
        glBindTexture(GL_TEXTURE_2D, texture.name());
        glBindSampler(slot, _samplers[textures[slot].smooth][texture.hasMipmaps()]);
    }
}

const GlPipeline::Program& GlPipeline::programFor(std::size_t textureCount) {
    Program& program = _programs[_splitsByTexture][textureCount];
    if (program.name == 0) {
        program.name = buildProgram(textureCount, !_splitsByTexture);
        program.projection = glGetUniformLocation(program.name, "projection");
    }
    return program;
}

} // namespace desktop
