#pragma once

// The animations of flying money, from the most modest to the grandest.
enum class WinEffect { kSmall, kBig, kJackpot };
