/*
 * Converts between Euler angles and quaternions and builds rotations from directions; QuatToEuler
 * undoes the exact qy * qx * qz product of EulerToQuat, so a change of order in one must be made
 * in both.
 */
#include "engine/core/math.h"

#include <cmath>

namespace eng {

Quat EulerToQuat(const Vec3& d) {
  const Vec3 r = glm::radians(d);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

// Floor wraps negative values upward: Repeat(-90, 360) is -90 + 360 = 270.
float Repeat(float t, float length) {
  return t - std::floor(t / length) * length;
}

Vec3 QuatToEuler(const Quat& q) {
  // Matrix of qy*qx*qz: m[2][1] = -sin(x) (row 1, column 2 in column-major glm).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold the roll into the yaw
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  Vec3 deg = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = Repeat(deg[i], 360.0f);
    if (deg[i] > 359.9995f) deg[i] = 0;
  }
  return deg;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // An up parallel to forward gives no right axis, so another axis stands in: kForward when
  // looking straight up.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace eng
