#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "Engine/Rendering/Bitmap.h"

/// Owners of OpenGL ES objects. Each is made, used and ended while the one context is current.
namespace Cinder::Gl {

/// The name of an OpenGL object, which it deletes.
class Handle {
public:
    using Deleter = void (*)(unsigned);

    Handle() = default;
    Handle(unsigned name, Deleter deleter) : id(name), release(deleter) {}
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)), release(other.release) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(id, other.id);
        std::swap(release, other.release);
        return *this;
    }
    ~Handle() {
        if (id != 0) release(id);
    }

    unsigned Id() const { return id; }

private:
    unsigned id = 0;
    Deleter release = nullptr;
};

Handle MakeTexture();
Handle MakeFramebuffer();
Handle MakeRenderbuffer();

class Program {
public:
    /// The sources come without version and default precision lines; `defines` is put before both.
    /// Throws std::runtime_error with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;

    /// These set a uniform of the program in use. A sampler is set to its texture unit.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    Handle handle;
};

/// One input of a vertex shader; its location is its place in the layout.
struct Attribute {
    enum class Type { Float, UnitByte };  ///< A unit byte reads as 0..1.

    int Components;
    Type Kind;
    size_t Offset;
};

/// Indexed triangles in the driver's memory.
class TriangleBuffer {
public:
    TriangleBuffer(size_t vertexSize, std::initializer_list<Attribute> layout);

    /// Replaces what it holds; fit to be called every frame.
    template <class V>
    void Upload(const std::vector<V>& vertices, std::span<const uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// One draw call, counted in Work; none for an empty range.
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    Handle array;
    Handle vertexBuffer;
    Handle indexBuffer;
};

struct TextureOptions {
    bool Repeats = false;
    bool Mipmaps = false;
};

/// A smoothly filtered picture. It is stored with premultiplied alpha, and v = 0 is the bitmap's top row.
class Texture {
public:
    explicit Texture(const Bitmap& picture, TextureOptions options = {});

    /// Overwrites the area whose top left corner is at x, y. Not for a texture with mipmaps.
    void Write(int x, int y, const Bitmap& picture);
    void Bind(int unit = 0) const;

private:
    Handle handle;
};

/// What has been drawn through triangle buffers since the renderer began its frame.
struct Workload {
    int DrawCalls = 0;
    int Triangles = 0;
};

Workload& Work();

}  // namespace Cinder::Gl
