/*
 * Supplies the vector, rotation, box and number helpers that need more than a line. Most of them
 * settle the degenerate cases first, such as zero vectors, parallel directions, empty boxes and
 * NaN. Normalized signals "no direction" with an exact zero vector, which its callers here compare
 * against.
 */
#include "engine/core/Math.h"

#include <limits>

namespace fm {
namespace {

constexpr float kTinyLength = 1e-5f;

Vec3 AnyPerpendicular(Vec3 unit) {
    // Opposite directions on the ground should turn about the vertical.
    const Vec3 helper = std::abs(unit.y) < 0.99f ? kUp : kRight;
    // Taking away the part of `helper` that lies along `unit` leaves a perpendicular. A helper
    // nearly parallel to `unit` would leave almost nothing to normalize.
    return glm::normalize(helper - unit * glm::dot(unit, helper));
}

float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Without this, a rounding error just below zero would come out as about 360.
    if (std::abs(degrees) < 1e-4f) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

template <class Int>
Int Saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer rounds up to 2^63 as a double, so `>=` is needed to keep that
    // value from the cast, where it would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

}  // namespace

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinities of an empty box would turn into NaN in the arithmetic below.
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // Each matrix column is where one axis goes, and absolute values add up the farthest corner. A
    // cube of half size 1 turned 45 degrees about y reaches 1.41 along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kTinyLength || toLength < kTinyLength) return Lerp(from, to, t);

    const Vec3 start = from / fromLength;
    const Vec3 end = to / toLength;
    Vec3 axis = Normalized(glm::cross(start, end));
    const float angle = Angle(start, end);
    // A zero axis means that the directions are parallel or opposite. Parallel ones need just a
    // blend of length, while opposite ones need some axis to turn about.
    if (axis == Vec3{}) {
        if (angle < 90) return Lerp(from, to, t);
        axis = AnyPerpendicular(start);
    }
    return AngleAxis(angle * t, axis) * start * Lerp(fromLength, toLength, t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length < kTinyLength ? Vec3{} : v / length;
}

float Angle(Vec3 a, Vec3 b) {
    // Neither vector needs to be of length 1. Adding 0.0f turns a dot product of -0 into +0, so
    // that a zero vector gives 0 degrees and not 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 becomes a turn of 20.
    return std::remainder(to - from, 360.0f);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The length of the forward axis on the ground, which is the cosine of the pitch. Looking 30
    // degrees up gives a pitch of 330.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis; call all of it yaw.
    if (level < 1e-4) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Looking straight along `up` leaves no sideways axis, so any perpendicular serves.
    if (x == Vec3{}) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product gives the cosine of half the angle, and rounding may push it past 1, where acos
    // gives NaN.
    const float degrees = 2 * glm::degrees(std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    // With 90 degrees to go and a limit of 30, this goes a third of the way. The test for 0
    // prevents a division by zero when the limit is negative.
    return degrees <= maxDegrees || degrees == 0 ? to : Slerp(from, to, maxDegrees / degrees);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

int ToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

}  // namespace fm
