// elementary_tables: the tables of the elementary functions that a program
// computed (tests/tools/elementary_tables.py, mpmath at 2000 bits): the digits
// of 2/pi for the reduction of large arguments, the quick logarithm's
// reciprocals with their logarithms, and the constants of the last phase in
// 64-bit limbs. Regenerate rather than edit by hand.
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

// The quick logarithm's intervals of z in [0.705, 1.41) (see elementary_quick.cpp):
// interval i holds the z whose bits run from quick_log_offset + i 2^45 to that
// plus 2^45 - 1. r_i, a reciprocal of each interval's z with at most 11
// significant bits; r_i = 1 in the interval around 1.
constexpr double quick_log_reciprocals[] = {
    0x1.6a00000000000p+0, 0x1.6800000000000p+0, 0x1.6600000000000p+0, 0x1.6440000000000p+0,
    0x1.6240000000000p+0, 0x1.6040000000000p+0, 0x1.5e80000000000p+0, 0x1.5c80000000000p+0,
    0x1.5ac0000000000p+0, 0x1.5900000000000p+0, 0x1.5700000000000p+0, 0x1.5540000000000p+0,
    0x1.5380000000000p+0, 0x1.51c0000000000p+0, 0x1.5000000000000p+0, 0x1.4e40000000000p+0,
    0x1.4cc0000000000p+0, 0x1.4b00000000000p+0, 0x1.4940000000000p+0, 0x1.47c0000000000p+0,
    0x1.4600000000000p+0, 0x1.4480000000000p+0, 0x1.42c0000000000p+0, 0x1.4140000000000p+0,
    0x1.3fc0000000000p+0, 0x1.3e40000000000p+0, 0x1.3c80000000000p+0, 0x1.3b00000000000p+0,
    0x1.3980000000000p+0, 0x1.3800000000000p+0, 0x1.3680000000000p+0, 0x1.3540000000000p+0,
    0x1.33c0000000000p+0, 0x1.3240000000000p+0, 0x1.30c0000000000p+0, 0x1.2f80000000000p+0,
    0x1.2e00000000000p+0, 0x1.2c80000000000p+0, 0x1.2b40000000000p+0, 0x1.2a00000000000p+0,
    0x1.2880000000000p+0, 0x1.2740000000000p+0, 0x1.2600000000000p+0, 0x1.2480000000000p+0,
    0x1.2340000000000p+0, 0x1.2200000000000p+0, 0x1.20c0000000000p+0, 0x1.1f80000000000p+0,
    0x1.1e40000000000p+0, 0x1.1d00000000000p+0, 0x1.1bc0000000000p+0, 0x1.1a80000000000p+0,
    0x1.1940000000000p+0, 0x1.1800000000000p+0, 0x1.1700000000000p+0, 0x1.15c0000000000p+0,
    0x1.1480000000000p+0, 0x1.1340000000000p+0, 0x1.1240000000000p+0, 0x1.1100000000000p+0,
    0x1.1000000000000p+0, 0x1.0ec0000000000p+0, 0x1.0dc0000000000p+0, 0x1.0c80000000000p+0,
    0x1.0b80000000000p+0, 0x1.0a80000000000p+0, 0x1.0940000000000p+0, 0x1.0840000000000p+0,
    0x1.0740000000000p+0, 0x1.0640000000000p+0, 0x1.0500000000000p+0, 0x1.0400000000000p+0,
    0x1.0300000000000p+0, 0x1.0200000000000p+0, 0x1.0100000000000p+0, 0x1.0000000000000p+0,
    0x1.fc00000000000p-1, 0x1.f800000000000p-1, 0x1.f440000000000p-1, 0x1.f080000000000p-1,
    0x1.ecc0000000000p-1, 0x1.e900000000000p-1, 0x1.e580000000000p-1, 0x1.e200000000000p-1,
    0x1.de40000000000p-1, 0x1.db00000000000p-1, 0x1.d780000000000p-1, 0x1.d400000000000p-1,
    0x1.d0c0000000000p-1, 0x1.cd80000000000p-1, 0x1.ca40000000000p-1, 0x1.c700000000000p-1,
    0x1.c400000000000p-1, 0x1.c100000000000p-1, 0x1.bdc0000000000p-1, 0x1.bac0000000000p-1,
    0x1.b7c0000000000p-1, 0x1.b500000000000p-1, 0x1.b200000000000p-1, 0x1.af40000000000p-1,
    0x1.ac40000000000p-1, 0x1.a980000000000p-1, 0x1.a6c0000000000p-1, 0x1.a400000000000p-1,
    0x1.a180000000000p-1, 0x1.9ec0000000000p-1, 0x1.9c40000000000p-1, 0x1.9980000000000p-1,
    0x1.9700000000000p-1, 0x1.9480000000000p-1, 0x1.9200000000000p-1, 0x1.8f80000000000p-1,
    0x1.8d40000000000p-1, 0x1.8ac0000000000p-1, 0x1.8880000000000p-1, 0x1.8600000000000p-1,
    0x1.83c0000000000p-1, 0x1.8180000000000p-1, 0x1.7f40000000000p-1, 0x1.7d00000000000p-1,
    0x1.7ac0000000000p-1, 0x1.78c0000000000p-1, 0x1.7680000000000p-1, 0x1.7440000000000p-1,
    0x1.7240000000000p-1, 0x1.7040000000000p-1, 0x1.6e00000000000p-1, 0x1.6c00000000000p-1,
};
// -ln r_i, each the nearest long double.
constexpr long double quick_minus_log_reciprocals[] = {
    -0xb.1641795ce3ca97bp-5L,  -0xa.e8dedfac04e5284p-5L,
    -0xa.bb3b8ba2ad362a5p-5L,  -0xa.9316f75cc43c8c1p-5L,
    -0xa.64f84f0a961e222p-5L,  -0xa.3696ce1402b364fp-5L,
    -0xa.0dca0e6705f72e0p-5L,  -0x9.dee92758a5b5097p-5L,
    -0x9.b5abbb5e088b4bcp-5L,  -0x9.8c38e4aa20c27d6p-5L,
    -0x9.5c981d5c4e924edp-5L,  -0x9.32b0f899c316911p-5L,
    -0x9.0892acc30b05cf1p-5L,  -0x8.de3ca7e8e4661e7p-5L,
    -0x8.b3ae55d5d30701dp-5L,  -0x8.88e72001f7266e4p-5L,
    -0x8.640ea4305434861p-5L,  -0x8.38dc2fe6ac868e9p-5L,
    -0x8.0d6f1c89cf7bb68p-5L,  -0xf.d00e1ddabe5e08ep-6L,
    -0xf.7856e5ee2c9b291p-6L,  -0xf.2cc76ad43f1765ap-6L,
    -0xe.d42eb106728032ap-6L,  -0xe.87dbf912af2856ap-6L,
    -0xe.3b2dcf26b46adadp-6L,  -0xd.ee23571a25896d0p-6L,
    -0xd.93cbf7231905dd6p-6L,  -0xd.45f67e44178c617p-6L,
    -0xc.f7c1e93b4d19e91p-6L,  -0xc.a92d4e7a2b5a3b2p-6L,
    -0xc.5a37c111b12d9f2p-6L,  -0xc.1820648de796dc7p-6L,
    -0xb.c876a7713199bbdp-6L,  -0xb.78694572b5a5cdfp-6L,
    -0xb.27f74412fe25bf3p-6L,  -0xa.e4a003acb95c9aep-6L,
    -0xa.9372f1d0da1bd17p-6L,  -0xa.41de667371eea52p-6L,
    -0x9.fd92d2ca94656fap-6L,  -0x9.b8fe100f47ba1dep-6L,
    -0x9.66507afaf92843ap-6L,  -0x9.211889dd28717fep-6L,
    -0x8.db956a97b3d0148p-6L,  -0x8.87c721129cd898fp-6L,
    -0x8.419c57fd1414cf3p-6L,  -0xf.f64898edf55d551p-7L,
    -0xf.68bca741bc05d79p-7L,  -0xe.da9380c3ec93bc3p-7L,
    -0xe.4bcbc6bc748ff7bp-7L,  -0xd.bc6415d876d0842p-7L,
    -0xd.2c5b06159191c65p-7L,  -0xc.9baf2aacaf6ee1cp-7L,
    -0xc.0a5f11fc601b238p-7L,  -0xb.78694572b5a5cdfp-7L,
    -0xb.032c549ba861d8fp-7L,  -0xa.70088451ad72e7fp-7L,
    -0x9.dc3acc58db76faap-7L,  -0x9.47c1a2876d46badp-7L,
    -0x8.d07dd0dfc528ff3p-7L,  -0x8.3acc1acc7238981p-7L,
    -0xf.85186008b15330cp-8L,  -0xe.57397dcae10540ep-8L,
    -0xd.64b910b88fc69f8p-8L,  -0xc.34541841fb67718p-8L,
    -0xb.3fca784a5ecc1f4p-8L,  -0xa.4a5661a6c88e3c5p-8L,
    -0x9.1638de7541d2819p-8L,  -0x8.1eaec2f39f77896p-8L,
    -0xe.4c68c6806409eb0p-9L,  -0xc.598fd654d8070ebp-9L,
    -0x9.e75221a352ba77ap-9L,  -0xf.e054587e01f1e7dp-10L,
    -0xb.ee23afc0853b6e9p-10L, -0xf.f015358833c47e2p-11L,
    -0xf.f805515885e0250p-12L, 0.0L,
    0x8.080abac46f38946p-10L,  0x8.102b2c49ac23a50p-9L,
    0xb.e30d8e7aef70370p-9L,   0xf.bd4d8b3c142ad92p-9L,
    0x9.cf83dd075eb129dp-8L,   0xb.c42cad1abbdd3ccp-8L,
    0xd.9aeecdac5d5674dp-8L,   0xf.7518e0035c3dd83p-8L,
    0x8.ba7bb55848b8819p-7L,   0x9.99ebfc0c1fa5b52p-7L,
    0xa.8c43a11309850edp-7L,   0xb.8069857560707a3p-7L,
    0xc.64c2f4dcf641e44p-7L,   0xd.4ab69f656f31bcap-7L,
    0xe.324a51720c52f45p-7L,   0xf.1b83f718243da14p-7L,
    0xf.f4489cedeab2ca7p-7L,   0x8.673f66e6614652ep-6L,
    0x8.de45790a1b59acap-6L,   0x9.4ce986303753402p-6L,
    0x9.bc4e2602099b4f4p-6L,   0xa.2315cee4d9ede9dp-6L,
    0xa.93f2f250dac67d2p-6L,   0xa.fc1850d2e5489a2p-6L,
    0xb.6e780b2fc1b9567p-6L,   0xb.d8048b28a946281p-6L,
    0xc.42403e72b1c77cfp-6L,   0xc.ad2d6e7b80bf914p-6L,
    0xd.0efe2078dbf87c4p-6L,   0xd.7b44ab086dd6fafp-6L,
    0xd.de534b583f40118p-6L,   0xe.4bfc03cea2762c3p-6L,
    0xe.b050bfc81a8a47ep-6L,   0xf.1543bd359608e06p-6L,
    0xf.7ad6f26e7ff2ef7p-6L,   0xf.e10c5f31052ee92p-6L,
    0x8.1ecad0eb3b42f10p-5L,   0x8.528274bdda0612ap-5L,
    0x8.8156051ae60e042p-5L,   0x8.b5ae65d67db9acep-5L,
    0x8.e5146325d729d84p-5L,   0x9.14c0fdf7bcbd7bdp-5L,
    0x9.44b509f04351da0p-5L,   0x9.74f15e70914300cp-5L,
    0x9.a576d6ad8b4555ap-5L,   0x9.d0d640179b31d9ep-5L,
    0xa.01e8436753cddebp-5L,   0xa.3345fa0f7cca1d1p-5L,
    0xa.5f67caecbc8998ap-5L,   0xa.8bc6cd5aaab82a6p-5L,
    0xa.bdfba9e468fd6f7p-5L,   0xa.eadeefacaf97d35p-5L,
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
