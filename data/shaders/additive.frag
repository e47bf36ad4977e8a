#include "mesh_inputs.glsl"

void main() { fragColor = vec4(BaseColor().rgb, 0.0); }
