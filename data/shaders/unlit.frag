#include "mesh_inputs.glsl"

void main() { fragColor = BaseColor(); }
