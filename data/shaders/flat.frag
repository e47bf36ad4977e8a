uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
out vec4 fragColor;

void main() {
    // Colour without alpha adds to what is behind.
    fragColor = texture(_MainTex, vUv, -0.4) * vec4(vColor.rgb, 1.0 - vExtra.x) * vColor.a;
}
