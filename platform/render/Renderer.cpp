/*
 * Defines the base destructor, which runs after a derived renderer's own.
 */
#include "platform/render/Renderer.h"

namespace engine {

Renderer::~Renderer() = default;

} // namespace engine
