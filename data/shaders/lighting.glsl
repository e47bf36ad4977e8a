uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSkyFill;
uniform vec3 uGroundFill;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowBlur;

// 1 in the sun, 0 in shadow. Each tap is itself filtered over four texels.
float Sunshine(vec3 shadowPoint) {
    vec3 point = vec3(shadowPoint.xy, min(shadowPoint.z, 1.0));
#ifdef FINE
    vec3 a = vec3(uShadowBlur * vec2(1.0, 0.4), 0.0);
    vec3 b = vec3(uShadowBlur * vec2(-0.4, 1.0), 0.0);
    return 0.2 * (texture(uShadowMap, point) + texture(uShadowMap, point + a) + texture(uShadowMap, point - a) +
                  texture(uShadowMap, point + b) + texture(uShadowMap, point - b));
#else
    return texture(uShadowMap, point);
#endif
}

// What a mirror would show at that height of its reflected ray: grass, a bright horizon, blue sky.
vec3 Surroundings(float height) {
    vec3 below = mix(vec3(0.74, 0.76, 0.66), vec3(0.4, 0.45, 0.36), clamp(-height * 2.0, 0.0, 1.0));
    vec3 above = mix(vec3(1.1, 1.08, 1.02), vec3(0.62, 0.8, 1.05), clamp(height * 1.3, 0.0, 1.0));
    return mix(below, above, clamp(height * 6.0 + 0.5, 0.0, 1.0));
}
