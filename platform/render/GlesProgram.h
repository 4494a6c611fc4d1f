#pragma once

#include <GLES2/gl2.h>

namespace engine {

// The one shader program of the GLES renderer: window-coordinate positions turned into clip
// space by the frame size, and a texel multiplied by the vertex colour (untextured drawing
// samples a white texel). Made in the context that is current when build() runs.
class GlesProgram {
  public:
    // Attribute locations, bound before linking.
    static constexpr GLuint positionAttribute = 0;
    static constexpr GLuint texCoordAttribute = 1;
    static constexpr GLuint colorAttribute = 2;

    // Compiles and links; false (and a log line with the driver's message) on failure.
    [[nodiscard]] bool build();
    // Deletes the program (its context must be current).
    void destroy();
    // Forgets the program without deleting it: its context is gone.
    void abandon() { program_ = 0; }
    [[nodiscard]] bool isBuilt() const { return program_ != 0; }

    // Makes the program current and sets the frame size in pixels.
    void use(float frameWidth, float frameHeight) const;

  private:
    GLuint program_ = 0;
    GLint frameSizeUniform_ = -1;
    GLint textureUniform_ = -1;
};

} // namespace engine
