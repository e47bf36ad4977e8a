layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aFinish;  // opacity, roughness, metalness, emission

uniform mat4 uViewProjection;
uniform mat4 uWorldToShadow;

out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vShadow;
flat out vec3 vSurface;

// Shadows are looked up this far off the surface, so that it doesn't shade itself.
const float ShadowLift = 0.045;

void main() {
    mat3 axes = mat3(aModel);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec4 world = aModel * vec4(aPosition, 1.0);

    vUv = aUv;
    vColor = aColor * aTint * vec4(1.0, 1.0, 1.0, aFinish.x);
    vNormal = normalize(axes * (aNormal / max(squaredScale, 1e-8)));
    vWorld = world.xyz;
    vShadow = (uWorldToShadow * vec4(world.xyz + vNormal * ShadowLift, 1.0)).xyz;
    vSurface = aFinish.yzw;
    gl_Position = uViewProjection * world;
}
