#include "tint.glsl"

uniform float _HolePositionX;
uniform float _HolePositionY;
uniform float _HoleInnerWidth;
uniform float _HoleInnerHeight;
uniform float _HoleOuterWidth;
uniform float _HoleOuterHeight;
uniform float _HoleRadius;

// How far outside a rounded rectangle a point lies; negative inside.
float Outside(vec2 point, vec2 halfSize) {
    float radius = min(_HoleRadius, min(halfSize.x, halfSize.y));
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

void main() {
    vec2 point = OffsetFrom(_HolePositionX, _HolePositionY);
    float pastInner = Outside(point, vec2(_HoleInnerWidth, _HoleInnerHeight));
    float pastOuter = Outside(point, vec2(_HoleOuterWidth, _HoleOuterHeight));
    Paint(IsEndless(_HoleInnerWidth) ? 0.0 : Cover(pastInner, 0.0, pastInner - pastOuter));
}
