#pragma once

#include <string_view>

// The sources of the mesh programs. INSTANCED places the mesh by its instance's attributes, SHADOWED reads the shadow
// map, THRIFTY reads less of it, WATER adds ripples, and SURVEY writes a second picture for `KeptScenery`.

namespace fm {

/// Defined for every mesh program and for those of the kept picture: how far the way off a surface, along which it
/// reads the shadow map, reaches in each direction at most, in steps of the map's offset. The survey holds it in that
/// range.
inline constexpr std::string_view kLookOffReach = "#define LOOK_OFF_REACH 1.2\n";

inline constexpr std::string_view kMeshVertexShader = R"(
uniform mat4 worldToClip;
uniform mat4 worldToShadowMap;
uniform vec3 towardsSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 wallLight;
uniform float shadowStrength;
uniform float shadowOffset;

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndLit;
layout(location = 2) in vec4 vertexColor;
#ifdef INSTANCED
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
#endif

out vec4 color;
// The place in the shadow map, and how much the surface has to lose to a shadow.
out vec4 shadow;
#ifdef SURVEY
// The way off the surface along which it reads the map, in steps of the map's offset.
out vec3 lookOff;
#endif
#ifdef WATER
out vec2 ground;
#endif

void main() {
    vec4 point = vec4(position, 1.0);
    vec3 normal = normalAndLit.xyz;
    vec4 paint = vertexColor;
#ifdef INSTANCED
    point.xyz = vec3(dot(row0, point), dot(row1, point), dot(row2, point));
    // The axes are at right angles, so dividing by their squared lengths undoes any stretch.
    normal /= row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz + 1e-12;
    normal = normalize(vec3(dot(row0.xyz, normal), dot(row1.xyz, normal), dot(row2.xyz, normal)));
    paint *= tint;
#endif
    gl_Position = worldToClip * point;

    // As in Light::Shade.
    float facing = max(dot(normal, towardsSun), 0.0);
    vec3 light = mix(vec3(1.0), mix(wallLight, skyLight, abs(normal.y)) + sunLight * facing, normalAndLit.w);
    vec3 lit = paint.rgb * (light - max(1.0 - light, 0.0) * (0.4 - 0.6 * paint.rgb));
    color = vec4(clamp(lit, 0.0, 1.0), 1.0) * paint.a;

    // Looking a little way off the surface keeps it from shading itself; level ground cannot.
    vec3 away = normal * (0.15 + length(normal.xz));
    shadow.xyz = (worldToShadowMap * vec4(point.xyz + away * shadowOffset, 1.0)).xyz;
#ifdef SURVEY
    lookOff = away;
#endif
    shadow.w = shadowStrength * facing * normalAndLit.w / max(light.g, 0.01);
#ifdef WATER
    ground = point.xz;
#endif
})";

inline constexpr std::string_view kMeshFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowTexel;
uniform vec3 sunLight;
uniform float phase;

in vec4 color;
in vec4 shadow;
#ifdef SURVEY
in vec3 lookOff;
#endif
#ifdef WATER
in vec2 ground;
#endif
layout(location = 0) out vec4 pixel;
#ifdef SURVEY
// What the kept picture of the scenery needs, beside its depth, to shade a surface anew: the way off it along which it
// reads the shadow map, and how much a shadow takes from it, a quarter of it.
layout(location = 1) out vec4 survey;
#endif

float Sunlit(float x, float y) {
    return texture(shadowMap, shadow.xyz + vec3(vec2(x, y) * shadowTexel, 0.0));
}

