/*
 * Checks drawn pictures against stored ones for the render tests. The drawn picture goes to the
 * build folder first, so it is there to look at whatever follows. The update variable then decides
 * the path: either the picture becomes the new reference, or the reference is read and compared by
 * size and then pixel by pixel. Two limits work together: one catches a small area that is clearly
 * wrong, the other a slight shift over the whole picture.
 */
#include "referencePicture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kolu_test {

namespace {
constexpr int kPixelTolerance = 40;      // channel difference a pixel may have
constexpr double kOutlierShare = 0.005;  // share of pixels allowed beyond it
constexpr double kMeanTolerance = 2.0;   // mean channel difference
}  // namespace

::testing::AssertionResult MatchesReference(const eng::Bitmap& actual, const std::string& name) {
  const std::string drawn = std::string(KOLU_BINARY_DIR) + "/render-" + name + ".png";
  actual.WritePng(drawn);
  const std::string ref = std::string(KOLU_RENDER_REFERENCE_DIR) + "/" + name + ".png";
  const char* update = std::getenv("KOLU_UPDATE_REFERENCES");
  if (update && std::strcmp(update, "1") == 0) {
    std::string error;
    if (!actual.WritePng(ref, &error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess() << "reference rewritten";
  }
  eng::Bitmap expected;
  std::string error;
  if (!eng::Bitmap::ReadPng(ref, expected, &error)) {
    return ::testing::AssertionFailure()
           << error << " (run with KOLU_UPDATE_REFERENCES=1 to create it from " << drawn << ")";
  }
  // This must come before the pixel loop, which uses one index for both buffers.
  if (expected.width() != actual.width() || expected.height() != actual.height()) {
    return ::testing::AssertionFailure()
           << "size " << actual.width() << "x" << actual.height()
           << " differs from the reference's " << expected.width() << "x" << expected.height();
  }
  const size_t pixels = static_cast<size_t>(actual.width()) * actual.height();
  size_t outliers = 0;
  double total = 0;
  for (size_t i = 0; i < pixels; ++i) {
    // The largest red, green or blue difference decides whether a pixel is an outlier; alpha is
    // not compared.
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      const int d = std::abs(actual.data()[i * 4 + c] - expected.data()[i * 4 + c]);
      worst = std::max(worst, d);
      total += d;
    }
    if (worst > kPixelTolerance) ++outliers;
  }
  const double mean = total / (pixels * 3.0);
  // At 256x256 there are 65536 pixels and the share allows 327.68, so 327 outliers pass and 328
  // fail.
  if (outliers > pixels * kOutlierShare || mean > kMeanTolerance) {
    return ::testing::AssertionFailure()
           << name << ": " << outliers << " pixels differ by more than " << kPixelTolerance
           << ", mean difference " << mean << "; drawn picture: " << drawn;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kolu_test
