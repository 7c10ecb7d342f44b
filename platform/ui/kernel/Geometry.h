#pragma once

// The phone's fixed geometry, in points (one point is one pixel of the window).
namespace Geometry {
inline constexpr int ScreenWidth = 320;
inline constexpr int ScreenHeight = 480;
inline constexpr int StatusBarHeight = 20;
inline constexpr int NavigationBarHeight = 44;
// A navigation bar with a prompt line grows by this much.
inline constexpr int PromptHeight = 30;
inline constexpr int TabBarHeight = 49;
inline constexpr int ToolbarHeight = 44;
// Animation lengths, in milliseconds.
inline constexpr int TransitionDuration = 300;
inline constexpr int FadeDuration = 200;
} // namespace Geometry
