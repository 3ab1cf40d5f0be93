// SPDX-License-Identifier: MIT
#include "app/FrameMatrices.h"

#include <cmath>
#include <numbers>

namespace {

// a := a * b, column-major 4 x 4.
void Multiply(double (&a)[16], const double (&b)[16]) {
  // The product is built in a separate array because each element of a is read for all four
  // columns; writing into a directly would feed finished elements into later sums.
  double out[16];
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + r] * b[c * 4 + k];
      out[c * 4 + r] = sum;
    }
  for (int i = 0; i < 16; ++i) a[i] = out[i];
}

// glRotated about one of the axes (0 x, 1 y, 2 z).
void Rotate(double (&m)[16], int degrees, int axis) {
  const double angle = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const double c = std::cos(angle), s = std::sin(angle);
  // Taking the next two axes in cyclic order gives the sine the right sign for all three axes: for
  // y (1), i is 2 and j is 0, so +s lands in column 2, row 0.
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;  // the plane that turns
  double r[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  r[i * 4 + i] = c, r[j * 4 + j] = c;
  r[i * 4 + j] = s, r[j * 4 + i] = -s;
  Multiply(m, r);
}

}  // namespace

FrameMatrices MatricesOf(const TForm3DView::ViewState& view, int width, int height) {
  FrameMatrices m{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, view.PosX, view.PosY, view.PosZ, 1}, {}, {0, 0, width, height}};
  // Each turn is multiplied on the right, so a model point is turned about z first, then y, then
  // x, and moved last. Another order gives another view.
  Rotate(m.Modelview, view.RotX, 0);
  Rotate(m.Modelview, view.RotY, 1);
  Rotate(m.Modelview, view.RotZ, 2);
  // FormResize's projection: the same aspect rule, the same field of view and planes.
  const double aspect = height != 0 ? static_cast<double>(width) / static_cast<double>(height) : width;
  constexpr double kNear = 0.1, kFar = 1000.0;
  const double f = 1.0 / std::tan(30.0 * std::numbers::pi / 180.0);
  // Column-major, so the -1 in the third column puts the negated eye z into w, the perspective
  // divisor. At 800 by 400 the aspect is 2 and the first element about 0.866, half of f.
  const double p[16] = {f / aspect,
                        0,
                        0,
                        0,
                        0,
                        f,
                        0,
                        0,
                        0,
                        0,
                        (kFar + kNear) / (kNear - kFar),
                        -1,
                        0,
                        0,
                        2 * kFar * kNear / (kNear - kFar),
                        0};
  for (int k = 0; k < 16; ++k) m.Projection[k] = p[k];
  return m;
}
