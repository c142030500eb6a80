#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"
#include "host/render/Renderer.h"

// Owners for GL's objects, and the few calls that every stage of the renderer makes.

namespace fm {

/// Owns one GL object of a kind, made by `kCreate` and deleted by `kDelete`; it moves and does not copy.
template <void (*kCreate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { kCreate(1, &name_); }
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { kDelete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A vertex and a fragment shader. The setters work on the program in use and ignore uniforms that it lacks.
class GlProgram {
public:
    /// Both sources follow the version line and `defines`. Throws if they do not build.
    GlProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    /// Points a sampler at a texture unit.
    void SetUnit(const char* uniform, int unit) const { glUniform1i(Find(uniform), unit); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const glm::mat3& value) const {
        glUniformMatrix3fv(Find(uniform), 1, false, &value[0].x);
    }
    void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    GLuint name_;
};

/// A run of a mesh's indices.
struct IndexRange {
    int first = 0;
    int count = 0;
};

/// What the stages of one renderer share.
struct Gpu {
    explicit Gpu(RenderQuality quality);

    /// Each draws triangles from the bound vertex array, and counts them.
    void DrawIndexed(IndexRange range, int instances = 1);
    void DrawVertices(int first, int count);

    /// Without a GPU.
    bool software = false;
    bool thrifty = false;
    /// Whether it can draw into textures of floating-point numbers.
    bool floatTargets = false;
    RenderStats stats;
};

/// A bound texture that is filtered linearly and does not repeat.
GlTexture MakeTexture(GLenum format, glm::ivec2 size);

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// Gives `buffer` new storage holding `items`, for what is filled anew for each frame. The storage is of one of a few
/// sizes, so that the memory of the last frame's is taken again as it is, rather than the heap growing in pieces.
void Stream(GLenum target, GLuint buffer, const void* items, std::size_t bytes);
template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& items) {
    Stream(target, buffer, items.data(), items.size() * sizeof(T));
}

/// Feeds a shader's input from the bound array buffer. Bytes are read as fractions.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);
void SetEnabled(GLenum capability, bool enabled);
void SetScissor(const Rect& pixels);

/// From screen points to clip space, for distances between `nearest` and `farthest`.
Mat4 ScreenToClip(Vec2 screenSize, float nearest, float farthest);

}  // namespace fm
