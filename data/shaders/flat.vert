layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;

uniform vec2 uScreenSize;
uniform vec4 uTint;

out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;
out vec2 vPosition;

void main() {
    vUv = aUv;
    vColor = aColor * uTint;
    vExtra = aExtra;
    vPosition = aPosition;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
