// Decimal text of floating-point numbers, written and read alike by every face: the shortest text that reads back
// as the same float (as std::to_chars writes it), and a reader with std::from_chars's rules. Built on the C
// library's correctly rounded conversions, which some standard libraries lack the <charconv> forms of.
#pragma once

#include <string>

namespace orb::decimal {

// The shortest text that reads back as value, fixed or scientific, whichever is shorter (fixed on a tie):
// 0.1f → "0.1", 100.0f → "100", 1e10f → "1e+10". The standard library's own writer where it has the float form,
// otherwise ShortestFromPrintf.
std::string Shortest(float value);
// The same text found with the C library: the fewest "%.*e" digits that read back as value. About twenty times
// slower than the standard writer; what the browser's library, which has no float form of std::to_chars, uses.
std::string ShortestFromPrintf(float value);

// Reads the longest number at the start of [first, last): an optional '-', digits with an optional '.' and
// fraction, an optional exponent; or inf, infinity, nan. No leading space or '+'. Returns the end of what was
// read, or null when there is no number or it is out of range (out is then unchanged).
const char* Parse(const char* first, const char* last, double& out);
const char* Parse(const char* first, const char* last, float& out);

}  // namespace orb::decimal
