in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in vec3 vWorld;
in vec3 vShadow;
flat in vec3 vSurface;

uniform sampler2D _MainTex;
out vec4 fragColor;

// The texture times the colours, premultiplied.
vec4 BaseColor() { return texture(_MainTex, vUv) * vec4(vColor.rgb, 1.0) * vColor.a; }
