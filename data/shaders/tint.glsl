// What the tutorials' dark panels share. Their holes are measured in shares of the panel, from its bottom left.
uniform vec4 _PanelColor;

in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

vec2 OffsetFrom(float x, float y) { return vec2(vUv.x - x, 1.0 - vUv.y - y); }

// The widths of a panel that is clear everywhere are the largest float, which no arithmetic survives.
bool IsEndless(float width) { return width > 1000.0; }

// 0 within `inner`, 1 from `outer` on.
float Cover(float from, float inner, float outer) {
    return from >= outer ? 1.0 : from <= inner ? 0.0 : smoothstep(inner, outer, from);
}

void Paint(float cover) { fragColor = vec4(_PanelColor.rgb, 1.0) * (_PanelColor.a * vColor.a * cover); }
