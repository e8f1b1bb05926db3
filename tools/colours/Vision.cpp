/*
 * Decodes packed sRGB pixels to linear light, bends that light to what an eye without one kind of
 * cone receives, and measures how far apart two colours then lie. A colour passes from linearOf
 * through seenWith to labOf or contrastRatio, and deltaE2000 compares two Lab values. The matrices
 * hold for linear light, so decoding must come first. Nothing here keeps state.
 */
#include "Vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

/// Machado, Oliveira and Fernandes (2009), severity 1, over linear light.
constexpr Matrix protanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix deuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix tritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Each matrix row sums to about 1, so greys pass unchanged. Strong colours can leave the range:
// pure green without the red cone gives 1.052583 of red, and pure blue -0.204868, hence the clamp.
Linear times(const Matrix& m, Linear c) {
    const auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}

// The sRGB curve is straight near black: channel 10 (0.0392) is divided by 12.92, and channel 11
// (0.0431) takes the power.
double decoded(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// atan2 gives -180 to 180, while the hue formulas need 0 to 360: -90 becomes 270.
double degrees(double radians) {
    const double d = radians * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}

const char* nameOf(Vision vision) {
    switch (vision) {
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    default: return "normal";
    }
}

Linear linearOf(std::uint32_t argb) {
    return {decoded(argb >> 16 & 0xff), decoded(argb >> 8 & 0xff), decoded(argb & 0xff)};
}

Linear seenWith(Vision vision, Linear colour) {
    switch (vision) {
    case Vision::Protanopia: return times(protanopia, colour);
    case Vision::Deuteranopia: return times(deuteranopia, colour);
    case Vision::Tritanopia: return times(tritanopia, colour);
    default: return colour;
    }
}

double luminanceOf(Linear c) {
    return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
}

// The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21. The order of the
// arguments does not matter.
double contrastRatio(Linear one, Linear other) {
    const double a = luminanceOf(one) + 0.05, b = luminanceOf(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

// Scaled so that white comes to 1 on every axis, which gives greys an a and b of about 0.
Lab labOf(Linear c) {
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = luminanceOf(c);
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double deltaE2000(const Lab& one, const Lab& other) {
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(other.a, other.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * other.a;
    const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, other.b);
    const double h1 = cp1 == 0 ? 0 : degrees(std::atan2(one.b, a1));
    const double h2 = cp2 == 0 ? 0 : degrees(std::atan2(other.b, a2));

    const double dL = other.l - one.l, dC = cp2 - cp1;
    double dh = 0;
    // A grey has no hue, so its hue difference stays 0. Otherwise the short way round is taken:
    // from 350 to 10 is -340, which becomes 20.
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double meanL = (one.l + other.l) / 2, meanCp = (cp1 + cp2) / 2;
    // With a grey in the pair this sum is the other colour's hue, since the grey's was set to 0.
    // Hues 350 and 20 average to 5, not 185.
    double meanH = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH)) +
                     0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rC = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sC = 1 + 0.045 * meanCp, sH = 1 + 0.015 * meanCp * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}
