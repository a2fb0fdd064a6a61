// elementary_tables: the tables of the elementary functions that a program
// computed (tests/tools/elementary_tables.py, mpmath at 2000 bits): the digits
// of 2/pi for the reduction of large arguments and the constants of the last
// phase in 64-bit limbs. Regenerate rather than edit by hand.
#pragma once

#include <cstdint>

namespace hoshikaze::elementary_tables {

// 2/pi in 24-bit digits after the point: 2/pi = sum of two_over_pi_digits[i] *
// 2^(-24 (i + 1)) (mpmath at 2000 bits), 1536 bits, enough for the largest double.
constexpr std::uint32_t two_over_pi_digits[] = {
    0xa2f983, 0x6e4e44, 0x1529fc, 0x2757d1, 0xf534dd, 0xc0db62, 0x95993c, 0x439041,
    0xfe5163, 0xabdebb, 0xc561b7, 0x246e3a, 0x424dd2, 0xe00649, 0x2eea09, 0xd1921c,
    0xfe1deb, 0x1cb129, 0xa73ee8, 0x8235f5, 0x2ebb44, 0x84e99c, 0x7026b4, 0x5f7e41,
    0x3991d6, 0x398353, 0x39f49c, 0x845f8b, 0xbdf928, 0x3b1ff8, 0x97ffde, 0x05980f,
    0xef2f11, 0x8b5a0a, 0x6d1f6d, 0x367ecf, 0x27cb09, 0xb74f46, 0x3f669e, 0x5fea2d,
    0x7527ba, 0xc7ebe5, 0xf17b3d, 0x0739f7, 0x8a5292, 0xea6bfb, 0x5fb11f, 0x8d5d08,
    0x560330, 0x46fc7b, 0x6babf0, 0xcfbc20, 0x9af436, 0x1da9e3, 0x91615e, 0xe61b08,
    0x659985, 0x5f14a0, 0x68408d, 0xffd880, 0x4d7327, 0x310606, 0x1556ca, 0x73a8c9,
};

// The last phase's constants: value = 0.limbs[0] limbs[1] ... (base 2^64)
// times 2^exponent, the limbs truncated, so below the value by less than
// 2^-831 of it.
struct WideConstant {
  std::int64_t exponent;
  std::uint64_t limbs[13];
};
constexpr WideConstant wide_ln2 = {
    0,
    {0xb17217f7d1cf79ab, 0xc9e3b39803f2f6af, 0x40f343267298b62d, 0x8a0d175b8baafa2b,
     0xe7b876206debac98, 0x559552fb4afa1b10, 0xed2eae35c1382144, 0x27573b291169b825,
     0x3e96ca16224ae8c5, 0x1acbda11317c387e, 0xb9ea9bc3b136603b, 0x256fa0ec7657f74b,
     0x72ce87b19d6548ca}};
constexpr WideConstant wide_inverse_ln10 = {
    -1,
    {0xde5bd8a937287195, 0x355baaafad33dc32, 0x3ee3460245c9a202, 0x3a3f2d44f78ea53c,
     0x75424efa1402f3f2, 0x92235592c6464a15, 0x18ce3bd9fd38dcbc, 0x6fa2b8d2c8cda7b3,
     0x4356bd1948d06ff9, 0x400720058c1dc4da, 0x658b61ea42c84d6a, 0x50b36ded2f3739d5,
     0x5430212ae68c04d4}};
constexpr WideConstant wide_pi_over_2 = {
    1,
    {0xc90fdaa22168c234, 0xc4c6628b80dc1cd1, 0x29024e088a67cc74, 0x020bbea63b139b22,
     0x514a08798e3404dd, 0xef9519b3cd3a431b, 0x302b0a6df25f1437, 0x4fe1356d6d51c245,
     0xe485b576625e7ec6, 0xf44c42e9a637ed6b, 0x0bff5cb6f406b7ed, 0xee386bfb5a899fa5,
     0xae9f24117c4b1fe6}};
// atan(j/8) for j = 1..8.
constexpr WideConstant wide_arctan_of_eighths[] = {
    {-3,
     {0xfeadd4d5617b6e32, 0xc897989f3e888ef7, 0x8b3957d95d9ad922, 0xec93577dfb6c1768,
      0xd4d0080201d9c265, 0x3ffa5d51e234d71d, 0x5d73c989f29afbfd, 0x2a6cd88abf846f6d,
      0xdf73a28dfd41142d, 0x7d5842cbcb50ebae, 0xe00ca5a509e8bf80, 0x84f277c04b4155a3,
      0x98e8bcb0298c1169}},
    {-2,
     {0xfadbafc96406eb15, 0x6dc79ef5f7a217e5, 0xaa7fa90388b3836b, 0x7a3a767c9449a765,
      0x92b9251668e57653, 0x05be8c5ba5831a3e, 0x3c2bc227071e4f9a, 0x0f41c3ab03998379,
      0x9e8ab743e3f29a57, 0xf689c8c55d5bdc90, 0x08d12357ace27207, 0xe121ce3f3e5bcb2d,
      0xbb94779f67a84813}},
    {-1,
     {0xb7b0ca0f26f78473, 0x8aa32122dcfe4483, 0x3d843977ae5455cc, 0x4733e5ca334908e0,
      0x64cc582039fdc0d6, 0xdccce4a800cf73d2, 0x8616ee077afa1a60, 0x487d5aad34939d5d,
      0xbe774cd6c1c5e701, 0xdfbc2b6487386d59, 0xdff6921602e38295, 0xb6ea50b949d0f674,
      0x6ad2bf3aebfb3337}},
    {-1,
     {0xed63382b0dda7b45, 0x6fe445ecbc3a8d03, 0x6e141587261cdf00, 0xe2cf16e6e9624709,
      0xfa9c5917892b516c, 0x87c812f8c6a46182, 0xcee1e80efd3c0013, 0xd6d85e3686228dbd,
      0x7913475341b29b65, 0x6ebfea02086ccb07, 0x5336dd0907697538, 0xdfd26c5be1547791,
      0xc1689ec34bd7be5b}},
    {0,
     {0x8f005d5ef7f59f9b, 0x5c835e1665c43747, 0x918a67e0652b375c, 0xf53da46d13389eb2,
      0x3669dcd3918d712b, 0x66cd7dd3073d6a58, 0x29c4ed1d7e523acc, 0x358f6440a4333141,
      0xb537a12970b8e8b1, 0x4c84abda2b7c78e3, 0xa6e8474afffebb46, 0x1d3c5168ed9c5298,
      0xac46b084f3cc4a1d}},
    {0,
     {0xa4bc7d1934f70924, 0x19a87f2a457dac9e, 0xe3f08689eeb2b9e7, 0x214866658cc4ef3a,
      0xa7f7b7db933cb84f, 0x5762206ed3d024b3, 0x91742ccce782285a, 0xc8ea0ca45480f6ce,
      0x4ff82399830a6228, 0x79d89bd144030fce, 0xc4c7dc64e0a3faa2, 0xfc9e6b9ad3bec7b9,
      0x9bd5a95facbe8170}},
    {0,
     {0xb8053e2bc2319e73, 0xcb2da55210a4443d, 0x3d7aecc114c79a80, 0xa012155f64cae530,
      0x4655f065cec98182, 0x49c49ec72668272c, 0xe8c53e214380781c, 0x38257e41945e8cf3,
      0xb4ed0b1b38a6203d, 0x146cd2b24e757ad2, 0xf67a0a719d2b4cea, 0x8817ff1d952a0849,
      0xf51d7e623bad774e}},
    {0,
     {0xc90fdaa22168c234, 0xc4c6628b80dc1cd1, 0x29024e088a67cc74, 0x020bbea63b139b22,
      0x514a08798e3404dd, 0xef9519b3cd3a431b, 0x302b0a6df25f1437, 0x4fe1356d6d51c245,
      0xe485b576625e7ec6, 0xf44c42e9a637ed6b, 0x0bff5cb6f406b7ed, 0xee386bfb5a899fa5,
      0xae9f24117c4b1fe6}},
};

// 2/pi in 64-bit limbs after the point: 2/pi = sum of two_over_pi_limbs[i] *
// 2^(-64 (i + 1)), truncated after 2048 bits.
constexpr std::uint64_t two_over_pi_limbs[] = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561,
    0xb7246e3a424dd2e0, 0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484,
    0xe99c7026b45f7e41, 0x3991d639835339f4, 0x9c845f8bbdf9283b, 0x1ff897ffde05980f,
    0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d, 0x7527bac7ebe5f17b,
    0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d,
    0xa9e391615ee61b08, 0x6599855f14a06840, 0x8dffd8804d732731, 0x06061556ca73a8c9,
    0x60e27bc08c6b47c4, 0x19c367cddce8092a, 0x8359c4768b961ca6, 0xddaf44d15719053e,
    0xa5ff07053f7e33e8, 0x32c2de4f98327dbb, 0xc33d26ef6b1e5ef8, 0x9f3a000000000000,
};

}  // namespace hoshikaze::elementary_tables
