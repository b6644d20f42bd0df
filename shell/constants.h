// Fixed numbers of the shell: the cost table, positions the shell moves things to, durations.
#pragma once

#include <array>
#include <climits>

#include "platform/core/tween.h"

namespace lb::shell {

inline constexpr int kLevels = 35;

// Coins needed to open each level; entry 0 is unused. Opening levels 2 to 35 costs 9395 in all.
inline constexpr std::array<int, kLevels + 1> checkCoinsOpen = {
    0,                                     //
    0,   250, 300, 200, 225, 350, 350,     // 1 to 7
    200, 250, 225, 250, 230, 360, 370,     // 8 to 14
    350, 300, 250, 200, 250, 300, 350,     // 15 to 21
    200, 350, 200, 250, 225, 250, 230,     // 22 to 28
    360, 370, 350, 300, 300, 250, 200,     // 29 to 35
};

inline constexpr int kStartCoins = 1000;
inline constexpr int kPuzzleCoins = 10;
inline constexpr int kCompletionCoins = 20;
inline constexpr int kRewardCoins = 25;
inline constexpr int kWalkthroughCost = 25;
// The largest balance: every prize and award stops at it, and a stored balance above it is refused
// at the start, so the game never saves a balance it would not read back. It is the largest whole
// number the shell shows as plain digits.
inline constexpr double kMaxCoins = 999'999'999'999'999;

// The default ease of the shell's moves that name none.
inline constexpr Ease kDefaultEase = Ease::QuadOut;

// Level strip.
inline constexpr double MASK_WIDTH = 2400, MASK_HEIGHT = 375;  // the scroller's bounds
inline constexpr double kPageStep = 700;                       // page positions 0, -700, ... -3500
inline constexpr int kPages = 6;
// The moving strip is as wide as its bounds plus the last page position, so that a throw can
// bring any page into view.
inline constexpr double kStripContentWidth = MASK_WIDTH + kPageStep * (kPages - 1);
inline constexpr double kScrollerMoveSeconds = 0.8;
inline constexpr double kScrollerHoldArea = 10;
inline constexpr double kPageSlideSeconds = 0.5;

// Earn panel: the x of `coinoption` for each tab, and the panel's window onto it.
inline constexpr std::array<double, 3> kEarnTabX = {430, -186, -800};
inline constexpr double kEarnWindowLeft = 30, kEarnWindowRight = 580;  // in panel co-ordinates
inline constexpr double kTabSlideSeconds = 0.5;

// Puzzle coin notice. It stops over the coin balance (x 525 .. 615), between the level's top
// controls (left of 520) and the host's video button (from 625), and above the views (from 56).
inline constexpr double kCoinNoticeHiddenY = -70, kCoinNoticeShownY = 25;
inline constexpr double kCoinNoticeX = 522, kCoinNoticeW = 98, kCoinNoticeH = 30;
inline constexpr double kCoinNoticeSlideSeconds = 0.5;
inline constexpr double kCoinNoticeShownMs = 3000;

// Back-key dialog: shown and put away by its position.
inline constexpr double kDialogX = 400, kDialogShownY = 260, kDialogAwayY = 1200;
inline constexpr double kAdblockAwayY = 850;

// Sounds.
inline constexpr int kMusicLoops = INT_MAX;  // 2^31 - 1
inline constexpr double kEffectVolume = 2;

// Splash and spin.
inline constexpr int kSplashFrames = 100;
inline constexpr std::array<int, 8> kSpinPrizes = {25, 35, 50, 75, 90, 100, 115, 130};
inline constexpr int kSpinFirstFace = 39;  // the wheel's face of draw 1; draw k shows frame 38 + k
inline constexpr double kSpinWaitMs = 500;

// Advertising.
inline constexpr double kAdRefreshMs = 120000;

}  // namespace lb::shell
