// The quick reader of the tables' JSON: plain documents only, the library's full reader for everything else.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace orb {

// Builds in `document` what the library's reader would build from `text`, when the text is plain: no number with
// a fraction or an exponent, no integer beyond 64 bits, no \u escape, no byte-order mark, nesting at most 256 deep.
// Returns false for any other text, valid or not (`document` is then unspecified), so that the full reader parses it
// and reports its faults in its own words. The tables are read this way at every start; the library's reader
// costs ~65 instructions a byte, most of the game's start.
bool ReadPlainJson(std::string_view text, nlohmann::ordered_json& document);

}  // namespace orb