// A smooth wave between -1 and 1 with a period of 1, for much less than a sine.
vec4 Wave(vec4 turns) {
    vec4 x = fract(turns) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

void main() {
    pixel = color;
#ifdef WATER
    vec4 swell = Wave(ground.x * vec4(1.3, -0.7, 2.9, 0.4) + ground.y * vec4(0.6, 1.7, -1.1, 3.3) +
                      phase * vec4(2.0, 3.0, -4.0, 5.0));
    vec2 bent = ground + 0.03 * (swell.xy + 0.6 * swell.wz);
    vec4 ripples = Wave(bent.x * vec4(-8.3, -12.7, 2.9, 0.0) + bent.y * vec4(14.0, 7.9, 7.1, 0.0) +
                        phase * vec4(7.0, -5.0, 4.0, 0.0));
    float crest = ripples.x + 0.7 * ripples.y + 0.5 * ripples.z + 0.25 * swell.x;
    pixel.rgb *= 1.0 + 0.02 * (swell.x + swell.y) + 0.025 * crest;
    pixel = mix(pixel, vec4(1.0), 0.38 * smoothstep(1.45, 1.65, crest));
#endif
#ifdef SHADOWED
#ifdef THRIFTY
    float sunlit = Sunlit(0.0, 0.0);
#else
    float sunlit = 0.25 * (Sunlit(-0.9, -0.4) + Sunlit(0.4, -0.9) + Sunlit(0.9, 0.4) + Sunlit(-0.4, 0.9));
#endif
    pixel.rgb *= 1.0 - sunLight * (1.4 - 0.7 * pixel.rgb) * (shadow.w * (1.0 - sunlit));
#endif
#ifdef SURVEY
    // Any shadow that takes something is kept above nothing, which stands for no shadow.
    survey = vec4(lookOff / LOOK_OFF_REACH * 0.5 + 0.5, clamp(0.25 * shadow.w, step(1e-6, shadow.w) / 255.0, 1.0));
#endif
})";

inline constexpr std::string_view kCasterVertexShader = R"(
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
#ifdef INSTANCED
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
#endif

void main() {
    vec4 point = vec4(position, 1.0);
#ifdef INSTANCED
    point.xyz = vec3(dot(row0, point), dot(row1, point), dot(row2, point));
#endif
    gl_Position = worldToClip * point;
})";

inline constexpr std::string_view kCasterFragmentShader = "void main() {}";

inline constexpr std::string_view kPixelQuadShader = R"(
layout(location = 0) in vec2 position;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
})";

/// Where a pixel of the kept picture of the scenery reads the shadow map, and how much a shadow takes from it, from its
/// depth and its survey; nothing where no shadow darkens it. The place is worked out as the lit fragment shader had it,
/// from the way back from the screen to the world: without perspective, that is a matrix.
inline constexpr std::string_view kKeptSurfaceShader = R"(
uniform highp sampler2D depth;
uniform highp sampler2D survey;
uniform mat4 clipToShadowMap;
uniform mat3 lookOffToShadowMap;
uniform vec2 pixelToClip;

vec4 KeptSurface(ivec2 at) {
    vec4 surveyed = texelFetch(survey, at, 0);
    if (surveyed.a == 0.0) return vec4(0.0);
    vec4 clip = vec4((vec2(at) + 0.5) * pixelToClip - 1.0, 2.0 * texelFetch(depth, at, 0).r - 1.0, 1.0);
    vec3 place = (clipToShadowMap * clip).xyz + lookOffToShadowMap * ((surveyed.xyz - 0.5) * 2.0 * LOOK_OFF_REACH);
    return vec4(clamp(place, 0.0, 1.0), 4.0 * surveyed.a);
})";

/// Trades a kept picture's shadow for the present one, where they differ, as the lit fragment shader would have shaded.
/// Or, while `firstRow` is not negative, gives the surfaces of the strip of the picture's rows that begins there, for
/// the CPU to read: one program for both costs less memory than two.
inline constexpr std::string_view kReshadeShader = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow before;
uniform highp sampler2DShadow after;
uniform vec3 sunLight;
uniform int firstRow;
out highp vec4 pixel;

void main() {
    if (firstRow >= 0) {
        pixel = KeptSurface(ivec2(gl_FragCoord.xy) + ivec2(0, firstRow));
        return;
    }
    ivec2 at = ivec2(gl_FragCoord.xy);
    pixel = texelFetch(picture, at, 0);
    vec4 surface = KeptSurface(at);
    // Nothing, or what no shadow darkens.
    if (surface.w == 0.0) return;
    float sunlitBefore = texture(before, surface.xyz);
    float sunlitAfter = texture(after, surface.xyz);
    if (sunlitAfter == sunlitBefore) return;
    vec3 loss = sunLight * surface.w;
    // The colour in the sun, from the kept one: it is c (1 - a (1.4 - 0.7 c)), with a the loss in the kept shade.
    vec3 a = loss * (1.0 - sunlitBefore);
    vec3 b = 1.0 - 1.4 * a;
    vec3 sunlit = clamp(2.0 * pixel.rgb / max(b + sqrt(b * b + 2.8 * a * pixel.rgb), 1e-4), 0.0, 1.0);
    pixel.rgb = sunlit * (1.0 - loss * (1.4 - 0.7 * sunlit) * (1.0 - sunlitAfter));
})";

}  // namespace fm
