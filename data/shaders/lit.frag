#include "mesh_inputs.glsl"
#include "lighting.glsl"

// Schlick's stand-in for pow(cosine, sharpness).
float Lobe(float cosine, float sharpness) {
    float c = max(cosine, 0.0);
    float lobe = c / (sharpness - sharpness * c + c);
    return lobe * lobe;
}

void main() {
    vec4 base = BaseColor();
    float gloss = 1.0 - vSurface.x;
    float metalness = vSurface.y;
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uEye - vWorld);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    vec3 mirrored = 2.0 * facing * normal - toEye;

    float sunshine = Sunshine(vShadow);
    float sunward = clamp(dot(normal, uToSun), 0.0, 1.0);
    vec3 fill = mix(uGroundFill, uSkyFill, normal.y * 0.5 + 0.5) * (0.86 + 0.2 * facing);
    vec3 light = fill + uSun * (sunward * sunshine);
    vec3 surroundings = Surroundings(mirrored.y);
    light = mix(light, light * (0.3 + 0.8 * surroundings) * (0.72 + 0.4 * facing), metalness);
    vec3 color = base.rgb * mix(light, vec3(1.15), vSurface.z);

    // The camera looks level, so the true sun never glints on upright cans and jars: a second, lower
    // highlight from the same side draws the streak down them.
    float sharpness = 2.0 + 26.0 * gloss * gloss;
    float streak = dot(mirrored, normalize(vec3(uToSun.x * 1.5, -0.02, uToSun.z)));
    float glint = Lobe(dot(mirrored, uToSun), sharpness) * sunshine +
                  Lobe(streak, sharpness) * (0.25 + 0.4 * sunshine);
    float edge = (1.0 - facing) * (1.0 - facing);
    vec3 sheen = vec3(1.0, 0.96, 0.86) * (glint * gloss * (0.25 + 0.7 * gloss)) +
                 surroundings * (edge * edge * (0.1 + 0.3 * gloss));

    // Glass keeps its reflections although it is clear; only what fades away loses them.
    fragColor = vec4(color + sheen * (1.0 - 0.45 * color) * min(base.a * 3.0, 1.0), base.a);
}
