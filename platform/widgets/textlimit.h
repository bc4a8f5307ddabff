#pragma once
// The most characters a field holds. A one-line edit holds no more (Qt's own
// limit of a line edit), and a memo keeps the same limit for its whole text,
// line breaks included, whatever route the text comes by.

namespace platform {

inline constexpr int kLongestFieldText = 32767;

} // namespace platform
