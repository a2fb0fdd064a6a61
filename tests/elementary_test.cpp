#include "arith/elementary.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "arith/elementary_last_phase.hpp"

namespace hoshikaze {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct NamedFunction {
  std::string_view name;
  double (*compute)(double);
};

constexpr NamedFunction functions[] = {
    {"sin", sine},        {"cos", cosine},      {"tan", tangent},
    {"exp", exponential}, {"log", natural_log}, {"log10", common_log},
    {"asin", arc_sine},   {"acos", arc_cosine}, {"atan", arc_tangent},
};

double apply(std::string_view name, double x) {
  for (const NamedFunction& function : functions) {
    if (function.name == name)
      return function.compute(x);
  }
  ADD_FAILURE() << "no function " << name;
  return nan;
}

// Equal to the bit: the sign of a zero counts, and any NaN matches a NaN.
testing::AssertionResult same_double(double actual, double expected) {
  if ((std::isnan(actual) && std::isnan(expected)) ||
      (actual == expected && std::signbit(actual) == std::signbit(expected)))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << std::hexfloat << actual << " instead of " << expected;
}

struct ElementaryCase {
  std::string_view name;
  double x;
  double value;  // the exact value, correctly rounded
};

// Made by "tests/tools/elementary_vectors.py table 1" (mpmath at 200 digits):
// per function its hard arguments (the double nearest to a multiple of pi/2,
// 1e22, the ends of exp's range, logarithms next to 1, ...) and four random
// arguments from each of its ranges. Platform libraries miss many of these by
// one place, and one platform's misses sin and cos of every argument above 2^63.
constexpr ElementaryCase correctly_rounded[] = {
    {"sin", 0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0},
    {"sin", 0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1},
    {"sin", 0x1.7e43c8800759cp+996, -0x1.a2c16b010e385p-1},
    {"sin", 0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8},
    {"sin", 0x1.0000000000000p+1023, 0x1.205248cbdb760p-1},
    {"sin", 0x1.0000000000000p+63, 0x1.fff6dfd42dc54p-1},
    {"sin", 0x1.0000000000000p+20, 0x1.526ccb2fc8656p-2},
    {"sin", 0x1.ffffffffffffep+19, 0x1.526ccb2c01efap-2},
    {"sin", 0x1.6bcc41e900000p+46, -0x1.acde4341a9ee7p-3},
    {"sin", 0x1.921fb54442d18p+0, 0x1.0000000000000p+0},
    {"sin", 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},
    {"sin", 0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52},
    {"sin", 0x1.6300000000000p+8, -0x1.f9bd0307d1de3p-16},
    {"sin", 0x1.4f8b588e368f1p-17, 0x1.4f8b588e1e8a2p-17},
    {"sin", 0x1.0000000000000p-1, 0x1.eaee8744b05f0p-2},
    {"sin", 0x1.0000000000000p+0, 0x1.aed548f090ceep-1},
    {"sin", 0x1.8000000000000p+1, 0x1.210386db6d55bp-3},
    {"sin", -0x1.d4038644ed68ep+2, -0x1.b6d02730f9810p-1},
    {"sin", 0x1.bcb716405cc6cp+2, 0x1.3c21a57265902p-1},
    {"sin", 0x1.51a1aaca18db0p+2, -0x1.b0f2d14ad929dp-1},
    {"sin", -0x1.3982fb4d220cdp+2, 0x1.f725a7aa86ee0p-1},
    {"sin", 0x1.ee3cc87dcf955p-26, 0x1.ee3cc87dcf954p-26},
    {"sin", -0x1.88d4f05bae6dbp-21, -0x1.88d4f05bae472p-21},
    {"sin", 0x1.ec2bcb32ae139p-38, 0x1.ec2bcb32ae139p-38},
    {"sin", 0x1.16fb55b5883e6p-15, 0x1.16fb55b4ab5d2p-15},
    {"sin", 0x1.c550d1a43498ep+12, 0x1.8ca6b0dcf4765p-1},
    {"sin", -0x1.465031f18508ep+3, 0x1.6557e007b4b26p-1},
    {"sin", -0x1.d50d055c72c27p-4, -0x1.d406c0f956ee3p-4},
    {"sin", 0x1.fa88458015689p+16, -0x1.b4f6a405fed51p-4},
    {"sin", -0x1.476ff9a59938ap+15, 0x1.d7a406b4c1400p-37},
    {"sin", -0x1.79a791946e192p+20, -0x1.383f81cc56940p-34},
    {"sin", 0x1.537ca06053983p+19, -0x1.ecac7da6a7f25p-33},
    {"sin", 0x1.649738a2945ddp+18, 0x1.0000000000000p+0},
    {"sin", 0x1.bca2930e2a392p+49, 0x1.f678b414f7688p-1},
    {"sin", 0x1.5fe95fc6b127fp+48, -0x1.5e50bd8cd84edp-3},
    {"sin", -0x1.4eb62bcda249dp+49, 0x1.961b09101b0a9p-2},
    {"sin", 0x1.024848dd36d64p+50, 0x1.89dbeedecab68p-1},
    {"sin", -0x1.983adcc19052ep+1015, -0x1.0d6bd4321201ap-1},
    {"sin", 0x1.2854f8d94c984p+141, -0x1.1f9421fc80667p-2},
    {"sin", -0x1.abcdae8bb526ap+743, -0x1.ffcdc3c775a5fp-1},
    {"sin", 0x1.4f6020f64bf77p+959, 0x1.e07e548340cbbp-1},
    {"cos", 0x1.6ac5b262ca1ffp+849, -0x1.14ae72e6ba22fp-61},
    {"cos", 0x1.0f0cf064dd592p+73, 0x1.0be2cef01c8f4p-1},
    {"cos", 0x1.7e43c8800759cp+996, -0x1.2699022adc4c1p-1},
    {"cos", 0x1.fffffffffffffp+1023, -0x1.fffe62ecfab75p-1},
    {"cos", 0x1.0000000000000p+1023, -0x1.a719f26c232bfp-1},
    {"cos", 0x1.0000000000000p+63, 0x1.82aa375b3c33ep-7},
    {"cos", 0x1.0000000000000p+20, 0x1.e33ada92fe2aep-1},
    {"cos", 0x1.ffffffffffffep+19, 0x1.e33ada93a7614p-1},
    {"cos", 0x1.6bcc41e900000p+46, -0x1.f4a5e8cbdb66ap-1},
    {"cos", 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
    {"cos", 0x1.921fb54442d18p+1, -0x1.0000000000000p+0},
    {"cos", 0x1.921fb54442d18p+2, 0x1.0000000000000p+0},
    {"cos", 0x1.6300000000000p+8, -0x1.fffffffc18e4cp-1},
    {"cos", 0x1.4f8b588e368f1p-17, 0x1.ffffffff920c8p-1},
    {"cos", 0x1.0000000000000p-1, 0x1.c1528065b7d50p-1},
    {"cos", 0x1.0000000000000p+0, 0x1.14a280fb5068cp-1},
    {"cos", 0x1.8000000000000p+1, -0x1.fae04be85e5d2p-1},
    {"cos", 0x1.a6721891a12e0p+2, 0x1.e667b44ecef38p-1},
    {"cos", 0x1.b3fb74bcc07d4p+1, -0x1.ee311cef3048cp-1},
    {"cos", -0x1.f76069a511aa4p+1, -0x1.67fdcca04da4bp-1},
    {"cos", 0x1.c069a6ef02468p+0, -0x1.704bd3dac40f2p-3},
    {"cos", -0x1.6f41f8bd5c020p-14, 0x1.ffffffdf121c8p-1},
    {"cos", -0x1.2f1226a94076fp-25, 0x1.ffffffffffffap-1},
    {"cos", 0x1.1fd5889a6307bp-39, 0x1.0000000000000p+0},
    {"cos", 0x1.f7f36627cb95dp-17, 0x1.ffffffff07fc6p-1},
    {"cos", -0x1.276e6c0261d73p-5, 0x1.ffaac6723d01cp-1},
    {"cos", -0x1.09a13da1c82f4p+11, 0x1.f804705b30e43p-3},
    {"cos", 0x1.2dac6a23d3b7bp+1, -0x1.6a443dfd986a0p-1},
    {"cos", -0x1.2d403c437baebp+5, 0x1.ff8843b468cdap-1},
    {"cos", 0x1.a2f6c23311201p+19, 0x1.0000000000000p+0},
    {"cos", 0x1.89d5c2329e3d9p+19, -0x1.177076d77cdc1p-32},
    {"cos", -0x1.17cc50001efe0p+16, 0x1.0000000000000p+0},
    {"cos", -0x1.ee75d62b31eb6p+19, 0x1.0000000000000p+0},
    {"cos", -0x1.12027f505b2bep+48, 0x1.3c78d7e747f27p-3},
    {"cos", 0x1.3c9ca3d702a64p+44, 0x1.fff46db6fcaf7p-1},
    {"cos", 0x1.59f1772c7f159p+50, 0x1.60089356021f4p-2},
    {"cos", -0x1.14852018efa9ap+49, -0x1.e4fa147fa7779p-1},
    {"cos", 0x1.74ed968f59d38p+480, -0x1.389f77eacacd1p-4},
    {"cos", -0x1.9e0e0b99e980bp+569, -0x1.acad90a95aa0ep-1},
    {"cos", -0x1.943f517b86d06p+25, -0x1.21b1b81670cffp-1},
    {"cos", -0x1.0b1d8eae8faf6p+843, -0x1.d37c45ef2c335p-1},
    {"tan", 0x1.6ac5b262ca1ffp+849, -0x1.d9ba9a7975636p+60},
    {"tan", 0x1.0f0cf064dd592p+73, -0x1.a0f79c1b6b257p+0},
    {"tan", 0x1.7e43c8800759cp+996, 0x1.6be411f37ac77p+0},
    {"tan", 0x1.fffffffffffffp+1023, -0x1.4530cfe729484p-8},
    {"tan", 0x1.0000000000000p+1023, -0x1.5ce6b4c0d02a3p-1},
    {"tan", 0x1.0000000000000p+63, 0x1.52f50e757941dp+6},
    {"tan", 0x1.0000000000000p+20, 0x1.6692e5779206fp-2},
    {"tan", 0x1.ffffffffffffep+19, 0x1.6692e57314773p-2},
    {"tan", 0x1.6bcc41e900000p+46, 0x1.b697b22025a6bp-3},
    {"tan", 0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
    {"tan", 0x1.921fb54442d18p+1, -0x1.1a62633145c07p-53},
    {"tan", 0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52},
    {"tan", 0x1.6300000000000p+8, 0x1.f9bd030bacc16p-16},
    {"tan", 0x1.4f8b588e368f1p-17, 0x1.4f8b588e6698ep-17},
    {"tan", 0x1.0000000000000p-1, 0x1.17b4f5bf3474ap-1},
    {"tan", 0x1.0000000000000p+0, 0x1.8eb245cbee3a6p+0},
    {"tan", 0x1.8000000000000p+1, -0x1.23ef71254b86fp-3},
    {"tan", 0x1.33d82871ffff4p+2, -0x1.468f6c50a8fcap+3},
    {"tan", 0x1.8bb2f674ae0e8p+2, -0x1.9c92bc6da53dap-4},
    {"tan", 0x1.7e87ffc623020p-2, 0x1.9160d4a86e02dp-2},
    {"tan", 0x1.3a26fb0382b40p+0, 0x1.65b4889335a96p+1},
    {"tan", 0x1.d5c813fcf0b3bp-28, 0x1.d5c813fcf0b3bp-28},
    {"tan", -0x1.1ba122b5e0dfbp-14, -0x1.1ba122bd21b4cp-14},
    {"tan", -0x1.149379400e903p-34, -0x1.149379400e903p-34},
    {"tan", 0x1.8d820ba3ebd47p-26, 0x1.8d820ba3ebd48p-26},
    {"tan", -0x1.4d619ce9ab727p+0, -0x1.d12a1c7431ba1p+1},
    {"tan", -0x1.98b34e2e1fd56p+8, -0x1.35553fd297190p-2},
    {"tan", 0x1.a9149b6bf61bcp+3, 0x1.beb44ce909cc7p-1},
    {"tan", 0x1.dd50ae6a885c9p-4, 0x1.df7cd0f133e48p-4},
    {"tan", -0x1.d60d35747b34ep+19, 0x1.2e70bb5bf87ffp-32},
    {"tan", -0x1.411246247913cp+20, -0x1.330c444802982p-33},
    {"tan", 0x1.484f205e2069cp+20, 0x1.657df41e0271bp+31},
    {"tan", 0x1.7b6eb4f7d81bep+20, 0x1.a7b63855f919dp-32},
    {"tan", 0x1.ad998f5ff2595p+44, -0x1.ad9af4946bd6ap-10},
    {"tan", 0x1.c44ede07c8f16p+48, 0x1.98c2af540b0cbp+2},
    {"tan", 0x1.f67f6baacb1a7p+49, 0x1.95d083b59f5b3p+1},
    {"tan", 0x1.0d5fa38446b7fp+48, 0x1.c895cb979a185p+2},
    {"tan", -0x1.f0dc7243559eap+974, -0x1.f1538f011df35p+4},
    {"tan", 0x1.2ace6e1d60ea7p+670, -0x1.2a2ea47658af0p-2},
    {"tan", 0x1.c45062330d918p+724, -0x1.60829611b4e45p+5},
    {"tan", 0x1.67947bd0d5261p+134, 0x1.0454e50ab4d0dp-3},
    {"exp", 0x1.62e42fefa39efp+9, 0x1.fffffffffff2ap+1023},
    {"exp", -0x1.6232bdd7abcd2p+9, 0x1.000000000007cp-1022},
    {"exp", -0x1.74385446d71c3p+9, 0x0.0000000000001p-1022},
    {"exp", -0x1.74910d52d3051p+9, 0x0.0000000000001p-1022},
    {"exp", 0x1.0000000000000p+0, 0x1.5bf0a8b145769p+1},
    {"exp", -0x1.0000000000000p+0, 0x1.78b56362cef38p-2},
    {"exp", 0x1.1600000000000p+9, 0x1.19c88be195116p+802},
    {"exp", 0x1.b7cdfd9d7bdbbp-34, 0x1.000000006df38p+0},
    {"exp", 0x1.0000000000000p-1, 0x1.a61298e1e069cp+0},
    {"exp", 0x1.9000000000000p+6, 0x1.3494a9b171bf5p+144},
    {"exp", -0x1.eb45fe1aca742p+7, 0x1.89c09c77a5957p-355},
    {"exp", 0x1.9d467f631fe90p+8, 0x1.2c51312e9935dp+596},
    {"exp", -0x1.71329ba78b41ap+8, 0x1.48a1aa7523964p-533},
    {"exp", -0x1.786b1bd18ba6bp+8, 0x1.ec2ed408f2ee1p-544},
    {"exp", 0x1.269848719e59ap+1, 0x1.3fa8fb9ea6978p+3},
    {"exp", 0x1.311ccc90ba2eep+2, 0x1.d671afc81dd05p+6},
    {"exp", 0x1.29f5ed4073af2p+2, 0x1.a4b43a7a44be2p+6},
    {"exp", -0x1.5dec70f518390p-1, 0x1.027ef7c3f41d3p-1},
    {"exp", 0x1.92b9841990cc8p-12, 0x1.00192cd5118fbp+0},
    {"exp", 0x1.ff9fc90889fc0p-45, 0x1.0000000000100p+0},
    {"exp", 0x1.b454cbb72a775p-13, 0x1.000da303557e2p+0},
    {"exp", 0x1.1cdd4701f865cp-38, 0x1.0000000004737p+0},
    {"exp", 0x1.6212e7199f5adp+9, 0x1.8f3f95436e16ap+1021},
    {"exp", 0x1.62c844b348fa2p+9, 0x1.9baa11f088583p+1023},
    {"exp", 0x1.61166ecc3ca62p+9, 0x1.bc589e6d66edep+1018},
    {"exp", 0x1.6166fb6fb58f6p+9, 0x1.a0dbf91e17026p+1019},
    {"exp", -0x1.6c36db37b4c10p+9, 0x0.0000000892919p-1022},
    {"exp", -0x1.6adb04fc379bfp+9, 0x0.00000081ce420p-1022},
    {"exp", -0x1.74076ae55b5b5p+9, 0x0.0000000000001p-1022},
    {"exp", -0x1.680bfbe002db4p+9, 0x0.00008b895cf19p-1022},
    {"exp", -0x1.6000000000000p+6, 0x1.07b7112bc1ffep-127},
    {"exp", 0x1.2f00000000000p+9, 0x1.355f0298ec67cp+874},
    {"exp", 0x1.1180000000000p+9, 0x1.1ce01be9c7ec8p+789},
    {"exp", 0x1.0000000000000p+7, 0x1.95e54c5dd4217p+184},
    {"log", 0x1.fffffffffffffp-1, -0x1.0000000000000p-53},
    {"log", 0x1.0000000000001p+0, 0x1.fffffffffffffp-53},
    {"log", 0x1.0000000000000p+1, 0x1.62e42fefa39efp-1},
    {"log", 0x1.4000000000000p+3, 0x1.26bb1bbb55516p+1},
    {"log", 0x1.0f0cf064dd592p+73, 0x1.95414621954fep+5},
    {"log", 0x1.56e1fc2f8f359p-997, -0x1.5963447f87fb5p+9},
    {"log", 0x0.0000000000001p-1022, -0x1.74385446d71c3p+9},
    {"log", 0x1.fffffffffffffp+1023, 0x1.62e42fefa39efp+9},
    {"log", 0x1.6a09e667f3bcdp-1, -0x1.62e42fefa39eep-2},
    {"log", 0x1.6a09e667f3bccp+0, 0x1.62e42fefa39eep-2},
    {"log", 0x1.6000000000000p+3, 0x1.32ee3b77f374cp+1},
    {"log", 0x1.4000000000000p+5, 0x1.d82d33b32720dp+1},
    {"log", 0x1.19cf9099b186dp-903, -0x1.38e86da0a3a2ap+9},
    {"log", 0x1.d908ec40a3447p-413, -0x1.1da7e21c9910fp+8},
    {"log", 0x1.639bfe2cc7948p+957, 0x1.4bd5d32d8f938p+9},
    {"log", 0x1.5fcd322663b52p+768, 0x1.0a53d490831bcp+9},
    {"log", 0x1.eb4e0f86ca2f0p-1, -0x1.51ffc8bb344e3p-5},
    {"log", 0x1.c9ab6673ab5ecp+0, 0x1.2974e4201bad7p-1},
    {"log", 0x1.ee5bf8d80c866p-1, -0x1.1f3a94d40c908p-5},
    {"log", 0x1.e8afcf5e4c58dp+0, 0x1.4b07d98163494p-1},
    {"log", 0x1.00002b8085427p+0, 0x1.5c040c81ce322p-19},
    {"log", 0x1.0000000000601p+0, 0x1.803fffffffb7ep-42},
    {"log", 0x1.000d235671381p+0, 0x1.a46004caf780dp-13},
    {"log", 0x1.fffc1da19daafp-1, -0x1.f13113f91beaep-16},
    {"log", 0x0.ebf4d91fde85dp-1022, -0x1.623d2d6ce728ep+9},
    {"log", 0x0.1329282458cc9p-1022, -0x1.637e8ebd759b9p+9},
    {"log", 0x0.669bc60c290d1p-1022, -0x1.62a7c4353d3e7p+9},
    {"log", 0x0.32b3758d07675p-1022, -0x1.630200d287e2cp+9},
    {"log", 0x1.a566800000000p+17, 0x1.89056409b7b5cp+3},
    {"log", 0x1.2592800000000p+19, 0x1.a9d0d64f00f2fp+3},
    {"log", 0x1.592aa00000000p+19, 0x1.aeff25b36181cp+3},
    {"log", 0x1.cb0ac00000000p+19, 0x1.b81eceb6c781bp+3},
    {"log", 0x1.2309ce5400000p+43, 0x1.def00d106aa43p+4},
    {"log", 0x1.bc16d674ec800p+59, 0x1.4b927f32bffb8p+5},
    {"log", 0x1.e848000000000p+19, 0x1.ba18a998fffa0p+3},
    {"log", 0x1.c6bf526340000p+49, 0x1.144f69ff9ffc4p+5},
    {"log10", 0x1.fffffffffffffp-1, -0x1.bcb7b1526e50fp-55},
    {"log10", 0x1.0000000000001p+0, 0x1.bcb7b1526e50dp-54},
    {"log10", 0x1.0000000000000p+1, 0x1.34413509f79ffp-2},
    {"log10", 0x1.4000000000000p+3, 0x1.0000000000000p+0},
    {"log10", 0x1.0f0cf064dd592p+73, 0x1.6000000000000p+4},
    {"log10", 0x1.56e1fc2f8f359p-997, -0x1.2c00000000000p+8},
    {"log10", 0x0.0000000000001p-1022, -0x1.434e6420f4374p+8},
    {"log10", 0x1.fffffffffffffp+1023, 0x1.34413509f79ffp+8},
    {"log10", 0x1.6a09e667f3bcdp-1, -0x1.34413509f79fep-3},
    {"log10", 0x1.6a09e667f3bccp+0, 0x1.34413509f79fep-3},
    {"log10", 0x1.6000000000000p+3, 0x1.0a98b6050c56fp+0},
    {"log10", 0x1.4000000000000p+5, 0x1.9a209a84fbcffp+0},
    {"log10", 0x1.71b500bd52e61p-810, -0x1.e7596f7d8e1b3p+7},
    {"log10", 0x1.8411a45373014p+339, 0x1.98eb5a80237e2p+6},
    {"log10", 0x1.a06ec21de22f0p-418, -0x1.f67a1850bc24ap+6},
    {"log10", 0x1.817f78d55ca44p-1, -0x1.f8d2cacf32894p-4},
    {"log10", 0x1.f9dd8efac3aa9p-1, -0x1.5713926e4dbdcp-8},
    {"log10", 0x1.ceb3e1734fc42p+0, 0x1.073b44cc2e905p-2},
    {"log10", 0x1.d979f8fd81400p+0, 0x1.1177c35afe643p-2},
    {"log10", 0x1.0de539af11943p-1, -0x1.1cbf8d1cb8a4ap-2},
    {"log10", 0x1.0000000000124p+0, 0x1.fb41864205c23p-46},
    {"log10", 0x1.fca09cb0101bap-1, -0x1.78347d559bd22p-9},
    {"log10", 0x1.0000000006253p+0, 0x1.559d02e013cfdp-39},
    {"log10", 0x1.fffff6b52f211p-1, -0x1.0246d532fe299p-23},
    {"log10", 0x0.2171f3c11654ap-1022, -0x1.34895c2c59ad2p+8},
    {"log10", 0x0.14af5b9b81636p-1022, -0x1.34bec80f9134cp+8},
    {"log10", 0x0.441ac15ad9a9ep-1022, -0x1.343a4bd5a38b6p+8},
    {"log10", 0x0.554662b711344p-1022, -0x1.34214c8923f65p+8},
    {"log10", 0x1.d26d000000000p+19, 0x1.7eba29c769535p+2},
    {"log10", 0x1.1390200000000p+19, 0x1.701968afa4a52p+2},
    {"log10", 0x1.b429000000000p+17, 0x1.5654a391571cbp+2},
    {"log10", 0x1.1271400000000p+18, 0x1.5cb856b17582bp+2},
    {"log10", 0x1.2a05f20000000p+33, 0x1.4000000000000p+3},
    {"log10", 0x1.158e460913d00p+63, 0x1.3000000000000p+4},
    {"log10", 0x1.1c37937e08000p+53, 0x1.0000000000000p+4},
    {"log10", 0x1.7d78400000000p+26, 0x1.0000000000000p+3},
    {"asin", 0x1.0000000000000p+0, 0x1.921fb54442d18p+0},
    {"asin", -0x1.0000000000000p+0, -0x1.921fb54442d18p+0},
    {"asin", 0x1.fffffffffffffp-1, 0x1.921fb50442d18p+0},
    {"asin", 0x1.0000000000000p-1, 0x1.0c152382d7366p-1},
    {"asin", -0x1.0000000000000p-1, -0x1.0c152382d7366p-1},
    {"asin", 0x1.5798ee2308c3ap-27, 0x1.5798ee2308c3ap-27},
    {"asin", 0x1.6a09e667f3bcdp-1, 0x1.921fb54442d19p-1},
    {"asin", -0x1.0e1d64a941060p-2, -0x1.1159853b276c9p-2},
    {"asin", -0x1.471888e2d69a8p-2, -0x1.4cee339ab7fd1p-2},
    {"asin", -0x1.ab9751c3ca9f0p-2, -0x1.b91b6fe085715p-2},
    {"asin", 0x1.783ce6f8d4d32p-1, 0x1.a69eca647457ap-1},
    {"asin", -0x1.ffffff0aac4cfp-1, -0x1.92100b8f5e17bp+0},
    {"asin", 0x1.ffdd636faa00ap-1, 0x1.8c3d95f9c419cp+0},
    {"asin", 0x1.ffffffd34afb9p-1, 0x1.921905907f158p+0},
    {"asin", 0x1.ffffffffffffdp-1, 0x1.921fb4d568e5ep+0},
    {"asin", -0x1.05ec84672d8d8p-14, -0x1.05ec846a08b73p-14},
    {"asin", 0x1.e0092b0c433cep-16, 0x1.e0092b0d5c8d0p-16},
    {"asin", -0x1.71773a2b57a7ep-22, -0x1.71773a2b57afep-22},
    {"asin", -0x1.5b1c0825644d8p-29, -0x1.5b1c0825644d8p-29},
    {"acos", 0x1.0000000000000p+0, 0x0.0p+0},
    {"acos", -0x1.0000000000000p+0, 0x1.921fb54442d18p+1},
    {"acos", 0x1.fffffffffffffp-1, 0x1.0000000000000p-26},
    {"acos", 0x1.0000000000000p-1, 0x1.0c152382d7366p+0},
    {"acos", -0x1.0000000000000p-1, 0x1.0c152382d7366p+1},
    {"acos", 0x1.5798ee2308c3ap-27, 0x1.921fb5194fb3cp+0},
    {"acos", 0x1.6a09e667f3bcdp-1, 0x1.921fb54442d18p-1},
    {"acos", -0x1.1aeab2b78e68cp-1, 0x1.13ffc697a7c02p+1},
    {"acos", -0x1.ac4b7e861ccbcp-1, 0x1.47e54eaa948a0p+1},
    {"acos", -0x1.ddbffea296738p-2, 0x1.07311710b9260p+1},
    {"acos", 0x1.90258525d4aaep-1, 0x1.58eb8257e87d1p-1},
    {"acos", -0x1.ffffffbb6993fp-1, 0x1.921b9133797c8p+1},
    {"acos", 0x1.fffffffdcc5cfp-1, 0x1.7bdb4c6021d30p-16},
    {"acos", -0x1.fffea217482aep-1, 0x1.918a0fa3d1910p+1},
    {"acos", -0x1.fffffffffffffp-1, 0x1.921fb52442d18p+1},
    {"acos", 0x1.d67733b7b962cp-38, 0x1.921fb5443b77ap+0},
    {"acos", 0x1.836fbec5ad331p-14, 0x1.9219a7854795dp+0},
    {"acos", -0x1.3b731eef6d4c3p-33, 0x1.921fb544e08b1p+0},
    {"acos", 0x1.a6dd898921004p-28, 0x1.921fb529d4f8fp+0},
    {"atan", 0x1.0000000000000p+0, 0x1.921fb54442d18p-1},
    {"atan", -0x1.0000000000000p+0, -0x1.921fb54442d18p-1},
    {"atan", 0x1.7e43c8800759cp+996, 0x1.921fb54442d18p+0},
    {"atan", 0x1.0000000000000p+60, 0x1.921fb54442d18p+0},
    {"atan", 0x1.0000000000000p+61, 0x1.921fb54442d18p+0},
    {"atan", 0x1.5798ee2308c3ap-27, 0x1.5798ee2308c3ap-27},
    {"atan", 0x1.0000000000000p-1, 0x1.dac670561bb4fp-2},
    {"atan", 0x1.bbeccd6d6d920p+1, 0x1.4a4243426f7f3p+0},
    {"atan", -0x1.a9bfcb930ebe8p+2, -0x1.6bed56f12cd0cp+0},
    {"atan", -0x1.4afb66a6919f7p+2, -0x1.6139e4b20df7fp+0},
    {"atan", 0x1.385405c733f94p+2, 0x1.5e61ea3c9d10bp+0},
    {"atan", -0x1.fc5f4e9a62304p+2, -0x1.72106d654bbabp+0},
    {"atan", 0x1.10a91d2bb82bbp+904, 0x1.921fb54442d18p+0},
    {"atan", -0x1.b12f65167a4a7p+965, -0x1.921fb54442d18p+0},
    {"atan", 0x1.d58c2eb9f2ec2p+264, 0x1.921fb54442d18p+0},
    {"atan", 0x1.71a24be195428p+454, 0x1.921fb54442d18p+0},
    {"atan", 0x1.00000241a5ad5p+0, 0x1.921fb785e87c5p-1},
    {"atan", -0x1.0175cf50263a5p+0, -0x1.9394742e5b694p-1},
    {"atan", 0x1.00000000da48ep+0, 0x1.921fb5451d1a6p-1},
    {"atan", -0x1.ffafa5d16fa79p-1, -0x1.91f78505c0d14p-1},
};

TEST(ElementaryTest, ValuesAreCorrectlyRounded) {
  for (const ElementaryCase& row : correctly_rounded) {
    SCOPED_TRACE(testing::Message() << row.name << "(" << std::hexfloat << row.x << ")");
    EXPECT_TRUE(same_double(apply(row.name, row.x), row.value));
  }
}

TEST(ElementaryTest, SpecialValuesAreThoseOfC) {
  const ElementaryCase rows[] = {
      {"sin", 0.0, 0.0},
      {"sin", -0.0, -0.0},
      {"sin", inf, nan},
      {"sin", -inf, nan},
      {"sin", nan, nan},
      {"sin", 5e-324, 5e-324},
      {"cos", 0.0, 1.0},
      {"cos", -0.0, 1.0},
      {"cos", -inf, nan},
      {"tan", -0.0, -0.0},
      {"tan", inf, nan},
      {"tan", nan, nan},
      {"exp", 0.0, 1.0},
      {"exp", -0.0, 1.0},
      {"exp", -inf, 0.0},
      {"exp", inf, inf},
      {"exp", 710.0, inf},
      {"exp", -746.0, 0.0},
      {"exp", -745.0, 5e-324},
      {"exp", nan, nan},
      {"log", 0.0, -inf},
      {"log", -0.0, -inf},
      {"log", -1.0, nan},
      {"log", -inf, nan},
      {"log", inf, inf},
      {"log", 1.0, 0.0},
      {"log", nan, nan},
      {"log10", 0.0, -inf},
      {"log10", -5e-324, nan},
      {"log10", inf, inf},
      {"log10", 1.0, 0.0},
      {"asin", -0.0, -0.0},
      {"asin", 1.0000000000000002, nan},
      {"asin", -2.0, nan},
      {"asin", -inf, nan},
      {"acos", 1.0, 0.0},
      {"acos", -1.0000000000000002, nan},
      {"acos", inf, nan},
      {"acos", nan, nan},
      {"atan", -0.0, -0.0},
      {"atan", inf, 0x1.921fb54442d18p+0},
      {"atan", -inf, -0x1.921fb54442d18p+0},
      {"atan", nan, nan},
  };
  for (const ElementaryCase& row : rows) {
    SCOPED_TRACE(testing::Message() << row.name << "(" << row.x << ")");
    EXPECT_TRUE(same_double(apply(row.name, row.x), row.value));
  }
}

// log10 of an exact power of ten is its exponent, so that "log10(1000)" shows 3.
TEST(ElementaryTest, CommonLogOfPowersOfTenIsWhole) {
  double power = 1.0;
  for (int k = 0; k <= 22; ++k) {  // 10^22 is the last power that a double holds exactly
    SCOPED_TRACE(k);
    EXPECT_EQ(common_log(power), k);
    power *= 10.0;
  }
}

// ---------------------------------------------------------------------------
// The hardest arguments: values within 2^-40 of a unit in the last place of a
// point halfway between two doubles, where an evaluation good to 2^-106 can
// round the wrong way. Counted per function and kind, as the whole library
// and as the phases after the quick one (which must give way on nearly all).

struct HardCase {
  enum Kind { worst, constructed };
  std::string_view name;
  double x;
  double value;  // correctly rounded
  Kind kind;
  int identical_bits;  // after the rounding bit: 2^-(bits + 1) units from halfway
};

constexpr HardCase hard_cases[] = {
#include "elementary_hard_cases.inc"
};

double apply_accurate(std::string_view name, double x);

TEST(ElementaryTest, HardestArgumentsAreCorrectlyRounded) {
  for (const NamedFunction& function : functions) {
    for (const HardCase::Kind kind : {HardCase::worst, HardCase::constructed}) {
      long checked = 0;
      long wrong = 0;
      long wrong_without_quick_phase = 0;
      for (const HardCase& row : hard_cases) {
        if (row.name != function.name || row.kind != kind)
          continue;
        ++checked;
        SCOPED_TRACE(testing::Message() << row.name << "(" << std::hexfloat << row.x << "), "
                                        << row.identical_bits << " identical bits");
        if (!same_double(function.compute(row.x), row.value)) {
          ++wrong;
          ADD_FAILURE() << std::hexfloat << function.compute(row.x) << " instead of " << row.value;
        }
        if (!same_double(apply_accurate(row.name, row.x), row.value))
          ++wrong_without_quick_phase;
      }
      std::printf("%s %s cases: %ld checked, %ld wrong (%ld without the quick phase)\n",
                  std::string(function.name).c_str(),
                  kind == HardCase::worst ? "worst" : "constructed", checked, wrong,
                  wrong_without_quick_phase);
      EXPECT_EQ(wrong_without_quick_phase, 0) << function.name;
    }
  }
}

// The last phase alone on the same arguments, from either of its levels: 384
// bits (then 768 where that cannot decide), and 768 bits alone, as where 384
// cannot decide.
TEST(ElementaryTest, HardestArgumentsAreCorrectlyRoundedByTheLastPhaseAtEitherLevel) {
  using elementary_last_phase::Level;
  const struct {
    std::string_view name;
    double (*compute)(double, Level);
  } last_phases[] = {
      {"sin", elementary_last_phase::sine},         {"cos", elementary_last_phase::cosine},
      {"tan", elementary_last_phase::tangent},      {"exp", elementary_last_phase::exponential},
      {"log", elementary_last_phase::natural_log},  {"log10", elementary_last_phase::common_log},
      {"asin", elementary_last_phase::arc_sine},    {"acos", elementary_last_phase::arc_cosine},
      {"atan", elementary_last_phase::arc_tangent},
  };
  for (const auto& last_phase : last_phases) {
    for (const Level start : {Level::first, Level::second}) {
      long wrong = 0;
      for (const HardCase& row : hard_cases) {
        if (row.name != last_phase.name)
          continue;
        const double value = last_phase.compute(row.x, start);
        if (!same_double(value, row.value) && ++wrong <= 5) {
          ADD_FAILURE() << row.name << "(" << std::hexfloat << row.x << ") from level "
                        << static_cast<int>(start) << ": "
                        << same_double(value, row.value).message();
        }
      }
      EXPECT_EQ(wrong, 0) << last_phase.name;
    }
  }
}

// ---------------------------------------------------------------------------
// The quick first phase against the double-double path alone: the two must agree
// to the bit on every argument. Random arguments over each function's ranges,
// the rows above and their neighbours, and arguments whose values lie next to a
// point halfway between two doubles (e^(m 2^-k) = 1 + m 2^-k + m^2 2^(-2k-1) +
// ..., and the like), where the quick phase must give way.

struct AccuratePair {
  std::string_view name;
  double (*compute)(double);
  double (*accurate)(double);
};

constexpr AccuratePair accurate_pairs[] = {
    {"sin", sine, accurate::sine},
    {"cos", cosine, accurate::cosine},
    {"tan", tangent, accurate::tangent},
    {"exp", exponential, accurate::exponential},
    {"log", natural_log, accurate::natural_log},
    {"log10", common_log, accurate::common_log},
    {"asin", arc_sine, accurate::arc_sine},
    {"acos", arc_cosine, accurate::arc_cosine},
    {"atan", arc_tangent, accurate::arc_tangent},
};

double apply_accurate(std::string_view name, double x) {
  for (const AccuratePair& pair : accurate_pairs) {
    if (pair.name == name)
      return pair.accurate(x);
  }
  ADD_FAILURE() << "no function " << name;
  return nan;
}

// Arguments per function: HOSHIKAZE_ELEMENTARY_CASES, by default 200,000 (50,000
// under the sanitizers, which make the double-double path ten times slower).
long random_case_count() {
  if (const char* wanted = std::getenv("HOSHIKAZE_ELEMENTARY_CASES"))
    return std::strtol(wanted, nullptr, 10);
#if defined(__SANITIZE_ADDRESS__)
  return 50000;
#else
  return 200000;
#endif
}

// A double of either sign with its binary exponent drawn evenly from [low, high]
// and a random significand (low = -1074 and below: a subnormal too).
double random_double(std::mt19937_64& random, int low, int high, bool negative_too) {
  const std::uint64_t bits = random();
  const int span = high - low + 1;
  const int exponent = low + static_cast<int>((bits >> 32) % static_cast<std::uint64_t>(span));
  const std::uint64_t significand = random() >> 12;
  double value = exponent < -1022
                     ? std::bit_cast<double>(significand)  // subnormal
                     : std::bit_cast<double>((static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                             significand);
  if (negative_too && (bits & 1) != 0)
    value = -value;
  return value;
}

// x moved by a few places either way.
double neighbour(std::mt19937_64& random, double x) {
  const int steps = static_cast<int>(random() % 7) - 3;
  for (int i = 0; i < steps; ++i)
    x = std::nextafter(x, inf);
  for (int i = 0; i > steps; --i)
    x = std::nextafter(x, -inf);
  return x;
}

// One argument for the named function: ranges chosen so that every branch of
// the quick phase, its limits and the values it must leave alone all come up.
double random_argument(std::mt19937_64& random, std::string_view name) {
  const auto pick = static_cast<unsigned>(random() % 8);
  if (name == "sin" || name == "cos" || name == "tan") {
    switch (pick) {
      case 0: {  // next to a multiple of pi/4 below 2^20 (pi/2 for odd counts)
        const auto k = static_cast<long double>(random() % 1334000);
        return neighbour(random, static_cast<double>(k * 0x1.921fb54442d18469p-1L));
      }
      case 1:  // tiny, around the identity limits
        return random_double(random, -60, -20, true);
      case 2:  // around the limit of the moderate reduction
        return random_double(random, 18, 22, true);
      case 3:  // any
        return random_double(random, -1074, 1023, true);
      default:
        return random_double(random, -8, 19, true);
    }
  }
  if (name == "exp") {
    switch (pick) {
      case 0:  // the ends of the range, subnormal results, overflow
        return (random() & 1) != 0
                   ? 700.0 + 50.0 * std::ldexp(static_cast<double>(random() >> 11), -53)
                   : -760.0 + 60.0 * std::ldexp(static_cast<double>(random() >> 11), -53);
      case 1:  // tiny
        return random_double(random, -80, -10, true);
      case 2:  // next to (j + 1/2) ln 2, where the reduction turns
        return neighbour(random,
                         (static_cast<double>(random() % 2000) - 999.5) * 0x1.62e42fefa39efp-1);
      case 3:
        return random_double(random, -1074, 1023, true);
      default:
        return random_double(random, -8, 9, true);
    }
  }
  if (name == "log" || name == "log10") {
    switch (pick) {
      case 0:  // next to 1, on both sides
        return 1.0 + random_double(random, -60, -1, true) / 2.0;
      case 1: {  // next to a power of ten
        double power = 1.0;
        for (auto i = static_cast<unsigned>(random() % 23); i > 0; --i)
          power *= 10.0;
        return neighbour(random, (random() & 1) != 0 ? power : 1.0 / power);
      }
      case 2:  // next to sqrt(1/2) and sqrt(2), where the reduction turns
        return neighbour(random,
                         std::ldexp(0x1.6a09e667f3bcdp-1, static_cast<int>(random() % 200) - 100));
      case 3:  // subnormal
        return random_double(random, -1080, -1023, false);
      case 4: {  // next to an edge between the intervals of the quick phase's table
        const std::uint64_t edge = 0x3fe6900000000000 + ((random() % 128) << 45);
        const auto z = std::bit_cast<double>(edge);
        return neighbour(random, std::ldexp(z, static_cast<int>(random() % 40) - 20));
      }
      default:
        return random_double(random, -1022, 1023, false);
    }
  }
  // asin, acos and atan
  switch (pick) {
    case 0:  // next to 1, the eighths and their reciprocals
      return neighbour(random, (random() & 1) != 0 ? static_cast<double>(random() % 9) / 8.0
                                                   : 8.0 / static_cast<double>(1 + random() % 8));
    case 1:
      return random_double(random, -60, -20, true);
    case 2:
      return random_double(random, -1074, 1023, true);
    case 3:
      return 1.0 - random_double(random, -60, -1, false);
    default:
      return random_double(random, -5, 5, true);
  }
}

testing::AssertionResult same_as_accurate(const AccuratePair& pair, double x) {
  const testing::AssertionResult same = same_double(pair.compute(x), pair.accurate(x));
  if (!same)
    return testing::AssertionFailure()
           << pair.name << "(" << std::hexfloat << x << "): " << same.message();
  return same;
}

TEST(ElementaryQuickPhaseTest, RandomArgumentsGiveTheAccurateResult) {
  const long count = random_case_count();
  for (const AccuratePair& pair : accurate_pairs) {
    std::mt19937_64 random(20261222);
    long mismatches = 0;
    for (long i = 0; i < count && mismatches < 10; ++i) {
      const double x = random_argument(random, pair.name);
      if (!same_as_accurate(pair, x)) {
        ADD_FAILURE() << same_as_accurate(pair, x).message();
        ++mismatches;
      }
    }
  }
}

TEST(ElementaryQuickPhaseTest, HardArgumentsGiveTheAccurateResult) {
  std::mt19937_64 random(1);
  for (const ElementaryCase& row : correctly_rounded) {
    for (const AccuratePair& pair : accurate_pairs) {
      if (pair.name != row.name)
        continue;
      for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(same_as_accurate(pair, i == 0 ? row.x : neighbour(random, row.x)));
    }
  }
  // m 2^-k for small m: the series of every function turn these into values a
  // whisker from a halfway point, for instance e^(2^-26) = 1 + 2^-26 + 2^-53 +
  // 2^-79/3 and ln(1 + 2^-30) = 2^-30 - 2^-61 + 2^-90/3.
  for (const AccuratePair& pair : accurate_pairs) {
    for (int k = 1; k <= 70; ++k) {
      for (int m = 1; m <= 16; ++m) {
        const double small = std::ldexp(static_cast<double>(m), -k);
        for (const double x : {small, -small, 1.0 + small, 1.0 - small, std::ldexp(1.0 + small, k)})
          EXPECT_TRUE(same_as_accurate(pair, x));
      }
    }
  }
}

// Ordinary arguments, over the ranges the microbenchmarks time: the quick
// phase must settle nearly all of them (a bound taken far too wide would send
// every call down the slow path, with the right results), and what it settles
// is the accurate value. The quick phase leaves a few in 10,000 to the later
// phases there; 99 % is far below what any working bound gives.
TEST(ElementaryQuickPhaseTest, SettlesNearlyEveryOrdinaryArgument) {
  struct Row {
    const char* name;
    bool (*quick)(double, double&);
    double (*accurate)(double);
    double low;
    double high;
    bool exponential_of;  // the argument is e^(low .. high)
  };
  constexpr Row rows[] = {
      {"sin", quick_phase::sine, accurate::sine, -10.0, 10.0, false},
      {"cos", quick_phase::cosine, accurate::cosine, -10.0, 10.0, false},
      {"tan", quick_phase::tangent, accurate::tangent, -10.0, 10.0, false},
      {"exp", quick_phase::exponential, accurate::exponential, -20.0, 20.0, false},
      {"log", quick_phase::natural_log, accurate::natural_log, -12.0, 12.0, true},
      {"log10", quick_phase::common_log, accurate::common_log, -12.0, 12.0, true},
      {"asin", quick_phase::arc_sine, accurate::arc_sine, -1.0, 1.0, false},
      {"acos", quick_phase::arc_cosine, accurate::arc_cosine, -1.0, 1.0, false},
      {"atan", quick_phase::arc_tangent, accurate::arc_tangent, -10.0, 10.0, false},
  };
  constexpr int count = 20000;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::mt19937_64 random(2027);
    std::uniform_real_distribution<double> uniform(row.low, row.high);
    int settled = 0;
    for (int i = 0; i < count; ++i) {
      const double x = row.exponential_of ? std::exp(uniform(random)) : uniform(random);
      double result = 0.0;
      if (!row.quick(x, result))
        continue;
      ++settled;
      ASSERT_TRUE(same_double(result, row.accurate(x))) << std::hexfloat << x;
    }
    EXPECT_GE(settled, count / 100 * 99);
  }
}

}  // namespace
}  // namespace hoshikaze
