/*
 * Builds shader programs, finds out what the GPU can do, and wraps the GL calls that the render
 * stages share. A `Gpu` is filled in once from the current context, and its draw methods then add
 * to the `stats` that the stages share. The helpers work through GL's bound state, so the order of
 * binding matters to the callers.
 */
#include "host/render/Gl.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace fm {
namespace {

void AttachShader(GLuint program, GLenum type, std::string_view defines, std::string_view body) {
    // The version must be the first line of a shader, so `defines` comes after it.
    const std::string source = fmt::format("#version 300 es\n{}\nprecision highp float;\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error("OpenGL ES 3 refused a shader: " + ReplaceAll(log, "\n", " "));
}

// GL takes this pointer argument as a byte offset into the bound buffer, so a buffer must be bound
// when it is used.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, defines, vertex);
    AttachShader(name_, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[512] = "";
    glGetProgramInfoLog(name_, sizeof log, nullptr, log);
    throw std::runtime_error("OpenGL ES 3 could not link a shader: " + ReplaceAll(log, "\n", " "));
}

Gpu::Gpu(RenderQuality quality) {
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Without a current context the renderer's name is null, so this must be tested before the
    // name is used.
    if (!renderer || version < 3) throw std::runtime_error("OpenGL ES 3 is not available");
    const std::string name = ToLower(renderer);
    constexpr std::string_view kSoftwareNames[] = {"llvmpipe", "softpipe", "swiftshader", "software"};
    software = std::ranges::any_of(kSoftwareNames, [&](auto word) { return name.find(word) != name.npos; });
    // An explicit quality wins over what was detected; `software` itself stays as found.
    thrifty = quality == RenderQuality::Automatic ? software : quality == RenderQuality::Thrifty;
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions && !floatTargets; ++i) {
        const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        floatTargets = extension && std::string_view(extension) == "GL_EXT_color_buffer_float";
    }
}

void Gpu::DrawIndexed(IndexRange range, int instances) {
    if (range.count == 0) return;
    // `first` counts indices, not bytes: 6 becomes an offset of 24.
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, BufferOffset(range.first * sizeof(GLuint)),
                            instances);
    ++stats.drawCalls;
    // A range of 6 indices drawn 10 times counts as 20 triangles but one draw call.
    stats.triangles += range.count / 3 * instances;
}

// `count` is in vertices, three to a triangle.
void Gpu::DrawVertices(int first, int count) {
    if (count == 0) return;
    glDrawArrays(GL_TRIANGLES, first, count);
    ++stats.drawCalls;
    stats.triangles += count / 3;
}

void Stream(GLenum target, GLuint buffer, const void* items, std::size_t bytes) {
    // Sizes an eighth apart at most.
    std::size_t size = 4096;
    while (size < bytes) size += std::max<std::size_t>(4096, std::bit_floor(size) / 8);
    glBindBuffer(target, buffer);
    // Null data asks for fresh storage, so draws still reading the old contents need not be waited
    // for.
    glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), items);
}

GlTexture MakeTexture(GLenum format, glm::ivec2 size) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is fixed: another size needs a new texture. It has one level, which is why the
    // filter below uses no mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so an unsigned byte of 255 reads as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), BufferOffset(offset));
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void SetScissor(const Rect& pixels) {
    const glm::ivec2 from(glm::round(pixels.min));
    // Edges are rounded rather than the size, so neighbouring rectangles meet without a gap: 10.4
    // to 20.6 gives 10 and a width of 11. An inverted rectangle becomes empty, as GL rejects
    // negative sizes.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}

Mat4 ScreenToClip(Vec2 screenSize, float nearest, float farthest) {
    // `nearest` goes to -1 and `farthest` to 1: for 1 and 5 the scale is 0.5 and the shift -1.5,
    // so 3 lands on 0. The two must differ, and no side of the screen may be zero.
    const Vec3 scale = 2.0f / Vec3(screenSize, farthest - nearest);
    return Compose({-1, -1, -1 - nearest * scale.z}, Quat(), scale);
}

}  // namespace fm
