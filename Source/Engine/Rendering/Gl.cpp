/*
 * Wraps OpenGL ES objects in handles that delete them, and builds shader programs, indexed
 * triangle buffers and textures on top. Shader failures become exceptions that carry the driver's
 * log. Textures premultiply their pixels on the way in, and draws through triangle buffers add to
 * one shared count. Calls leave their program, array or texture bound, so no code may count on an
 * earlier binding after using these classes.
 */
#include "Engine/Rendering/Gl.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Cinder::Gl {
namespace {

using LogReader = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// Serves shaders and programs alike, since both log readers have the same signature. A log longer
// than 1023 characters is cut off.
[[noreturn]] void ThrowLog(GLuint object, LogReader readLog) {
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("Cannot build a shader: {}", log.data()));
}

Handle Compile(GLenum stage, std::string_view defines, std::string_view body) {
    // The version line must be the very first of the source, so defines can only follow it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    Handle shader(glCreateShader(stage), glDeleteShader);
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = 0;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) ThrowLog(shader.Id(), glGetShaderInfoLog);
    return shader;
}

// OpenGL makes and deletes these names in arrays, while Handle deletes a single one. With the
// functions as template arguments the lambda captures nothing, and so converts to Handle's plain
// function pointer.
template <auto Generate, auto Delete>
Handle Make() {
    GLuint id = 0;
    Generate(1, &id);
    return {id, [](GLuint name) { Delete(1, &name); }};
}

const void* AsOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL takes offsets so
}

std::vector<Rgba> Premultiplied(std::vector<Rgba> pixels) {
    for (Rgba& pixel : pixels) {
        // Rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
        // Premultiplied colours keep smooth filtering from drawing the hidden colour of
        // transparent pixels into visible edges. The vector is a copy, so the caller's bitmap
        // keeps its colours.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel.a + 127) / 255;
    }
    return pixels;
}

}  // namespace

Handle MakeTexture() {
    return Make<glGenTextures, glDeleteTextures>();
}

Handle MakeFramebuffer() {
    return Make<glGenFramebuffers, glDeleteFramebuffers>();
}

Handle MakeRenderbuffer() {
    return Make<glGenRenderbuffers, glDeleteRenderbuffers>();
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : handle(glCreateProgram(), glDeleteProgram) {
    // The shader's handle ends with this statement, but OpenGL keeps an attached shader alive
    // until the program lets go of it.
    glAttachShader(handle.Id(), Compile(GL_VERTEX_SHADER, defines, vertexSource).Id());
    glAttachShader(handle.Id(), Compile(GL_FRAGMENT_SHADER, defines, fragmentSource).Id());
    glLinkProgram(handle.Id());
    GLint linked = 0;
    glGetProgramiv(handle.Id(), GL_LINK_STATUS, &linked);
    if (linked == 0) ThrowLog(handle.Id(), glGetProgramInfoLog);
}

void Program::Use() const {
    glUseProgram(handle.Id());
}

void Program::Set(const char* uniform, int value) const {
    // A name the linked program does not have gives location -1, which OpenGL ignores without an
    // error. The other overloads behave alike.
    glUniform1i(glGetUniformLocation(handle.Id(), uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(handle.Id(), uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(handle.Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(handle.Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(handle.Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(handle.Id(), uniform), 1, GL_FALSE, &value[0].x);
}

TriangleBuffer::TriangleBuffer(size_t vertexSize, std::initializer_list<Attribute> layout)
    : array(Make<glGenVertexArrays, glDeleteVertexArrays>()),
      vertexBuffer(Make<glGenBuffers, glDeleteBuffers>()),
      indexBuffer(Make<glGenBuffers, glDeleteBuffers>()) {
    // The array must be bound first: it records the index buffer binding and, with each attribute,
    // the vertex buffer bound at that time. Draw can then bind the array alone.
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        const bool bytes = attribute.Kind == Attribute::Type::UnitByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              bytes ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(vertexSize), AsOffset(attribute.Offset));
    }
}

void TriangleBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(array.Id());
    // The start is given in bytes: firstIndex 6 means offset 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsOffset(firstIndex * sizeof(uint32_t)));
    ++Work().DrawCalls;
    Work().Triangles += static_cast<int>(indexCount / 3);
}

void TriangleBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    // Without this, the index upload below would go to the buffer of whichever array was bound
    // last. The vertex buffer is bound separately because the array does not record that binding.
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // Allocates new storage each time, so the size may change from call to call and the driver
    // need not wait for draws that still read the old data.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

Texture::Texture(const Bitmap& picture, TextureOptions options) : handle(MakeTexture()) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width, picture.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(picture.Pixels).data());
    const GLint wrap = options.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Must be set even without mipmaps: OpenGL's default filter reads them, and a texture that
    // lacks them would count as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Comes after the upload because the smaller levels are computed from level 0.
    if (options.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Write(int x, int y, const Bitmap& picture) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(picture.Pixels).data());
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards, so later texture calls act on it until another Bind.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle.Id());
}

Workload& Work() {
    static Workload work;
    return work;
}

}  // namespace Cinder::Gl
