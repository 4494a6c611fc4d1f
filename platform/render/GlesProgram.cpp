/*
 * Compiles two fixed shaders, links them into one program and looks up its uniforms once, so that
 * each frame only has to select the program and set their values. The GL calls act on whatever
 * context is current, so the same context must be current for building, using and destroying.
 * Failures end in a log line and leave no program behind.
 */
#include "platform/render/GlesProgram.h"

#include "platform/base/Log.h"

#include <string>

namespace engine {

namespace {

// Maps 0..frameSize to clip space -1..1 without turning y over: in a 200 x 100 frame, position
// (50, 100) becomes (-0.5, 1), and y = 0 is GL's bottom edge.
constexpr const char* vertexSource = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 color;
uniform vec2 frameSize;
varying vec2 fragmentTexCoord;
varying vec4 fragmentColor;
void main() {
    gl_Position = vec4(position / frameSize * 2.0 - 1.0, 0.0, 1.0);
    fragmentTexCoord = texCoord;
    fragmentColor = color;
}
)";

// GLSL ES has no default float precision in fragment shaders, so the precision line is required.
constexpr const char* fragmentSource = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 fragmentTexCoord;
varying vec4 fragmentColor;
void main() {
    gl_FragColor = texture2D(picture, fragmentTexCoord) * fragmentColor;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the terminating zero. At least one byte is kept, so an empty log
    // still gives a valid string, and returning through c_str() drops the padding.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.c_str();
}

GLuint compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        logTagged("engine", "the GL driver refuses a shader: %s", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

bool GlesProgram::build() {
    destroy();
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Either shader may have compiled; glDeleteShader ignores the 0 of the one that did not.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute locations take effect at the next link, so they must be bound before
    // glLinkProgram.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, texCoordAttribute, "texCoord");
    glBindAttribLocation(program, colorAttribute, "color");
    glLinkProgram(program);
    // The program keeps what it needs; the shaders go with it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        logTagged("engine", "the GL driver cannot link the program: %s",
                  infoLog(program, true).c_str());
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    frameSizeUniform_ = glGetUniformLocation(program, "frameSize");
    textureUniform_ = glGetUniformLocation(program, "picture");
    return true;
}

void GlesProgram::destroy() {
    if (program_ != 0) {
        glDeleteProgram(program_);
        program_ = 0;
    }
}

void GlesProgram::use(float frameWidth, float frameHeight) const {
    // glUniform calls write to the program in use, so this comes first.
    glUseProgram(program_);
    glUniform2f(frameSizeUniform_, frameWidth, frameHeight);
    glUniform1i(textureUniform_, 0);
}

} // namespace engine
