/*
 * Compiles and links GLSL sources into a GL program and looks up the locations its users need.
 * create() and rebuild() both go through build(), which compiles two shaders, fixes the attribute
 * slots, links, and points the sampler at texture unit 0. A failure at any stage is logged and
 * comes back as null or false. All of it needs a current GL context, except forgetContext(), which
 * touches only the object's own fields.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

#include <vector>

namespace eng {

namespace shaders {
// Scale is applied before offset: with scale 0.00625 and offset -1, x = 160 lands at 0 and x = 320
// at 1, the right edge of clip space.
const char* const kVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// The vertex colour is premultiplied, so one multiply over all four channels both tints and fades:
// colour (0.5, 0.5, 0.5, 0.5) halves the texel's alpha along with its colour.
const char* const kTextureColorFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// For batches whose every vertex is opaque white: one interpolant fewer
// per fragment, and no multiply.
const char* const kTextureFragment = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// The test is inclusive: at threshold 0.5 an alpha of 0.5 is discarded, and at threshold 0 fully
// transparent fragments still are. Discarded fragments leave the stencil untouched too, which lets
// a picture's shape act as a mask.
const char* const kAlphaTestFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    if (c.a <= u_alphaThreshold) discard;
    gl_FragColor = c;
}
)";
} // namespace shaders

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length, so 1 also means an empty log.
    if (length <= 1) return {};
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    if (!shader) return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log("shader compile failed: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::create(const char* vertexSource, const char* fragmentSource) {
    std::unique_ptr<ShaderProgram> p(new ShaderProgram());
    // Only the pointers are kept, since rebuild() reads the sources again; the strings must
    // outlive the program.
    p->vertexSource_ = vertexSource;
    p->fragmentSource_ = fragmentSource;
    if (!p->build()) return nullptr;
    return p;
}

bool ShaderProgram::build() {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource_) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Attribute slots take effect only at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program_, kAttribPosition, "a_position");
    glBindAttribLocation(program_, kAttribColor, "a_color");
    glBindAttribLocation(program_, kAttribTexCoord, "a_texCoord");
    glLinkProgram(program_);
    // The program keeps attached shaders alive; these calls only mark them to go when it does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        log("shader link failed: " + infoLog(program_, true));
        return false; // the destructor deletes the program
    }
    uProjection_ = glGetUniformLocation(program_, "u_projection");
    uTexture_ = glGetUniformLocation(program_, "u_texture");
    uAlphaThreshold_ = glGetUniformLocation(program_, "u_alphaThreshold");
    // The renderer's projection version starts at 1, so 0 marks the fresh program as having no
    // projection yet.
    uploadedProjection = 0;
    // The renderer tracks the bound program: leave the binding as found.
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(program_);
    // Uniform values belong to the program and survive rebinding, so the sampler is set once per
    // link.
    glUniform1i(uTexture_, 0);
    glUseProgram(static_cast<GLuint>(previous));
    return true;
}

void ShaderProgram::forgetContext() {
    program_ = 0;
    uploadedProjection = 0;
}

bool ShaderProgram::rebuild() {
    if (program_) glDeleteProgram(program_);
    // build() overwrites program_ without deleting it, and a failed compile leaves it alone;
    // zeroing it here keeps a deleted name from lingering.
    program_ = 0;
    return build();
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

} // namespace eng
