#include "tint.glsl"

uniform float _HoleA_PositionX;
uniform float _HoleA_PositionY;
uniform float _HoleA_InnerWidth;
uniform float _HoleA_OuterWidth;
uniform float _HoleB_PositionX;
uniform float _HoleB_PositionY;
uniform float _HoleB_InnerWidth;
uniform float _HoleB_OuterWidth;

float Hole(float x, float y, float inner, float outer) {
    return IsEndless(inner) ? 1.0 : Cover(length(OffsetFrom(x, y)), inner, outer);
}

void main() {
    // One disabled hole leaves the other as it is; two leave no panel.
    float a = Hole(_HoleA_PositionX, _HoleA_PositionY, _HoleA_InnerWidth, _HoleA_OuterWidth);
    float b = Hole(_HoleB_PositionX, _HoleB_PositionY, _HoleB_InnerWidth, _HoleB_OuterWidth);
    Paint(IsEndless(_HoleA_InnerWidth) && IsEndless(_HoleB_InnerWidth) ? 0.0 : a * b);
}
