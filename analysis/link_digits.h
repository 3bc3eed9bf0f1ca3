// The 64 digits that a link's codes are written in, six bits each: all of
// them safe in a URL's fragment unescaped.
#pragma once

inline constexpr const char* kLinkDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
inline constexpr int kLinkDigitBits = 6;
