// power_tables: the tables of the powers' quick phase that a program computed
// (tests/tools/power_tables.py, mpmath at 2000 bits). Regenerate rather than
// edit by hand.
#pragma once

namespace hoshikaze::power_tables {

// -ln r_i less the nearest long double to it (elementary_tables'
// quick_minus_log_reciprocals), each the nearest double: the two together
// give -ln r_i to about 2^-118.
constexpr double quick_minus_log_reciprocal_tails[] = {
    -0x1.ebe454c03945dp-67, -0x1.b1c1ee3ff08adp-67, 0x1.524d7c99f42ffp-68,  -0x1.eed6bfe7d071dp-69,
    0x1.c380b77e3aad4p-67,  0x1.04c0452f4d8ffp-67,  0x1.3e43fc890a366p-68,  0x1.70e6ed960c0f3p-68,
    -0x1.6a7088fc7a492p-68, 0x1.acc4c09b37946p-68,  -0x1.4a027ad52bbebp-68, 0x1.9055ba1751cd3p-68,
    -0x1.d14a861d7a83cp-67, -0x1.708b083dbcf5dp-69, 0x1.9c15477c8e8fcp-69,  -0x1.ed2969293596dp-67,
    -0x1.ff1746768ba1dp-67, 0x1.1f00d0842ffc0p-67,  0x1.99b82a41291a9p-67,  -0x1.478a1e8f5aeb0p-72,
    0x1.c86af23df37acp-69,  -0x1.870b3af9a76a4p-70, 0x1.f499c0a0578cbp-68,  -0x1.bf3989ad9dda0p-68,
    0x1.2d1212781097bp-69,  -0x1.1eb282b3b9c62p-71, 0x1.06d00a8e7b82ap-68,  -0x1.e43739e30a8acp-69,
    0x1.9fce6ffce95eap-68,  -0x1.307538b896762p-71, -0x1.02dd7c92ec629p-70, -0x1.b99bcc8675d61p-70,
    -0x1.39dd1bd616747p-68, -0x1.266e7b466d903p-69, 0x1.d6777b57436ddp-68,  0x1.9a4664319d757p-69,
    -0x1.0075b8f2c669bp-69, -0x1.c8fd8da5911d2p-68, 0x1.4ca7008a4d778p-68,  -0x1.b2d8abc627f2fp-68,
    0x1.1aff11f80b0dep-68,  -0x1.c4589903658d8p-70, -0x1.811a3966b9cfdp-69, -0x1.e634e7c6df5c0p-68,
    0x1.37dc1d8edcf4bp-68,  -0x1.ca333f2649c78p-69, -0x1.6c5f6f846c704p-71, 0x1.2a3cfc16a9d10p-69,
    -0x1.105cef8c6b756p-69, -0x1.e33c0c9f8824fp-71, -0x1.d1b06b0cf8ab1p-71, 0x1.8fe7937647e1bp-69,
    -0x1.da82fdfc82763p-71, -0x1.266e7b466d903p-70, 0x1.163b086da6399p-72,  0x1.a74a36dd6c29ap-73,
    0x1.4aca31297a2d9p-69,  -0x1.4232ed1251a3cp-69, -0x1.8ceb6e0de36a6p-72, 0x1.2d6661dd2405ep-70,
    0x1.9b47488a66876p-72,  0x1.2d8df3f0dc258p-75,  0x1.fd9bba73faaddp-70,  0x1.34ac69287b5bfp-70,
    0x1.81b1294d29ff6p-72,  -0x1.5bf491ccc4fd3p-71, 0x1.e01ddc3eaae97p-74,  -0x1.da539d60ec93ep-73,
    0x1.6277c3c96fb78p-71,  0x1.6e496426238cdp-72,  0x1.6b5205674379ap-71,  0x1.258b2c8542a92p-75,
    -0x1.44bc16106f9a8p-73, 0x1.12df8dc47afa6p-73,  -0x1.0d6ad369a96edp-74, 0.0,
    0x1.98b505f3b401fp-72,  -0x1.b8bdf48c7088dp-71, 0x1.ed96ee4008c9dp-71,  0x1.c6f9f5c454f82p-71,
    0x1.90b95ddfabcfcp-70,  -0x1.07674986dcdcap-71, 0x1.b3d56390c4172p-70,  0x1.81b62424c9e2ap-70,
    -0x1.023a36f9004afp-69, 0x1.57e477b8589efp-69,  -0x1.3b4e984eae106p-69, 0x1.a99ded322fb09p-69,
    0x1.bcffca2e6a232p-72,  0x1.805895eaaeda4p-69,  0x1.64189cb44e0adp-69,  -0x1.989954313354ep-69,
    -0x1.f4215f93936b7p-70, -0x1.5002aee4acb49p-68, -0x1.1aaae9fba457bp-71, -0x1.88fdc9d5f6beep-70,
    0x1.134c797eed384p-68,  0x1.8ee4f9e71ed9bp-68,  -0x1.a9682395bfd5bp-69, 0x1.8ffc1bbb7f8f9p-68,
    -0x1.97306ce78953dp-68, -0x1.60cfcae737f80p-69, -0x1.6af1da750d518p-71, 0x1.6283fdbd1e860p-69,
    -0x1.3cde031fd0bcdp-74, -0x1.7ef526ec6108cp-70, -0x1.5c0d9dc06b3fep-68, 0x1.4637362773a88p-68,
    0x1.03df2c7243115p-68,  -0x1.0f1efcca182e0p-69, 0x1.53488e3dd7e5ap-68,  -0x1.0e3096061fc36p-68,
    0x1.e46c211967de4p-69,  -0x1.996f3bc40d8c0p-68, 0x1.01014bcd16762p-68,  -0x1.0b5d2fdb2b4e9p-70,
    -0x1.0bd559adb855dp-68, 0x1.f6a7f26284015p-68,  0x1.3f0b4a931852cp-67,  0x1.28d1dc1ecbce5p-69,
    -0x1.a83c045388b5ep-69, 0x1.ccd5ec69f8001p-67,  -0x1.76f19ef9b4b71p-69, 0x1.d3a570933a2a1p-68,
    -0x1.0011d3828b70dp-67, 0x1.fd2c765e9fed3p-69,  -0x1.1a2bf116c6328p-70, 0x1.f75b9a23aec4fp-67,
};

// 2^(j/32) for j = 0..31: the nearest long double, and the nearest double to
// the rest.
constexpr long double exp2_of_steps[] = {
    0x8.000000000000000p-3L, 0x8.2cd8698ac2ba1d7p-3L, 0x8.5aac367cc487b15p-3L,
    0x8.8980e8092da8527p-3L, 0x8.b95c1e3ea8bd6e7p-3L, 0x8.ea4398b45cd53c0p-3L,
    0x9.1c3d373ab11c336p-3L, 0x9.4f4efa8fef70961p-3L, 0x9.837f0518db8a96fp-3L,
    0x9.b8d39b9d54e5539p-3L, 0x9.ef5326091a111aep-3L, 0xa.27043030c496819p-3L,
    0xa.5fed6a9b15138eap-3L, 0xa.9a15ab4ea7c0ef8p-3L, 0xa.d583eea42a14ac6p-3L,
    0xb.123f581d2ac2590p-3L, 0xb.504f333f9de6484p-3L, 0xb.8fbaf4762fb9ee9p-3L,
    0xb.d08a39f580c36bfp-3L, 0xc.12c4cca66709456p-3L, 0xc.5672a115506daddp-3L,
    0xc.9b9bd866e2f27a3p-3L, 0xc.e248c151f8480e4p-3L, 0xd.2a81d91f12ae45ap-3L,
    0xd.744fccad69d6af4p-3L, 0xd.bfbb797daf23755p-3L, 0xe.0ccdeec2a94e111p-3L,
    0xe.5b906e77c8348a8p-3L, 0xe.ac0c6e7dd24392fp-3L, 0xe.fe4b99bdcdaf5cbp-3L,
    0xf.5257d152486cc2cp-3L, 0xf.a83b2db722a033ap-3L,
};
constexpr double exp2_of_steps_tails[] = {
    0.0,
    0x1.f1523ada32906p-66,
    -0x1.d1b5239ef559fp-66,
    0x1.77e35db26319dp-65,
    -0x1.06e75e29d6b0ep-69,
    0x1.6e00a2643c1eap-66,
    0x1.fadb1c15cb594p-68,
    0x1.7457d6892a8efp-66,
    0x1.1ab48c60b90bep-65,
    -0x1.755fa17570cf0p-65,
    -0x1.7dbb83d851181p-65,
    -0x1.9217ec41fcc08p-65,
    0x1.cbd7f62171070p-67,
    0x1.507893b0d4c7fp-65,
    0x1.2602a323d668cp-65,
    -0x1.e0bf205a4b7a9p-65,
    0x1.65f626cdd52b0p-65,
    0x1.b879778566b66p-67,
    -0x1.5dfb81264bc14p-65,
    0x1.f115f56694022p-65,
    0x1.f156864b26ed0p-66,
    -0x1.fc781b57ebba6p-65,
    -0x1.dca7c706a0d39p-67,
    0x1.2248e57c3de40p-67,
    0x1.cd345dcc816a0p-66,
    0x1.ec206ad4f14d5p-66,
    0x1.9625412374ccfp-69,
    0x1.e5e8f4a4edbb1p-67,
    -0x1.7e9452647c8d6p-66,
    0x1.195873da5236ep-65,
    0x1.ee7431ebb6604p-65,
    0x1.f096ec50c5760p-65,
};

}  // namespace hoshikaze::power_tables
