// A glyph's distance field: 0.5 on its edge, more inside. vExtra.x moves the edge outwards, for an outline.
uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
out vec4 fragColor;

// How many texels the field takes to rise from 0 to 1: twice GlyphAtlas's Reach times its Resolution.
const float FieldWidth = 32.0;

void main() {
    float texelsPerPixel = length(dFdx(vUv)) * float(textureSize(_MainTex, 0).x);
    float texelsInside = (texture(_MainTex, vUv).r - 0.5 + vExtra.x) * FieldWidth;
    // Without the limit, a letter that is shrinking to nothing would blur out into its whole cell.
    float coverage = clamp(texelsInside / clamp(texelsPerPixel, 0.01, 8.0) + 0.5, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, 1.0) * (vColor.a * coverage);
}
