// A painted surface: it keeps its own colours in the sun, and turns cool and dark in shadow.
#include "mesh_inputs.glsl"
#include "lighting.glsl"

uniform vec4 _ShadowColor;

void main() { fragColor = BaseColor() * mix(_ShadowColor, vec4(1.0), Sunshine(vShadow)); }
