#include "tint.glsl"

uniform float _HolePositionX;
uniform float _HolePositionY;
uniform float _HoleInnerWidth;
uniform float _HoleOuterWidth;

void main() { Paint(Cover(length(OffsetFrom(_HolePositionX, _HolePositionY)), _HoleInnerWidth, _HoleOuterWidth)); }
